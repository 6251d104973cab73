#include "platform/DecodeAhead.h"

#include "platform/PathResolver.h"
#include "platform/Pixmap.h"
#include "platform/SoundCodec.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace platform {

namespace {
// How far the decoding may run ahead of the loader: enough to keep both processors busy, few enough
// that the pictures waiting to be taken do not add much to the memory in use.
constexpr std::size_t kAhead = 8;
} // namespace

struct DecodeAhead::Work {
    enum class State { Waiting, Busy, Done, Taken };
    struct Item {
        std::string path;
        State state = State::Waiting;
        // Written only by the thread that marked the item Busy, read only once it is Done.
        bool ok = false;
        std::string error;
        Pixmap pixels;
        PcmSound sound;
    };

    Kind kind = Kind::Pictures;
    std::vector<Item> items; // never resized once the worker runs
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t asked = 0; // one past the last item the loader asked for
    bool stop = false;
    std::thread worker;

    ~Work() { Stop(); }

    // Ends the worker once the file in hand is done.
    void Stop() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
            changed.notify_all();
        }
        if (worker.joinable()) worker.join();
    }

    // The first item waiting within reach of the loader, marked Busy; nullptr when there is none.
    Item* Claim() {
        for (std::size_t i = 0; i < items.size() && i < asked + kAhead; i++) {
            if (items[i].state == State::Waiting) {
                items[i].state = State::Busy;
                return &items[i];
            }
        }
        return nullptr;
    }

    bool AnyWaiting() const {
        for (const Item& item : items)
            if (item.state == State::Waiting) return true;
        return false;
    }

    // Decodes a claimed item without holding the lock, then marks it Done.
    void Decode(Item& item, std::unique_lock<std::mutex>& lock) {
        lock.unlock();
        try {
            item.ok = kind == Kind::Pictures ? LoadResolvedImageFile(item.path, item.pixels, &item.error)
                                             : LoadResolvedSoundFile(item.path, item.sound, &item.error);
        } catch (const std::exception&) {
            item.ok = false;
            item.error = "out of memory";
        }
        lock.lock();
        item.state = State::Done;
        changed.notify_all();
    }

    void Run() {
        std::unique_lock<std::mutex> lock(mutex);
        while (!stop) {
            if (Item* item = Claim())
                Decode(*item, lock);
            else if (AnyWaiting())
                changed.wait(lock); // the loader has to catch up first
            else
                break;
        }
    }

    // The loader's request for `path`; see TakeDecodedPicture.
    template <typename Result>
    bool Take(const std::string& path, bool& ok, Result& out, std::string* error, Result Item::*result) {
        std::unique_lock<std::mutex> lock(mutex);
        std::size_t i = 0;
        while (i < items.size() && (items[i].path != path || items[i].state == State::Taken))
            i++;
        if (i == items.size()) return false;
        Item& item = items[i];
        if (i + 1 > asked) {
            asked = i + 1;
            changed.notify_all();
        }
        if (item.state == State::Waiting) {
            // Not started: the loader decodes it itself, as fast as it could be had from here.
            item.state = State::Taken;
            return false;
        }
        while (item.state == State::Busy) {
            // Rather than wait idle, decode a later file.
            if (Item* other = Claim())
                Decode(*other, lock);
            else
                changed.wait(lock);
        }
        ok = item.ok;
        if (ok)
            out = std::move(item.*result);
        else if (error)
            *error = item.error;
        item.state = State::Taken;
        item.pixels = Pixmap();
        item.sound = PcmSound();
        return true;
    }
};

namespace {
std::mutex activeMutex;
std::shared_ptr<DecodeAhead::Work> active;

std::shared_ptr<DecodeAhead::Work> Active(DecodeAhead::Kind kind) {
    std::lock_guard<std::mutex> lock(activeMutex);
    return active && active->kind == kind ? active : nullptr;
}
} // namespace

DecodeAhead::DecodeAhead(Kind kind, const std::vector<std::string>& paths) : work_(std::make_shared<Work>()) {
    work_->kind = kind;
    work_->items.resize(paths.size());
    for (std::size_t i = 0; i < paths.size(); i++)
        work_->items[i].path = Paths().Resolve(paths[i]);
    {
        std::lock_guard<std::mutex> lock(activeMutex);
        active = work_;
    }
    try {
        work_->worker = std::thread([work = work_.get()] { work->Run(); });
    } catch (const std::system_error&) {
        // No second thread to be had: every file is loaded as usual.
    }
}

DecodeAhead::~DecodeAhead() {
    {
        std::lock_guard<std::mutex> lock(activeMutex);
        if (active == work_) active.reset();
    }
    work_->Stop();
}

bool TakeDecodedPicture(const std::string& path, bool& ok, Pixmap& out, std::string* error) {
    auto work = Active(DecodeAhead::Kind::Pictures);
    return work && work->Take(path, ok, out, error, &DecodeAhead::Work::Item::pixels);
}

bool TakeDecodedSound(const std::string& path, bool& ok, PcmSound& out, std::string* error) {
    auto work = Active(DecodeAhead::Kind::Sounds);
    return work && work->Take(path, ok, out, error, &DecodeAhead::Work::Item::sound);
}

} // namespace platform

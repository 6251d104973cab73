#include "platform/WaveDecoder.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <vector>

namespace platform {

namespace {

// SDL's allocator, wrapped so that no single allocation can pass the current limit. The limit is lifted
// (the largest size_t) except while a file is being loaded.
struct LimitedAllocator {
    SDL_malloc_func malloc = nullptr;
    SDL_calloc_func calloc = nullptr;
    SDL_realloc_func realloc = nullptr;
    SDL_free_func free = nullptr;
    std::size_t limit = std::numeric_limits<std::size_t>::max();
};
LimitedAllocator allocator;

void* SDLCALL LimitedMalloc(std::size_t size) {
    return size > allocator.limit ? nullptr : allocator.malloc(size);
}
void* SDLCALL LimitedCalloc(std::size_t count, std::size_t size) {
    if (size != 0 && count > allocator.limit / size) return nullptr;
    return allocator.calloc(count, size);
}
void* SDLCALL LimitedRealloc(void* memory, std::size_t size) {
    return size > allocator.limit ? nullptr : allocator.realloc(memory, size);
}
void SDLCALL LimitedFree(void* memory) {
    allocator.free(memory);
}

// Holds SDL's allocations to `limit` bytes each for as long as it lives.
class AllocationLimit {
public:
    explicit AllocationLimit(std::size_t limit) {
        static std::once_flag installed;
        std::call_once(installed, [] {
            // The wrappers hand every call on to the allocator SDL had, so memory allocated before they
            // were installed is freed by the same allocator that made it.
            SDL_GetMemoryFunctions(&allocator.malloc, &allocator.calloc, &allocator.realloc, &allocator.free);
            SDL_SetMemoryFunctions(LimitedMalloc, LimitedCalloc, LimitedRealloc, LimitedFree);
        });
        allocator.limit = limit;
    }
    ~AllocationLimit() { allocator.limit = std::numeric_limits<std::size_t>::max(); }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;
};

// No encoding SDL reads grows by more than this from file to decoded samples (4-bit ADPCM to 32 bits).
constexpr std::size_t kMaxGrowth = 8;
constexpr std::size_t kAllocationSlack = std::size_t{1} << 20;

bool Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

std::string SdlReason() {
    const char* e = SDL_GetError();
    return e && *e ? std::string(e) : std::string("not a WAVE file SDL can read");
}

// SDL's decoded buffer, released on every path.
struct WaveBuffer {
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    ~WaveBuffer() { SDL_FreeWAV(bytes); }
};

} // namespace

bool DecodeWave(const std::uint8_t* data, std::size_t size, PcmSound& out, std::string* error) {
    if (!data || size == 0) return Fail(error, "the file is empty");
    if (size > std::numeric_limits<int>::max()) return Fail(error, "the file is too large for a sound");
    // A sound cut short is damaged, as it is for OGG files: refuse it rather than play what is left.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_ClearError();

    WaveBuffer wave;
    SDL_AudioSpec spec{};
    {
        AllocationLimit limit(size * kMaxGrowth + kAllocationSlack);
        SDL_RWops* source = SDL_RWFromConstMem(data, static_cast<int>(size));
        if (!source) return Fail(error, SdlReason());
        if (!SDL_LoadWAV_RW(source, 1, &spec, &wave.bytes, &wave.length))
            return Fail(error, "WAVE: " + SdlReason());
    }
    if (spec.freq <= 0 || spec.channels == 0) return Fail(error, "WAVE: no sample rate or no channels");

    const int channels = std::min<int>(spec.channels, 2);
    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                          static_cast<Uint8>(channels), spec.freq) < 0)
        return Fail(error, "WAVE: " + SdlReason());
    std::vector<Uint8> work;
    try {
        work.assign(static_cast<std::size_t>(wave.length) * std::max(cvt.len_mult, 1), 0);
    } catch (const std::bad_alloc&) {
        return Fail(error, "out of memory");
    }
    if (wave.length > 0) std::memcpy(work.data(), wave.bytes, wave.length);
    std::size_t bytes = wave.length;
    if (cvt.needed) {
        cvt.buf = work.data();
        cvt.len = static_cast<int>(wave.length);
        if (SDL_ConvertAudio(&cvt) < 0) return Fail(error, "WAVE: " + SdlReason());
        bytes = static_cast<std::size_t>(cvt.len_cvt);
    }

    PcmSound sound;
    sound.channels = channels;
    sound.sampleRate = spec.freq;
    // Whole frames only.
    const std::size_t frames = bytes / (sizeof(std::int16_t) * static_cast<std::size_t>(channels));
    sound.samples.resize(frames * static_cast<std::size_t>(channels));
    if (!sound.samples.empty())
        std::memcpy(sound.samples.data(), work.data(), sound.samples.size() * sizeof(std::int16_t));
    out = std::move(sound);
    return true;
}

} // namespace platform

#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

// The framework's ordered list of shared objects. It holds references only. An element may remove itself
// (or others) and new elements may be added while the list is being walked with ForEach: removed elements
// are skipped from then on, added ones wait for the next walk.
template <typename T> class TList {
public:
    using Ref = std::shared_ptr<T>;

    virtual ~TList() = default;

    void AddLast(Ref item) {
        if (item) items_.push_back(std::move(item));
    }
    void AddFirst(Ref item) {
        if (!item) return;
        if (walking_ > 0) {
            // Indices of a running walk must not move: the element is placed once the walk has ended.
            pendingFront_.push_back(std::move(item));
            return;
        }
        items_.insert(items_.begin(), std::move(item));
    }
    // Removes the first occurrence; true when it was in the list.
    bool Remove(const T* item) {
        for (auto& r : items_) {
            if (r && r.get() == item) {
                r.reset();
                holes_ = true;
                Compact();
                return true;
            }
        }
        for (auto it = pendingFront_.begin(); it != pendingFront_.end(); ++it) {
            if (it->get() == item) {
                pendingFront_.erase(it);
                return true;
            }
        }
        return false;
    }
    bool Remove(const Ref& item) { return Remove(item.get()); }
    bool Contains(const T* item) const {
        return std::any_of(items_.begin(), items_.end(), [&](const Ref& r) { return r.get() == item; }) ||
               std::any_of(pendingFront_.begin(), pendingFront_.end(),
                           [&](const Ref& r) { return r.get() == item; });
    }
    void Clear() {
        for (auto& r : items_)
            r.reset();
        pendingFront_.clear();
        holes_ = true;
        Compact();
    }
    std::size_t Count() const {
        return static_cast<std::size_t>(
                   std::count_if(items_.begin(), items_.end(), [](const Ref& r) { return r != nullptr; })) +
               pendingFront_.size();
    }
    bool IsEmpty() const { return Count() == 0; }
    // The element at a position (from 0), or nullptr.
    Ref ValueAtIndex(std::size_t index) const {
        for (const auto& r : items_) {
            if (!r) continue;
            if (index == 0) return r;
            index--;
        }
        return nullptr;
    }
    Ref First() const { return ValueAtIndex(0); }
    Ref Last() const {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it)
            if (*it) return *it;
        return nullptr;
    }
    // Calls fn for every element in order. Elements removed during the walk are not visited; elements
    // added during the walk are visited by the next walk.
    void ForEach(const std::function<void(const Ref&)>& fn) {
        walking_++;
        std::size_t end = items_.size();
        for (std::size_t i = 0; i < end && i < items_.size(); i++) {
            Ref keep = items_[i]; // the element lives until its own call returns
            if (keep) fn(keep);
        }
        walking_--;
        Compact();
    }
    // A copy of the current elements in order.
    std::vector<Ref> Items() const {
        std::vector<Ref> out(pendingFront_.rbegin(), pendingFront_.rend());
        for (const auto& r : items_)
            if (r) out.push_back(r);
        return out;
    }

private:
    void Compact() {
        if (walking_ > 0) return;
        if (holes_) {
            items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
            holes_ = false;
        }
        for (auto& r : pendingFront_)
            items_.insert(items_.begin(), std::move(r));
        pendingFront_.clear();
    }

    std::vector<Ref> items_;
    std::vector<Ref> pendingFront_;
    int walking_ = 0;
    bool holes_ = false;
};

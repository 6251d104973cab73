#pragma once

#include "platform/CollisionMask.h"

#include <memory>
#include <vector>

namespace platform {

// Placed masks registered for later queries, each with the object that a query reports. Objects are held
// weakly: one that has gone by the time of a query is not reported. The game registers its objects anew
// each tick (Clear first).
class CollisionLayer {
public:
    struct Entry {
        std::shared_ptr<CollisionMask> mask;
        CollisionMask::Placement at;
        std::weak_ptr<void> object;
    };

    // The numbered layers shared by the whole program (numbers 0 to 31).
    static constexpr int kLayers = 32;
    static CollisionLayer& Layer(int number);
    static void ClearAll();

    void Add(std::shared_ptr<CollisionMask> mask, const CollisionMask::Placement& at,
             std::weak_ptr<void> object);
    // Registers a frame of an image with its handle, scale and rotation.
    void AddImage(const std::shared_ptr<Image>& image, int frame, float x, float y,
                  std::weak_ptr<void> object, float scaleX = 1, float scaleY = 1, float rotation = 0);
    void Clear() { entries_.clear(); }
    std::size_t Count() const { return entries_.size(); }

    // The objects, in registration order, whose masks overlap the given placed mask.
    std::vector<std::shared_ptr<void>> Query(const CollisionMask& mask,
                                             const CollisionMask::Placement& at) const;
    std::vector<std::shared_ptr<void>> QueryImage(const std::shared_ptr<Image>& image, int frame, float x,
                                                  float y, float scaleX = 1, float scaleY = 1,
                                                  float rotation = 0) const;

private:
    std::vector<Entry> entries_;
};

} // namespace platform

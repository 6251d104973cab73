/*
 * Keeps 32 global layers, each a list of placed masks tied weakly to their objects. A query tests
 * its mask against each entry in turn with CollisionMask::Overlap. The image helpers first turn an
 * image frame and its transform into a cached mask and a placement.
 */
#include "platform/CollisionLayer.h"

#include "platform/Image.h"

#include <array>

namespace platform {

namespace {
std::array<CollisionLayer, CollisionLayer::kLayers>& Layers() {
    static std::array<CollisionLayer, CollisionLayer::kLayers> layers;
    return layers;
}
} // namespace

CollisionLayer& CollisionLayer::Layer(int number) {
    // Out-of-range numbers are clamped, not rejected: -3 gives layer 0 and 40 gives layer 31.
    if (number < 0) number = 0;
    if (number >= kLayers) number = kLayers - 1;
    return Layers()[static_cast<std::size_t>(number)];
}

void CollisionLayer::ClearAll() {
    for (auto& l : Layers())
        l.Clear();
}

void CollisionLayer::Add(std::shared_ptr<CollisionMask> mask, const CollisionMask::Placement& at,
                         std::weak_ptr<void> object) {
    // A null mask is ignored, so an image without frames adds nothing.
    if (!mask) return;
    entries_.push_back(Entry{std::move(mask), at, std::move(object)});
}

void CollisionLayer::AddImage(const std::shared_ptr<Image>& image, int frame, float x, float y,
                              std::weak_ptr<void> object, float scaleX, float scaleY, float rotation) {
    if (!image) return;
    Add(CollisionMask::ForImage(image, frame),
        CollisionMask::PlaceImage(*image, x, y, scaleX, scaleY, rotation), std::move(object));
}

std::vector<std::shared_ptr<void>> CollisionLayer::Query(const CollisionMask& mask,
                                                         const CollisionMask::Placement& at) const {
    std::vector<std::shared_ptr<void>> hits;
    for (const auto& e : entries_) {
        auto object = e.object.lock();
        // Entries whose object has gone are skipped, but they stay until Clear.
        if (!object) continue;
        if (CollisionMask::Overlap(mask, at, *e.mask, e.at)) hits.push_back(std::move(object));
    }
    return hits;
}

std::vector<std::shared_ptr<void>> CollisionLayer::QueryImage(const std::shared_ptr<Image>& image, int frame,
                                                              float x, float y, float scaleX, float scaleY,
                                                              float rotation) const {
    auto mask = CollisionMask::ForImage(image, frame);
    // A null image, or one without frames, matches nothing.
    if (!mask) return {};
    return Query(*mask, CollisionMask::PlaceImage(*image, x, y, scaleX, scaleY, rotation));
}

} // namespace platform

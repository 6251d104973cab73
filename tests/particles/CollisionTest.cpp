#include "VisualFixture.h"

#include "gfx/TGameObjectList.h"
#include "platform/CollisionLayer.h"
#include "platform/CollisionMask.h"

#include <memory>

using platform::CollisionLayer;
using platform::CollisionMask;

namespace {

class Collision : public VisualFixture {
protected:
    static std::shared_ptr<CollisionMask> MaskOf(const platform::Pixmap& p) {
        return CollisionMask::FromPixels(p, 0, 0, p.width, p.height);
    }
    static CollisionMask::Placement At(float x, float y, float rotation = 0, float hx = 0, float hy = 0,
                                       float scale = 1) {
        CollisionMask::Placement p;
        p.x = x;
        p.y = y;
        p.rotation = rotation;
        p.handleX = hx;
        p.handleY = hy;
        p.scaleX = p.scaleY = scale;
        return p;
    }
};

TEST_F(Collision, TwoSquaresCollideWhenTheyShareOnePixel) {
    auto a = MaskOf(Filled(10, 10, 255, 255, 255));
    const struct {
        float dx, dy;
        bool hit;
    } cases[] = {{9, 0, true},  {10, 0, false},  {9, 9, true},    {10, 9, false},   {9, 10, false},
                 {-9, 0, true}, {-10, 0, false}, {0, -9, true},   {0, -10, false},  {-9, -9, true},
                 {0, 0, true},  {3, 4, true},    {9.5f, 0, true}, {10.5f, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.dx << ", " << c.dy);
        EXPECT_EQ(CollisionMask::Overlap(*a, At(100, 100), *a, At(100 + c.dx, 100 + c.dy)), c.hit);
        EXPECT_EQ(CollisionMask::Overlap(*a, At(100 + c.dx, 100 + c.dy), *a, At(100, 100)), c.hit);
    }
}

TEST_F(Collision, TransparentPixelsNeverCollide) {
    // A ring: a 10x10 square whose inner 6x6 is transparent.
    auto ring = Filled(10, 10, 255, 255, 255);
    for (int y = 2; y < 8; y++)
        for (int x = 2; x < 8; x++)
            ring.At(x, y)[3] = 0;
    auto r = MaskOf(ring);
    auto dot = MaskOf(Filled(2, 2, 255, 255, 255));
    EXPECT_EQ(r->SolidPixels(), 100 - 36);
    EXPECT_FALSE(CollisionMask::Overlap(*r, At(0, 0), *dot, At(4, 4)));
    EXPECT_TRUE(CollisionMask::Overlap(*r, At(0, 0), *dot, At(1, 4)));
    auto clear = MaskOf(Filled(10, 10, 255, 255, 255, 0));
    EXPECT_FALSE(CollisionMask::Overlap(*clear, At(0, 0), *r, At(0, 0)));
}

TEST_F(Collision, ARotatedArrowHitsWhereItPoints) {
    // An arrow 41 pixels long and 3 high, handled at its tail, pointing right before it turns.
    auto arrow = MaskOf(Filled(41, 3, 255, 255, 255));
    auto target = MaskOf(Filled(5, 5, 255, 255, 255));
    const struct {
        float rotation;
        float tx, ty; // the target's top-left corner
        bool hit;
    } cases[] = {
        {0, 136, 98, true},                         // straight ahead, at the tip
        {0, 142, 98, false},                        // just beyond the tip
        {90, 98, 136, true},                        // turned clockwise: it points down the screen
        {90, 136, 98, false},                       // the unturned tip's place is empty now
        {180, 60, 98, true},                        // pointing left
        {270, 98, 60, true},                        // pointing up
        {-90, 98, 60, true},                        // the same turn given the other way
        {45, 125, 125, true},                       // diagonally down and right: the tip is near (128, 128)
        {45, 136, 98, false}, {450, 98, 136, true}, // more than a full turn
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rotation " << c.rotation << " target " << c.tx << ", " << c.ty);
        EXPECT_EQ(CollisionMask::Overlap(*arrow, At(100, 100, c.rotation, 0, 1.5f), *target, At(c.tx, c.ty)),
                  c.hit);
    }
}

TEST_F(Collision, ScaleChangesTheCoveredArea) {
    auto a = MaskOf(Filled(10, 10, 255, 255, 255));
    auto dot = MaskOf(Filled(1, 1, 255, 255, 255));
    // Centre-handled, at (50, 50): scale 2 reaches from 40 to 59.
    EXPECT_FALSE(CollisionMask::Overlap(*a, At(50, 50, 0, 5, 5), *dot, At(57, 50)));
    EXPECT_TRUE(CollisionMask::Overlap(*a, At(50, 50, 0, 5, 5, 2), *dot, At(57, 50)));
    EXPECT_FALSE(CollisionMask::Overlap(*a, At(50, 50, 0, 5, 5, 2), *dot, At(60, 50)));
    EXPECT_FALSE(CollisionMask::Overlap(*a, At(50, 50, 0, 5, 5, 0), *dot, At(50, 50)));
    // A negative scale mirrors about the handle, as the display draws it.
    EXPECT_TRUE(CollisionMask::Overlap(*a, At(50, 50, 0, 0, 0, -1), *dot, At(45, 45)));
    EXPECT_FALSE(CollisionMask::Overlap(*a, At(50, 50, 0, 0, 0, -1), *dot, At(55, 55)));
}

TEST_F(Collision, MasksAreMadeOncePerImageAndFrame) {
    // Two frames: the left one solid, the right one transparent.
    auto strip = Filled(20, 10, 255, 255, 255);
    for (int y = 0; y < 10; y++)
        for (int x = 10; x < 20; x++)
            strip.At(x, y)[3] = 0;
    auto img = ImageOf(strip, 0, 2);
    auto m0 = CollisionMask::ForImage(img->image, 0);
    auto m1 = CollisionMask::ForImage(img->image, 1);
    EXPECT_EQ(m0, CollisionMask::ForImage(img->image, 0));
    EXPECT_NE(m0, m1);
    EXPECT_EQ(m0->SolidPixels(), 100);
    EXPECT_EQ(m1->SolidPixels(), 0);
    EXPECT_EQ(m1, CollisionMask::ForImage(img->image, 7)); // clamped to the last frame
}

TEST_F(Collision, ALayerReportsTheOverlappingObjectsStillAlive) {
    CollisionLayer layer;
    auto img = Square(10, 1);
    auto near = std::make_shared<int>(1), far = std::make_shared<int>(2), gone = std::make_shared<int>(3);
    layer.AddImage(img->image, 0, 100, 100, near);
    layer.AddImage(img->image, 0, 300, 100, far);
    layer.AddImage(img->image, 0, 105, 100, gone);
    gone.reset();
    auto hits = layer.QueryImage(img->image, 0, 108, 100);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], near);
    // Turned and scaled queries go through the same masks.
    EXPECT_EQ(layer.QueryImage(img->image, 0, 300, 118, 1, 4, 90).size(), 0u);
    EXPECT_EQ(layer.QueryImage(img->image, 0, 300, 118, 4, 1, 90).size(), 1u);
    layer.Clear();
    EXPECT_TRUE(layer.QueryImage(img->image, 0, 100, 100).empty());
    EXPECT_EQ(&CollisionLayer::Layer(1), &CollisionLayer::Layer(1));
}

TEST_F(Collision, AnObjectListRegistersItsMembersAtWholePixels) {
    TGameObjectList objects;
    auto img = Square(10, 1);
    auto a = objects.AddNew(100.7f, 100, img);
    auto b = objects.AddNew(300, 100, img);
    auto gone = objects.AddNew(500, 100, img);
    gone->Kill();
    b->x = 300.9f; // moved since it was added: registered where it is now, cut to a whole pixel
    auto& layer = CollisionLayer::Layer(1);
    layer.Clear();
    objects.Collide();
    EXPECT_EQ(layer.Count(), 2u);
    auto probe = Square(2, 0);
    const struct {
        float x;
        void* hit;
    } probes[] = {{94, a.get()},  {95, a.get()},  {104, a.get()}, {105, nullptr},
                  {304, b.get()}, {305, nullptr}, {500, nullptr}};
    for (const auto& p : probes) {
        SCOPED_TRACE(testing::Message() << "probe at " << p.x);
        auto hits = layer.QueryImage(probe->image, 0, p.x, 100);
        if (!p.hit) {
            EXPECT_TRUE(hits.empty());
            continue;
        }
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].get(), p.hit);
    }
    layer.Clear();
}

} // namespace

// Shapes at edges, fractions and rotations.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/angles.hpp"
#include "runtime/collision.hpp"

namespace {

struct Box : qv::Object<Box> {
    static constexpr const char* kName = "Box";
};
struct Other : qv::Object<Other> {
    static constexpr const char* kName = "Other";
};

struct Collision : testing::Test {
    qv::AssetStore assets;
    qv::HeadlessPlatform platform;
    std::unique_ptr<qv::Game> game;
    int square = -1;  // 10 x 10, origin at its centre, box the whole frame

    void SetUp() override {
        qv::Sprite s;
        s.name = "Spr_Square";
        s.width = s.height = 10;
        s.originX = s.originY = 5;
        s.bbox = {0, 0, 9, 9};
        s.frames.emplace_back(10, 10, qv::Rgba{255, 255, 255, 255});
        square = assets.addSprite(s);
        game = std::make_unique<qv::Game>(assets, platform, 1);
        game->addRoom({"Room_C", [](qv::Game&) {}});
        game->startRoom(0);
    }
    template <class T>
    T* make(double x, double y) {
        T* t = game->create<T>(x, y, 0);
        t->sprite = square;
        return t;
    }
};

TEST_F(Collision, SharedEdgesDoNotTouchOnePixelOfOverlapDoes) {
    Box* a = make<Box>(0, 0);
    struct Case {
        double x;
        bool meets;
    };
    for (Case c : {Case{10, false}, Case{9.5, true}, Case{9, true}, Case{10.5, false}, Case{-10, false}}) {
        Other* b = make<Other>(c.x, 0);
        EXPECT_EQ(qv::placeMeeting(*a, a->x, a->y, *b), c.meets) << c.x;
        b->destroy();
    }
}

TEST_F(Collision, RotationTurnsTheBox) {
    Box* a = make<Box>(0, 0);
    a->xscale = 4;  // 40 x 10, lying flat
    Other* above = make<Other>(0, -15);
    EXPECT_FALSE(qv::placeMeeting(*a, 0, 0, *above));
    a->rotation = 90;  // now standing up
    EXPECT_TRUE(qv::placeMeeting(*a, 0, 0, *above));
    a->rotation = 45;
    // Counter-clockwise with y growing downward: the bar's right end rises to the upper right.
    Other* corner = make<Other>(12, -12);
    EXPECT_TRUE(qv::placeMeeting(*a, 0, 0, *corner));
    Other* offCorner = make<Other>(12, 12);
    EXPECT_FALSE(qv::placeMeeting(*a, 0, 0, *offCorner));  // the other diagonal is empty
}

TEST_F(Collision, PointsOnTheLeftTopEdgeAreInsideOnTheRightBottomOutside) {
    make<Box>(0, 0);
    struct Case {
        double x, y;
        bool inside;
    };
    for (Case c : {Case{-5, -5, true}, Case{4.99, 4.99, true}, Case{5, 0, false}, Case{0, 5, false},
                   Case{0, 0, true}, Case{-5.01, 0, false}})
        EXPECT_EQ(qv::collisionPoint<Box>(*game, c.x, c.y) != nullptr, c.inside) << c.x << "," << c.y;
}

TEST_F(Collision, KindQueriesFindOthersButNeverThemselves) {
    Box* a = make<Box>(0, 0);
    EXPECT_EQ(qv::placeMeeting<Box>(*game, *a, 0, 0), nullptr);
    Box* b = make<Box>(3, 3);
    EXPECT_EQ(qv::placeMeeting<Box>(*game, *a, 0, 0), b);
    EXPECT_EQ(qv::placeMeeting<Other>(*game, *a, 0, 0), nullptr);
    EXPECT_EQ(qv::placeMeeting<Box>(*game, *a, 30, 0), nullptr);  // tested at another position
    a->sprite = -1;                                               // no sprite, no shape
    EXPECT_EQ(qv::placeMeeting<Box>(*game, *a, 0, 0), nullptr);
}

TEST_F(Collision, FarApartBoxesAreLeftUnturnedWithTheSameAnswers) {
    // Pairs on both sides of the distance at which the boxes' reaches meet (corner to corner for
    // turned boxes, where the exact test is closest to the cut): every kind of query answers as the
    // exact test does on the turned shapes.
    Box* a = make<Box>(100, 100);
    Other* b = make<Other>(0, 0);
    a->rotation = 45;
    a->xscale = 1.5;
    int checked = 0, hits = 0;
    for (double turn : {45.0, 0.0, 10.0})
        for (double gap : {-12.0, -6.0, -0.5, -1e-4, 0.0, 5e-4, 1e-3, 2e-3, 0.3})
            for (double dir : {0.0, 45.0, 100.0, 225.0}) {
                b->rotation = turn;
                double reach = qv::shapeReach(*a) + qv::shapeReach(*b) + gap;
                b->x = 100 + reach * std::cos(dir * qv::kDegToRad);
                b->y = 100 - reach * std::sin(dir * qv::kDegToRad);
                bool exact = qv::shapesOverlap(qv::shapeAt(*a, a->x, a->y), qv::shapeAt(*b, b->x, b->y));
                EXPECT_EQ(qv::placeMeeting(*a, a->x, a->y, *b), exact) << turn << " " << gap << " " << dir;
                EXPECT_EQ(qv::placeMeeting<Other>(*game, *a, a->x, a->y) == b, exact);
                bool pointIn = qv::pointInShape(qv::shapeAt(*b, b->x, b->y), 100, 100);
                EXPECT_EQ(qv::collisionPoint<Other>(*game, 100, 100) == b, pointIn);
                ++checked;
                hits += exact;
            }
    EXPECT_GT(hits, 0);
    EXPECT_LT(hits, checked);
}

}  // namespace

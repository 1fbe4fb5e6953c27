// World transforms are remembered between uses; they must never be read stale, however the
// local fields up the chain are changed.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/Graphics.h"

namespace {

// The world placement worked out from scratch: each ancestor scales, turns and moves the point.
eng::Vec3 fromScratch(const eng::GameObject* o, eng::Vec3 p) {
    // Walks from the object to its root: p enters each pass in o's own space and leaves in its
    // parent's. Only local fields and parent() are read, so no remembered transform can leak into
    // the expected value.
    for (; o; o = o->parent()) {
        const float a = o->localRotation * 3.14159265358979f / 180.0f;
        const eng::Vec3 s{p.x * o->localScale.x, p.y * o->localScale.y, p.z * o->localScale.z};
        // Scaling has to come before turning, since uneven scales make the order matter. With
        // scale {2, 3, 1} and a 90 degree turn, (1, 1, 0) becomes (2, 3, 0), then about (-3, 2,
        // 0), before the position is added. The turn is about z, so z is only scaled.
        p = eng::Vec3{s.x * std::cos(a) - s.y * std::sin(a), s.x * std::sin(a) + s.y * std::cos(a),
                      s.z} +
            o->localPosition;
    }
    return p;
}

void expectNear(eng::Vec3 a, eng::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformCache, EveryChangeUpTheChainIsSeenAtTheNextRead) {
    eng::Engine e;
    eng::GameObject* root = e.world().create("Root");
    eng::GameObject* mid = e.world().create("Mid", root);
    eng::GameObject* leaf = e.world().create("Leaf", mid);
    eng::GameObject* other = e.world().create("Other");
    mid->localPosition = {1, 2, 0};
    leaf->localPosition = {0.5f, -1, 0};

    struct Change {
        const char* what;
        // A plain function pointer, so the lambdas below cannot capture and get all four objects
        // as arguments.
        void (*apply)(eng::GameObject* root, eng::GameObject* mid, eng::GameObject* leaf,
                      eng::GameObject* other);
    };
    // Changes pile up on the same objects, so order matters: mid mirrors under a root already
    // turned and unevenly scaled, and moving the other root reaches leaf only because mid was put
    // under it one step earlier.
    const Change changes[] = {
        {"root moves", [](auto* r, auto*, auto*, auto*) { r->localPosition.x += 3; }},
        {"root turns", [](auto* r, auto*, auto*, auto*) { r->localRotation = 90; }},
        {"root grows",
         [](auto* r, auto*, auto*, auto*) {
             r->localScale = {2, 3, 1};
         }},
        {"mid mirrors", [](auto*, auto* m, auto*, auto*) { m->localScale.x = -1; }},
        {"mid turns", [](auto*, auto* m, auto*, auto*) { m->localRotation = -30; }},
        {"leaf moves", [](auto*, auto*, auto* l, auto*) { l->localPosition.y = 4; }},
        {"mid moves under another root",
         [](auto*, auto* m, auto*, auto* o) { m->setParent(o, false); }},
        {"that root moves",
         [](auto*, auto*, auto*, auto* o) {
             o->localPosition = {-2, 1, 0};
         }},
        {"mid back to the scene root",
         [](auto*, auto* m, auto*, auto*) { m->setParent(nullptr, false); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        (void)leaf->position();  // remembered before the change
        c.apply(root, mid, leaf, other);
        expectNear(leaf->position(), fromScratch(leaf, {}));
        expectNear(leaf->localToWorld({1, 1, 0}), fromScratch(leaf, {1, 1, 0}));
        // Rotation is expected to be the plain sum of local angles, whatever the mirroring: root
        // at 90 and mid at -30 contribute 60.
        float turned = 0;
        for (auto* o = leaf; o; o = o->parent()) turned += o->localRotation;
        EXPECT_FLOAT_EQ(leaf->rotation(), turned);
    }
}

TEST(TransformCache, ADrawnFrameShowsWhatWasMovedJustBefore) {
    eng::Engine e;
    eng::GameObject* parent = e.world().create("Parent");
    eng::GameObject* child = e.world().create("Child", parent);
    child->add<eng::SpriteRenderer>()->sprite = "dot";
    // Only the parent moves, while the sprite sits on the child, and later rounds follow a frame
    // already drawn at the previous place.
    for (float x : {0.0f, 1.5f, -2.0f}) {
        parent->localPosition.x = x;
        e.frame(1.0f / 60);
        // Stops the test here unless exactly one item was drawn, so that items[0] exists.
        ASSERT_EQ(e.drawList().items.size(), 1u);
        EXPECT_FLOAT_EQ(e.drawList().items[0].x, x);
    }
}

}  // namespace

// Overlap areas: enter and exit, once each, and exit when one side goes away.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Overlaps.h"
#include "tests/engine/EngineTestKit.h"

using namespace enginetest;

namespace {

// Checks that moving, hiding, disabling or destroying one of two boxes gives the right Enter and
// Exit calls, and that the pair search agrees with a plain double loop. The fixture builds an
// engine with an overlap area at the origin and an item beside it, both with probes writing to a
// shared log. A test moves or switches a side, steps some frames so the engine compares the boxes,
// and reads the result through events. The engine member comes first because the constructor body
// already creates objects in its world.
struct Scene {
    eng::Engine e;
    std::vector<std::string> log;
    eng::GameObject* area;
    eng::GameObject* item;
    Scene(bool itemIsArea = false) {
        area = box("Area", {0, 0, 0}, true);
        // The boxes reach 1 unit from their centres, so the area ends at x = 1 and the item begins
        // at x = 4: they start apart.
        item = box("Item", {5, 0, 0}, itemIsArea);
    }
    eng::GameObject* box(const std::string& name, eng::Vec3 at, bool overlapArea) {
        eng::GameObject* o = eng::world().create(name);
        o->setPosition(at);
        auto* c = o->add<eng::BoxCollider>();
        // With two boxes of this size, an overlap needs the centres less than 2 apart in both x
        // and y.
        c->size = {2, 2};
        c->overlapArea = overlapArea;
        addProbe(o, log);
        return o;
    }
    std::vector<std::string> events() const { return only(log, {"Enter", "Exit"}); }
};

// Both sides are told, the area first, even when the item is a plain collider.
const std::vector<std::string> kEntered = {"Area:Enter Item", "Item:Enter Area"};
const std::vector<std::string> kEnteredAndLeft = {"Area:Enter Item", "Item:Enter Area",
                                                  "Area:Exit Item", "Item:Exit Area"};

TEST(Overlap, EnterAndExitFireOnceEachOnBothSides) {
    for (bool itemIsArea : {false, true}) {
        SCOPED_TRACE(itemIsArea ? "two overlap areas" : "an area and a plain collider");
        Scene s(itemIsArea);
        step(s.e, 3);
        EXPECT_TRUE(s.events().empty());
        s.item->setPosition({1.5f, 0.5f, 0});
        // Ten frames of lasting contact must still give one Enter per side.
        step(s.e, 10);
        EXPECT_EQ(s.events(), kEntered);
        // The boxes still share a strip 0.1 wide on both axes, so neither an Exit nor a second
        // Enter is due.
        s.item->setPosition({1.9f, -1.9f, 0});  // still touching
        step(s.e, 10);
        // Both edges lie at x = 1. Shared edges do not count as an overlap, so this is where the
        // Exit comes.
        s.item->setPosition({2.0f, 0, 0});  // edges touching only: apart
        step(s.e, 10);
        EXPECT_EQ(s.events(), kEnteredAndLeft);
    }
}

TEST(Overlap, AnExitFiresWhenEitherSideIsSwitchedOffOrGoes) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> end;
        std::vector<std::string> expected;
    };
    // An object that is hidden or destroyed does not hear the Exit itself; the other side does.
    // With just the collider disabled the object stays active, so both sides hear it.
    const std::vector<std::string> areaHears = {"Area:Enter Item", "Item:Enter Area",
                                                "Area:Exit Item"};
    const std::vector<std::string> itemHears = {"Area:Enter Item", "Item:Enter Area",
                                                "Item:Exit Area"};
    const Case cases[] = {
        {"area collider switched off",
         [](Scene& s) { s.area->get<eng::BoxCollider>()->setEnabled(false); }, kEnteredAndLeft},
        {"item collider switched off",
         [](Scene& s) { s.item->get<eng::BoxCollider>()->setEnabled(false); }, kEnteredAndLeft},
        {"item object hidden", [](Scene& s) { s.item->setActive(false); }, areaHears},
        {"area object hidden", [](Scene& s) { s.area->setActive(false); }, itemHears},
        {"item destroyed", [](Scene& s) { eng::destroy(s.item); }, areaHears},
        {"area destroyed", [](Scene& s) { eng::destroy(s.area); }, itemHears},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.item->setPosition({0.5f, 0, 0});
        // Makes sure the Enter has been raised before the change under test, since an Exit needs a
        // known overlap to end.
        step(s.e, 2);
        c.end(s);
        step(s.e, 5);
        EXPECT_EQ(s.events(), c.expected);
    }
}

TEST(Overlap, SwitchingAnAreaBackOnEntersAgain) {
    Scene s;
    s.item->setPosition({0.5f, 0, 0});
    step(s.e, 2);
    auto* collider = s.area->get<eng::BoxCollider>();
    collider->setEnabled(false);
    step(s.e, 2);
    collider->setEnabled(true);
    step(s.e, 2);
    // Disabling ends the overlap and enabling starts it afresh though nothing moved, so a second
    // pair of Enter calls follows.
    auto expected = kEnteredAndLeft;
    expected.insert(expected.end(), kEntered.begin(), kEntered.end());
    EXPECT_EQ(s.events(), expected);
}

TEST(Overlap, PlainCollidersAndCollidersOfOneObjectRaiseNothing) {
    eng::Engine e;
    std::vector<std::string> log;
    eng::GameObject* a = eng::world().create("A");
    a->add<eng::BoxCollider>();
    a->add<eng::BoxCollider>()->overlapArea = true;  // its own other collider does not count
    eng::GameObject* b = eng::world().create("B");
    b->add<eng::BoxCollider>();
    eng::GameObject* c = eng::world().create("C");
    c->add<eng::BoxCollider>();
    for (auto* o : {a, b, c}) addProbe(o, log);
    // Both of A's colliders move together and still coincide, so the test covers an area over its
    // own object's collider as well as B and C overlapping without any area.
    a->setPosition({10, 10, 0});  // the area is far away; B and C are plain and overlap
    step(e, 3);
    EXPECT_TRUE(only(log, {"Enter", "Exit"}).empty());
}

}  // namespace

// The sweep finds exactly the pairs, in exactly the order, of the plain double loop over every
// area and every other collider, however the boxes lie: crowded, apart, nested, on one object.
TEST(Overlap, TheSweepFindsWhatTheDoubleLoopFinds) {
    eng::Engine e;
    eng::Random& rnd = e.random();
    std::vector<eng::BoxCollider*> all;
    eng::GameObject* shared = nullptr;
    for (int i = 0; i < 120; ++i) {
        // Reuses the previous iteration's object for i = 3, 20, 37 and so on, which puts two
        // colliders on one object. It is then moved again, so both boxes share the new position.
        eng::GameObject* o = (i % 17 == 3 && shared) ? shared : e.world().create("Box");
        if (i % 17 == 2) shared = o;
        o->localPosition = {rnd.range(-6.0f, 6.0f), rnd.range(-4.0f, 4.0f), 0};
        auto* c = o->add<eng::BoxCollider>();
        c->size = {rnd.range(0.1f, 3.0f), rnd.range(0.1f, 3.0f)};
        // Two colliders in three become areas, so pairs of areas and pairs with a plain collider
        // both occur.
        c->overlapArea = i % 3 != 0;
        all.push_back(c);
    }
    std::vector<std::pair<eng::BoxCollider*, eng::BoxCollider*>> expected, found;
    for (eng::BoxCollider* a : all) {
        if (!a->overlapArea) continue;
        for (eng::BoxCollider* b : all) {
            if (b == a || b->gameObject() == a->gameObject()) continue;
            // Two areas would meet twice in this loop; the pair is kept once, with the lower
            // serial first. A plain collider is never the outer one, so it needs no such check.
            if (b->overlapArea && b->serial() < a->serial()) continue;
            if (a->worldBox().overlaps(b->worldBox())) expected.emplace_back(a, b);
        }
    }
    eng::findOverlaps(all, found);
    // Guards against an empty comparison: had the random boxes hardly touched, two nearly empty
    // lists would match and prove little.
    EXPECT_GT(expected.size(), 50u);
    EXPECT_EQ(found, expected);
}

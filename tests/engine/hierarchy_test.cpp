// The object tree: paths, re-parenting, active state, lookups.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "tests/engine/EngineTestKit.h"

using namespace enginetest;

namespace {

// Exercises the object tree: naming objects by path, moving them between parents, switching them
// on and off, and finding them. A path has to lead back to one object, so a part that its name
// cannot identify is written as an index such as "#1". Active state depends on an object's own
// switch and on those above it, and it decides which hooks and updates the components receive.
// Moves and copies must bring this state up to date at once, which the tests check before and
// after stepping frames.
TEST(Hierarchy, EveryPathLeadsBackToItsObjectEvenWithDuplicateNames) {
    eng::Engine e;
    eng::World& w = eng::world();
    eng::GameObject* seats = w.create("Seats");
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* seat = w.create("Seat", seats);
        w.create("Bubble", seat);
        w.create("Bubble", seat);
    }
    w.create("Seats");       // a second root of the same name
    w.create("a/b", seats);  // a name that looks like a path
    w.create("", seats);     // no name at all
    w.create("#0", seats);   // a name that looks like an index
    w.create("Seat", w.create("#0", seats));
    eng::GameObject* hidden = w.create("Hidden", seats);
    hidden->setActive(false);
    w.create("Inner", hidden);
    int checked = 0;
    w.forEachObject(
        [&](eng::GameObject* o) {
            ++checked;
            EXPECT_EQ(w.findPath(o->path()), o) << o->path();
        },
        true);
    // The count guards against a walk that skips objects: Seats with three Seat and six Bubble
    // makes 10, the second root 11, the three odd names 14, the second "#0" and its Seat 16,
    // Hidden and Inner 18.
    EXPECT_EQ(checked, 18);
    // The index counts all siblings, whatever their names, and starts at zero. The second Seat and
    // its second Bubble are both hidden behind an equal name, so both parts become "#1".
    EXPECT_EQ(seats->child(1)->child(1)->path(), "Seats/#1/#1");
    EXPECT_EQ(seats->child(0)->child(0)->path(), "Seats/Seat/Bubble");
    EXPECT_EQ(w.roots()[1]->path(), "#1");
}

TEST(Hierarchy, LookupsByPathRejectWhatIsNotThere) {
    eng::Engine e;
    eng::GameObject* root = eng::world().create("Root");
    eng::world().create("Child", root);
    // Root has a single child, so "#1" is already out of range. The negative, non-numeric and
    // overlong indexes must give null as well, and the last one is too large for a 64-bit integer.
    for (const char* bad : {"", "Nope", "Root/Nope", "Root/#1", "Root/#-1", "Root/#x", "#5",
                            "Root/Child/Deeper", "Root/#99999999999999999999"})
        EXPECT_EQ(eng::world().findPath(bad), nullptr) << bad;
    EXPECT_EQ(eng::world().findPath("Root/#0"), root->child(0));
    // Called on an object, the path is relative to it and leaves out its own name.
    EXPECT_EQ(root->findPath("Child"), root->child(0));
}

TEST(Hierarchy, ReparentingKeepsTheWorldPlacementUnlessToldOtherwise) {
    struct Case {
        eng::Vec3 parentPos;
        float parentRot;
        eng::Vec3 parentScale;
    };
    // The parents are moved, turned, stretched unevenly and mirrored, so keeping the world
    // placement needs the full inverse of the parent's transform and not just a subtraction.
    for (const Case& c : {Case{{3, -1, 0}, 0, {1, 1, 1}}, Case{{-2, 2, 0}, 90, {1, 1, 1}},
                          Case{{1, 1, 0}, 30, {2, 0.5f, 1}}, Case{{0, 0, 0}, 0, {-1, 1, 1}}}) {
        SCOPED_TRACE(testing::Message() << "rot " << c.parentRot << " scale " << c.parentScale.x);
        eng::Engine e;
        eng::GameObject* parent = eng::world().create("Parent");
        parent->localPosition = c.parentPos;
        parent->localRotation = c.parentRot;
        parent->localScale = c.parentScale;
        eng::GameObject* o = eng::world().create("O");
        o->localPosition = {1.5f, -0.5f, 0};
        o->localRotation = 10;
        // By default the local values are recalculated. In the first case the parent stands at (3,
        // -1), so the local position becomes (-1.5, 0.5) and the world position stays (1.5, -0.5).
        o->setParent(parent);
        EXPECT_EQ(o->parent(), parent);
        EXPECT_NEAR(o->position().x, 1.5f, 1e-4);
        EXPECT_NEAR(o->position().y, -0.5f, 1e-4);
        EXPECT_NEAR(o->rotation(), 10, 1e-4);
        o->setParent(nullptr);
        // An object moved to the top level is added as the last root.
        EXPECT_EQ(eng::world().roots().back().get(), o);
        EXPECT_NEAR(o->position().x, 1.5f, 1e-4);
        EXPECT_NEAR(o->position().y, -0.5f, 1e-4);
        // With false the local values are kept and the object moves in the world instead; in the
        // first case it ends up at (4.5, -1.5).
        o->setParent(parent, false);
        EXPECT_NEAR(o->localPosition.x, 1.5f, 1e-4);
    }
}

TEST(Hierarchy, AnObjectCannotBecomeItsOwnAncestor) {
    eng::Engine e;
    eng::GameObject* a = eng::world().create("A");
    eng::GameObject* b = eng::world().create("B", a);
    // Both calls must leave the tree untouched. Accepting either would form a loop that a walk up
    // or down the tree could not leave.
    a->setParent(b);
    a->setParent(a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
}

TEST(Hierarchy, ActiveStateFlowsDownAndDrivesEnableDisableAndUpdates) {
    eng::Engine e;
    std::vector<std::string> log;
    eng::GameObject* parent = eng::world().create("P");
    eng::GameObject* child = eng::world().create("C", parent);
    eng::GameObject* off = eng::world().create("Off", parent);
    // Switched off by itself, so the parent coming back on must not wake it, and it must add no
    // entry to the log checked at the end.
    off->setActive(false);
    addProbe(parent, log);
    Probe* c = addProbe(child, log);
    addProbe(off, log);
    step(e, 2);
    EXPECT_EQ(c->updates, 2);
    log.clear();

    parent->setActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    // No updates are saved up: three frames pass while the parent is off, and the count goes from
    // 2 to 3 with the single frame after it returns.
    step(e, 3);
    EXPECT_EQ(c->updates, 2);
    parent->setActive(true);
    step(e, 1);
    EXPECT_EQ(c->updates, 3);
    EXPECT_FALSE(off->activeInHierarchy());
    // The parent is told before the child in both directions, and the child hears of the change
    // although its own switch was not touched.
    EXPECT_EQ(only(log, {"OnEnable", "OnDisable"}),
              (std::vector<std::string>{"P:OnDisable", "C:OnDisable", "P:OnEnable", "C:OnEnable"}));
}

// Runs a function from its Update, once.
class OnUpdate : public eng::Component {
    ENG_COMPONENT(OnUpdate, eng::Component)
  public:
    std::function<void()> fn;
    void Update(float) override {
        // The function is taken out before it is called, so fn is already empty while it runs and
        // a later Update does nothing.
        if (auto f = std::exchange(fn, nullptr)) f();
    }
};

TEST(Hierarchy, ActiveStateFollowsMovesCopiesAndChangesMadeWithinAFrame) {
    eng::Engine e;
    std::vector<std::string> log;
    eng::GameObject* off = eng::world().create("Off");
    off->setActive(false);
    eng::GameObject* mover = eng::world().create("Mover");
    // The probe sits two levels below the moved object, so these checks fail if a change stops at
    // the direct children.
    eng::GameObject* grandchild =
        eng::world().create("Grandchild", eng::world().create("Child", mover));
    Probe* g = addProbe(grandchild, log);
    step(e, 1);
    EXPECT_EQ(g->updates, 1);

    // Moved under a switched-off object, the whole subtree is off, and back on when moved out.
    mover->setParent(off);
    EXPECT_FALSE(grandchild->activeInHierarchy());
    step(e, 2);
    EXPECT_EQ(g->updates, 1);
    mover->setParent(nullptr);
    EXPECT_TRUE(grandchild->activeInHierarchy());
    step(e, 1);
    EXPECT_EQ(g->updates, 2);

    // A copy made under a switched-off object is off down to its leaves; its own switch is kept.
    eng::GameObject* copy = eng::world().instantiate(mover, off, false);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_FALSE(copy->child(0)->child(0)->activeInHierarchy());
    off->setActive(true);
    EXPECT_TRUE(copy->child(0)->child(0)->activeInHierarchy());

    // Switched off by an earlier Update in the same frame: no Update of its own that frame. An
    // object made during a frame updates from the next one.
    eng::GameObject* first = eng::world().create("First");
    // Updates follow tree order, so First has to stand before Mover for its function to switch
    // Mover off ahead of the probe's turn.
    first->setSiblingIndex(0);
    Probe* made = nullptr;
    first->add<OnUpdate>()->fn = [&] {
        mover->setActive(false);
        made = addProbe(eng::world().create("Made"), log);
    };
    step(e, 1);
    // The count is still 2 from before: the probe was active when the frame began but lost its
    // turn when First ran.
    EXPECT_EQ(g->updates, 2);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->updates, 0);
    step(e, 1);
    EXPECT_EQ(made->updates, 1);
}

TEST(Hierarchy, FindSkipsWhatIsHiddenUnlessAskedAndCountsSubclasses) {
    eng::Engine e;
    eng::GameObject* shown = eng::world().create("Thing");
    shown->add<eng::SpriteRenderer>();
    eng::GameObject* hidden = eng::world().create("Hidden");
    hidden->add<eng::Image>();
    eng::GameObject* hiddenChild = eng::world().create("Thing", hidden);
    hiddenChild->add<eng::Text>();
    hidden->setActive(false);
    EXPECT_EQ(eng::world().find("Thing"), shown);
    EXPECT_EQ(eng::world().find("Hidden"), nullptr);
    EXPECT_EQ(eng::world().findAll<eng::Graphic>().size(), 1u);
    // Asking for a base type collects the derived ones too. The three are the SpriteRenderer, the
    // Image and the Text; without the flag just the first counts, since the others are under
    // Hidden.
    EXPECT_EQ(eng::world().findAll<eng::Graphic>(true).size(), 3u);
    EXPECT_EQ(eng::world().findFirst<eng::Text>(true), hiddenChild->get<eng::Text>());
    EXPECT_NE(shown->getByType("Graphic"), nullptr);
    // A match by type name goes from a class up to its bases, not across to another class with the
    // same base.
    EXPECT_EQ(shown->getByType("Image"), nullptr);
}

}  // namespace

namespace {

TEST(Hierarchy, SiblingMovesKeepEveryObjectAndClampToTheRange) {
    eng::Engine e;
    eng::World& w = eng::world();
    eng::GameObject* list = w.create("List");
    for (const char* n : {"a", "b", "c", "d"}) w.create(n, list);
    auto order = [&] {
        std::string s;
        for (size_t i = 0; i < list->childCount(); ++i) s += list->child(i)->name;
        return s;
    };
    list->childNamed("c")->setAsFirstSibling();
    EXPECT_EQ(order(), "cabd");
    list->childNamed("a")->setAsLastSibling();
    EXPECT_EQ(order(), "cbda");
    list->childNamed("b")->setSiblingIndex(99);
    // The index is where the object ends up, limited to the valid range: 99 puts b last, and -3
    // below puts it first.
    EXPECT_EQ(order(), "cdab");
    list->childNamed("b")->setSiblingIndex(-3);
    EXPECT_EQ(order(), "bcda");
    EXPECT_EQ(list->childNamed("d")->siblingIndex(), 2);
}

}  // namespace

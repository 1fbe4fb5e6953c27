// Cloning a subtree: structure, field values, and where the copied refs point.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "tests/engine/EngineTestKit.h"

using namespace enginetest;

namespace {

// Clones a small object tree and checks the copy's structure, field values, refs and wake-up
// order. Holder carries one field for each kind of value or ref under test and records what it saw
// in Awake. build() makes the tree and fills the Holder, and the tests then call
// eng::instantiate() on its root and compare the copy with the original. An Engine has to exist
// before build(), which creates its objects through eng::world().
class Holder : public eng::Component {
    ENG_COMPONENT(Holder, eng::Component)
  public:
    int coins = 0;
    std::string label;
    std::vector<int> ids;
    eng::Vec3 home;
    eng::Ref<eng::GameObject> self, child, outside;
    eng::Ref<eng::SpriteRenderer> childPicture;
    std::vector<eng::Ref<eng::GameObject>> mixed;
    // What Awake saw, to show that a clone wakes only once it is complete.
    int coinsAtAwake = -1;
    bool childRefWasCopyAtAwake = false;
    size_t childrenAtAwake = 0;
    int awakes = 0, starts = 0;

    // Names the values and refs a clone is expected to carry. The Awake records and the two
    // counters are not listed here.
    void fields(eng::FieldIO& io) override {
        io("coins", coins)("label", label)("ids", ids)("home", home)("self", self)("child", child)(
            "outside", outside)("childPicture", childPicture)("mixed", mixed);
    }
    void Awake() override {
        ++awakes;
        coinsAtAwake = coins;
        childrenAtAwake = gameObject()->childCount();
        // A ref still aimed at the original's child would find the original as its parent and give
        // false. The null test comes first because build() fills child only after adding the
        // component.
        childRefWasCopyAtAwake = child.get() && child.get()->parent() == gameObject();
    }
    void Start() override { ++starts; }
};

// Plain pointers into the world's tree, for comparing with the copy; they own nothing.
struct Original {
    eng::GameObject* parent;
    eng::GameObject* root;
    eng::GameObject* child;
    eng::GameObject* grandchild;
    eng::GameObject* outside;
    Holder* holder;
};

// Builds Counter > Plate > Bun > Seed, with Seed inactive and Bin standing outside as a separate
// root. Plate is the part that gets cloned, so refs to Counter's other contents or to Bin count as
// outside.
Original build() {
    Original o;
    o.parent = eng::world().create("Counter");
    o.outside = eng::world().create("Bin");
    o.root = eng::world().create("Plate", o.parent);
    o.root->localPosition = {1, 2, 0};
    o.root->localScale = {2, 2, 1};
    o.child = eng::world().create("Bun", o.root);
    o.child->localPosition = {0, 0.5f, 0};
    auto* sprite = o.child->add<eng::SpriteRenderer>();
    sprite->sprite = "Bun";
    sprite->sortingOrder = 7;
    o.grandchild = eng::world().create("Seed", o.child);
    o.grandchild->setActive(false);
    o.holder = o.root->add<Holder>();
    o.holder->coins = 12;
    o.holder->label = "plate one";
    o.holder->ids = {3, 1, 4};
    o.holder->home = {1, 2, 0};
    o.holder->self = o.root;
    o.holder->child = o.child;
    o.holder->outside = o.outside;
    o.holder->childPicture = sprite;
    // One list with the three cases a copy must tell apart: a ref inside the subtree, one outside
    // it, and an empty one.
    o.holder->mixed = {o.grandchild, o.outside, nullptr};
    return o;
}

TEST(Clone, CopiesTheWholeSubtreeWithItsFieldValues) {
    eng::Engine e;
    Original o = build();
    eng::GameObject* copy = eng::instantiate(o.root);
    ASSERT_NE(copy, o.root);
    EXPECT_EQ(copy->name, "Plate");
    // The copy joins the original's parent, so it becomes a sibling of the original Plate.
    EXPECT_EQ(copy->parent(), o.parent);
    EXPECT_EQ(copy->localPosition, o.root->localPosition);
    EXPECT_EQ(copy->localScale, o.root->localScale);
    ASSERT_EQ(copy->childCount(), 1u);
    eng::GameObject* bun = copy->child(0);
    EXPECT_EQ(bun->name, "Bun");
    EXPECT_EQ(bun->localPosition, o.child->localPosition);
    ASSERT_EQ(bun->childCount(), 1u);
    EXPECT_EQ(bun->child(0)->name, "Seed");
    EXPECT_FALSE(bun->child(0)->activeSelf());
    auto* sprite = bun->get<eng::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    // The copy needs a sprite component of its own; a shared one would pass the value checks
    // below.
    EXPECT_NE(sprite, o.child->get<eng::SpriteRenderer>());
    EXPECT_EQ(sprite->sprite, "Bun");
    EXPECT_EQ(sprite->sortingOrder, 7);
    auto* h = copy->get<Holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->coins, 12);
    EXPECT_EQ(h->label, "plate one");
    EXPECT_EQ(h->ids, (std::vector<int>{3, 1, 4}));
    EXPECT_EQ(h->home, (eng::Vec3{1, 2, 0}));
    // The copy is independent of the original.
    h->coins = 99;
    sprite->sprite = "Other";
    EXPECT_EQ(o.holder->coins, 12);
    EXPECT_EQ(o.child->get<eng::SpriteRenderer>()->sprite, "Bun");
}

TEST(Clone, RefsInsideTheSubtreePointAtTheCopiesAndRefsOutsideStay) {
    eng::Engine e;
    Original o = build();
    eng::GameObject* copy = eng::instantiate(o.root);
    auto* h = copy->get<Holder>();
    eng::GameObject* bun = copy->child(0);
    EXPECT_EQ(h->self.get(), copy);
    EXPECT_EQ(h->child.get(), bun);
    EXPECT_EQ(h->childPicture.get(), bun->get<eng::SpriteRenderer>());
    EXPECT_EQ(h->outside.get(), o.outside);
    ASSERT_EQ(h->mixed.size(), 3u);
    EXPECT_EQ(h->mixed[0].get(), bun->child(0));
    EXPECT_EQ(h->mixed[1].get(), o.outside);
    // An empty entry keeps its place in the list and stays empty, so the indexes of the others do
    // not shift.
    EXPECT_EQ(h->mixed[2].status(), eng::RefStatus::Empty);
    // The original's refs are untouched.
    EXPECT_EQ(o.holder->self.get(), o.root);
    EXPECT_EQ(o.holder->child.get(), o.child);
}

TEST(Clone, ACloneWakesOnlyOnceItIsCompleteAndStartsOnTheNextFrame) {
    eng::Engine e;
    Original o = build();
    // Lets the original start before its counters are reset. Otherwise its own Start could fall in
    // the later frame and spoil the final check that it stays at 0.
    step(e, 2);
    ASSERT_EQ(o.holder->starts, 1);
    o.holder->awakes = o.holder->starts = 0;  // counters are fields too: the copy starts from 0
    eng::GameObject* copy = eng::instantiate(o.root);
    auto* h = copy->get<Holder>();
    // Awake has already run when instantiate() returns, with no frame between; Start waits for the
    // frame below.
    EXPECT_EQ(h->awakes, 1);
    EXPECT_EQ(h->coinsAtAwake, 12);
    EXPECT_EQ(h->childrenAtAwake, 1u);
    EXPECT_TRUE(h->childRefWasCopyAtAwake);
    EXPECT_EQ(h->starts, 0);
    e.frame(kFrame);
    EXPECT_EQ(h->starts, 1);
    EXPECT_EQ(o.holder->awakes, 0);
    EXPECT_EQ(o.holder->starts, 0);
}

TEST(Clone, ACloneOfAnObjectBeingDestroyedLivesOn) {
    eng::Engine e;
    Original o = build();
    // The object is marked now and leaves the tree with the next frame, so it can still be cloned.
    // The mark must not pass to the copy or to its children.
    eng::destroy(o.root);
    eng::GameObject* copy = eng::instantiate(o.root);
    EXPECT_FALSE(copy->destroying());
    EXPECT_FALSE(copy->child(0)->destroying());
    e.frame(kFrame);
    // One child remains after the frame: the original has gone and the copy has taken part as
    // usual.
    ASSERT_EQ(o.parent->childCount(), 1u);
    EXPECT_EQ(o.parent->child(0), copy);
    EXPECT_EQ(copy->get<Holder>()->starts, 1);
}

}  // namespace

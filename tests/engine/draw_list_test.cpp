// The draw list: what is drawn, in which order, where.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "tests/engine/EngineTestKit.h"

using namespace enginetest;

namespace {

// Builds small scenes and checks the draw list the engine derives from them. The world's pictures
// come first, sorted by layer, then order, then place in the tree; canvas content follows, by
// canvas order and tree order. The tests create objects through a helper that names the picture
// after its object, then reduce the list to names to compare it. Later changes to the scene must
// show in the next list, and each item must carry values already worked out in world space.
eng::SpriteRenderer* sprite(const std::string& name, const std::string& layer, int order,
                            eng::GameObject* parent = nullptr) {
    auto* sr = eng::world().create(name, parent)->add<eng::SpriteRenderer>();
    sr->sprite = name;
    sr->sortingLayer = layer;
    sr->sortingOrder = order;
    return sr;
}

// Text items are represented by their text and all other kinds by their picture, so one list of
// strings can show both in drawing order.
std::vector<std::string> pictures(const eng::DrawList& list) {
    std::vector<std::string> out;
    for (auto& d : list.items) out.push_back(d.kind == eng::DrawKind::Text ? d.text : d.picture);
    return out;
}

TEST(DrawList, WorldByLayerOrderAndTreeOrderThenUiByCanvas) {
    eng::Engine e;
    eng::world().setSortingLayers({"Back", "Default", "Front"});
    eng::GameObject* topCanvas = eng::world().create("TopCanvas");
    // This canvas is created first but has order 5, so its label must come after the panel on the
    // canvas with order 1.
    topCanvas->add<eng::Canvas>()->order = 5;
    auto* label = eng::world().create("Label", topCanvas)->add<eng::Text>();
    label->text = "Coins";
    label->sortingOrder = -100;  // UI ignores sorting order: tree order only
    sprite("front", "Front", 0);
    sprite("default2", "Default", 2);
    eng::GameObject* ui = eng::world().create("Ui");
    ui->add<eng::Canvas>()->order = 1;
    auto* panel = ui->add<eng::Image>();
    panel->sprite = "panel";
    sprite("default1a", "Default", 1);
    // Order 99 does not lift this above the others, because the layer is compared before the order
    // and Back is the first layer in the list.
    sprite("back", "Back", 99);
    sprite("default1b", "Nonexistent", 1);  // sorts as Default, after its tie by tree order
    eng::GameObject* hidden = sprite("hidden", "Front", 5)->gameObject();
    hidden->setActive(false);
    sprite("off", "Front", 5)->setEnabled(false);
    sprite("", "Front", 5);  // no picture: nothing to draw
    sprite("underHidden", "Front", 5, hidden);
    auto& list = e.drawList();
    EXPECT_EQ(pictures(list), (std::vector<std::string>{"back", "default1a", "default1b",
                                                        "default2", "front", "panel", "Coins"}));
    // Index 4 is "front", the last world item, and index 5 is "panel", the first one from a
    // canvas, so these checks pin the border between the two groups.
    EXPECT_FALSE(list.items[4].ui);
    EXPECT_TRUE(list.items[5].ui);
    EXPECT_TRUE(list.items[6].ui);
}

// What a frame gathered is kept only while nothing changes: each change below shows in the
// very next list.
TEST(DrawList, FollowsChangesToOrderCanvasesAndTheTreeFromFrameToFrame) {
    eng::Engine e;
    eng::SpriteRenderer* a = sprite("a", "Default", 0);
    eng::SpriteRenderer* b = sprite("b", "Default", 1);
    eng::GameObject* panel = eng::world().create("Panel");
    eng::Canvas* canvas = panel->add<eng::Canvas>();
    sprite("onPanel", "Default", -5, panel);
    using Names = std::vector<std::string>;
    EXPECT_EQ(pictures(e.drawList()), (Names{"a", "b", "onPanel"}));

    // With a at 2 and b still at 1, b is now drawn first.
    a->sortingOrder = 2;
    EXPECT_EQ(pictures(e.drawList()), (Names{"b", "a", "onPanel"}));
    canvas->setEnabled(false);  // world art again, sorted by its order
    EXPECT_EQ(pictures(e.drawList()), (Names{"onPanel", "b", "a"}));
    EXPECT_FALSE(e.drawList().items[0].ui);
    canvas->setEnabled(true);
    EXPECT_TRUE(e.drawList().items[2].ui);
    b->gameObject()->setActive(false);
    EXPECT_EQ(pictures(e.drawList()), (Names{"a", "onPanel"}));
    b->gameObject()->setActive(true);
    // The new object shares order 1 with b and stands later in the tree, so it is drawn between b
    // and a, whose order is 2.
    sprite("c", "Default", 1);
    EXPECT_EQ(pictures(e.drawList()), (Names{"b", "c", "a", "onPanel"}));
    // Index 10 is past the end, so b becomes the last root and falls behind c in their tie.
    b->gameObject()->setSiblingIndex(10);  // ties on order fall to tree order
    b->sortingOrder = 1;
    EXPECT_EQ(pictures(e.drawList()), (Names{"c", "b", "a", "onPanel"}));
    a->sprite = "renamed";
    eng::destroy(panel);
    // Destroying takes effect in the course of a frame, so one is stepped before the panel's
    // picture is expected to be gone.
    step(e, 1);
    EXPECT_EQ(pictures(e.drawList()), (Names{"c", "b", "renamed"}));
}

TEST(DrawList, ItemsCarryTheWorldTransformAndWhatEachKindNeeds) {
    eng::Engine e;
    eng::GameObject* parent = eng::world().create("Parent");
    parent->localPosition = {1, 1, 0};
    parent->localRotation = 90;
    parent->localScale = {2, 2, 1};
    auto* sr = sprite("bun", "Default", 0, parent);
    sr->gameObject()->localPosition = {1, 0, 0};
    // The negative x scale must turn into a flip and leave the width positive: 0.5 * 1 * 2 = 1.0
    // wide, and 0.25 * 1 * 2 = 0.5 high.
    sr->gameObject()->localScale = {-1, 1, 1};
    sr->size = {0.5f, 0.25f};
    sr->color = {1, 0.5f, 0.25f, 0.75f};
    eng::GameObject* bar = eng::world().create("Bar");
    auto* fill = bar->add<eng::Image>();
    fill->fillMethod = eng::FillMethod::Horizontal;
    // A fill above the full amount is limited in the item, so 1.5 arrives as 1.0.
    fill->fillAmount = 1.5f;
    auto* text = eng::world().create("Label", parent)->add<eng::Text>();
    text->text = "12";
    text->fontSize = 0.5f;
    text->align = eng::TextAlign::Left;

    auto& items = e.drawList().items;
    ASSERT_EQ(items.size(), 3u);
    const eng::DrawItem& bun = items[0];
    EXPECT_EQ(bun.kind, eng::DrawKind::Picture);
    EXPECT_NEAR(bun.x, 1, 1e-5);  // (1,0) scaled by 2 and turned 90 degrees, from (1,1)
    EXPECT_NEAR(bun.y, 3, 1e-5);
    EXPECT_NEAR(bun.rotation, 90, 1e-5);
    EXPECT_NEAR(bun.width, 1.0f, 1e-5);
    EXPECT_NEAR(bun.height, 0.5f, 1e-5);
    EXPECT_TRUE(bun.flipX);
    EXPECT_EQ(bun.color, (eng::Color{1, 0.5f, 0.25f, 0.75f}));
    const eng::DrawItem& barItem = items[2];  // a root after Parent's subtree
    // No sprite was given to this Image, and it is still drawn, as a plain rectangle. A
    // SpriteRenderer without a picture, by contrast, leaves no item at all.
    EXPECT_EQ(barItem.kind, eng::DrawKind::Rect);
    EXPECT_EQ(barItem.fillMethod, eng::FillMethod::Horizontal);
    EXPECT_EQ(barItem.fill, 1.0f);
    const eng::DrawItem& label = items[1];
    EXPECT_EQ(label.kind, eng::DrawKind::Text);
    // The font size is scaled by the parent as well: 0.5 * 2 = 1.0.
    EXPECT_NEAR(label.fontSize, 1.0f, 1e-5);
    EXPECT_EQ(label.align, eng::TextAlign::Left);
}

}  // namespace

// Pointer input: who gets a press, and that drag and release follow the pressed object, one
// finger at a time or two at once.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/Widgets.h"
#include "tests/engine/EngineTestKit.h"

using namespace enginetest;

namespace {

// Feeds presses, moves and releases to the engine and checks which object receives them. A press
// picks its target by a hit test, which prefers canvas content to the world and then what is drawn
// on top. Until that finger lets go, its drags and its release go to the picked object, wherever
// the finger is. Most tests place touch areas in world units, convert the points to screen pixels,
// queue input and run a frame so that it is delivered. The hit test is also called directly where
// just the choice of object matters.
eng::GameObject* touchArea(const std::string& name, eng::Vec3 at, eng::GameObject* parent = nullptr,
                           eng::Vec2 size = {2, 2}) {
    eng::GameObject* o = eng::world().create(name, parent);
    o->setPosition(at);
    o->add<eng::BoxCollider>()->size = size;
    return o;
}

eng::Vec2 screenOf(eng::Engine& e, eng::Vec3 w) {
    return e.camera().worldToScreen(w);
}

TEST(Input, PressDragAndReleaseReachThePressedObjectWhereverTheReleaseIs) {
    eng::Engine e;
    std::vector<std::string> log;
    addProbe(touchArea("A", {-4, 0, 0}), log);
    addProbe(touchArea("B", {4, 0, 0}), log);
    eng::Vec2 a = screenOf(e, {-4, 0, 0}), b = screenOf(e, {4, 0.5f, 0});
    e.input().press(a.x, a.y);
    e.frame(kFrame);
    EXPECT_TRUE(e.input().pointerHeld());
    EXPECT_EQ(e.input().pressedObjects(), std::vector<eng::GameObject*>{eng::world().find("A")});
    e.input().move(0, 0);  // over nothing
    // Two moves in one frame are delivered as two drags, not merged into the last one. Both reach
    // A, although the second ends over B.
    e.input().move(b.x, b.y);
    e.frame(kFrame);
    e.input().release(b.x, b.y);
    e.frame(kFrame);
    EXPECT_EQ(only(log, {"Down", "Drag", "Up"}),
              (std::vector<std::string>{"A:Down", "A:Drag", "A:Drag", "A:Up"}));
    auto* probe = eng::world().find("A")->get<Probe>();
    // The release reports where the finger was lifted, not where the press began or where the
    // pressed object is.
    EXPECT_NEAR(probe->lastUp.world.x, 4, 1e-4);
    EXPECT_NEAR(probe->lastUp.world.y, 0.5f, 1e-4);
    // Moves after the release, or a release without a press, reach nobody.
    e.input().move(a.x, a.y);
    e.input().release(a.x, a.y);
    e.frame(kFrame);
    // The count is still the four entries from before, so the stray move and release added
    // nothing.
    EXPECT_EQ(only(log, {"Down", "Drag", "Up"}).size(), 4u);
}

// The top object is switched off in some way; the one beneath must get the press instead.
TEST(Input, ASwitchedOffAreaGetsNothing) {
    struct Case {
        const char* name;
        std::function<void(eng::GameObject* top)> switchOff;
    };
    const Case cases[] = {
        {"collider disabled",
         [](eng::GameObject* t) { t->get<eng::BoxCollider>()->setEnabled(false); }},
        {"object inactive", [](eng::GameObject* t) { t->setActive(false); }},
        {"parent inactive", [](eng::GameObject* t) { t->parent()->setActive(false); }},
        {"object being destroyed", [](eng::GameObject* t) { eng::destroy(t); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Engine e;
        std::vector<std::string> log;
        addProbe(touchArea("Under", {0, 0, 0}), log);
        eng::GameObject* holder = eng::world().create("Holder");
        eng::GameObject* top = touchArea("Top", {0, 0, 0}, holder);
        // Order 5 puts Top clearly above Under, so the press can reach Under just because of the
        // way Top is switched off.
        top->add<eng::SpriteRenderer>()->sortingOrder = 5;
        addProbe(top, log);
        // No frame runs between this and the press. An object with a destroy requested still
        // exists at that point, yet it must already be passed over.
        c.switchOff(top);
        eng::Vec2 s = screenOf(e, {0.5f, 0.5f, 0});
        e.input().press(s.x, s.y);
        e.input().release(s.x, s.y);
        e.frame(kFrame);
        EXPECT_EQ(only(log, {"Down", "Up"}), (std::vector<std::string>{"Under:Down", "Under:Up"}));
    }
}

TEST(Input, ADisabledComponentOnTheHitObjectIsNotTold) {
    eng::Engine e;
    std::vector<std::string> log;
    eng::GameObject* o = touchArea("O", {0, 0, 0});
    addProbe(o, log, "on");
    // Both probes are on one object, and a press is offered to its components one by one, so being
    // disabled silences this one without hiding the other.
    addProbe(o, log, "off")->setEnabled(false);
    tapWorld(e, {0, 0, 0});
    EXPECT_EQ(only(log, {"Down", "Up"}), (std::vector<std::string>{"on:Down", "on:Up"}));
}

TEST(Input, UiIsHitBeforeTheWorldAndHigherCanvasesFirst) {
    eng::Engine e;
    std::vector<std::string> log;
    eng::world().setSortingLayers({"Default", "Front"});
    eng::GameObject* lowCanvas = eng::world().create("LowCanvas");
    lowCanvas->add<eng::Canvas>()->order = 1;
    addProbe(touchArea("LowUi", {0, 0, 0}, lowCanvas), log);
    eng::GameObject* highCanvas = eng::world().create("HighCanvas");
    highCanvas->add<eng::Canvas>()->order = 2;
    eng::GameObject* highUi = touchArea("HighUi", {0, 0, 0}, highCanvas, {1, 1});
    addProbe(highUi, log);
    // A world object created last, on the top layer with a huge order, still loses to UI.
    eng::GameObject* world = touchArea("World", {0, 0, 0}, nullptr, {6, 6});
    auto* sprite = world->add<eng::SpriteRenderer>();
    sprite->sortingLayer = "Front";
    sprite->sortingOrder = 1000;
    addProbe(world, log);

    tapWorld(e, {0, 0, 0});     // all three
    // The high area reaches 0.5 from its middle and the low one 1, so 0.8 misses the first and
    // lands on the second. The 2.5 below is outside both but within the 3 units of the world
    // object.
    tapWorld(e, {0.8f, 0, 0});  // outside the small high UI area
    tapWorld(e, {2.5f, 0, 0});  // world only
    EXPECT_EQ(only(log, {"Down", "Up"}),
              (std::vector<std::string>{"HighUi:Down", "HighUi:Up", "LowUi:Down", "LowUi:Up",
                                        "World:Down", "World:Up"}));
}

TEST(Input, AmongWorldObjectsTheHigherSortingLayerThenOrderWins) {
    struct Side {
        const char* layer;
        int order;
        // A touch object without a picture of its own takes its place in the order from a picture
        // below it, so what is seen on top is also what is touched.
        bool onChild;  // the picture sits on the first child instead of the touch object
    };
    struct Case {
        Side first, second;
        const char* winner;
    };
    // Layers decide first, so Front with 0 beats Default with 9 and Back with 50 loses to an
    // unknown layer with 0. The order number counts within one layer, where 3 beats 2, and equal
    // numbers leave the choice to the tree.
    const Case cases[] = {
        {{"Front", 0, false}, {"Default", 9, false}, "First"},
        {{"Default", 3, false}, {"Default", 2, false}, "First"},
        {{"Default", 2, false}, {"Default", 3, false}, "Second"},
        {{"Back", 50, false}, {"Unknown", 0, false}, "Second"},  // unknown names sort as Default
        {{"Default", 1, true}, {"Default", 0, false}, "First"},
        {{"Default", 0, false}, {"Default", 0, false}, "Second"},  // a tie: the later one is on top
        {{"Front", 0, false}, {"Back", 0, true}, "First"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first.layer << "/" << c.first.order << " vs "
                                        << c.second.layer << "/" << c.second.order);
        eng::Engine e;
        eng::world().setSortingLayers({"Back", "Default", "Front"});
        for (auto [name, side] : {std::pair{"First", c.first}, std::pair{"Second", c.second}}) {
            eng::GameObject* o = touchArea(name, {0, 0, 0});
            eng::GameObject* pictured = side.onChild ? eng::world().create("Pic", o) : o;
            auto* sr = pictured->add<eng::SpriteRenderer>();
            sr->sortingLayer = side.layer;
            sr->sortingOrder = side.order;
        }
        eng::Vec2 s = screenOf(e, {0, 0, 0});
        // Calls the hit test on its own, so no frame, press or component hook is involved in the
        // result.
        EXPECT_EQ(eng::Input::hitTest(eng::world(), e.camera(), s.x, s.y),
                  eng::world().find(c.winner));
    }
}

TEST(Input, AButtonClicksOnlyWhenReleasedOverItself) {
    eng::Engine e;
    eng::GameObject* o = touchArea("Button", {0, 0, 0});
    // A scale other than 1 shows whether the button returns to the scale it had, and not to a
    // fixed one, after its pressed-in look.
    o->localScale = {2, 2, 1};
    auto* button = o->add<eng::Button>();
    int clicks = 0;
    button->onClick = [&] { ++clicks; };
    tapWorld(e, {0.5f, 0.5f, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(o->localScale, (eng::Vec3{2, 2, 1}));  // pressed-in look undone

    // The area is 2 units wide by default and scaled by 2, so it ends at 2 and the point at 5 is
    // well outside.
    eng::Vec2 on = screenOf(e, {0, 0, 0}), off = screenOf(e, {5, 0, 0});
    e.input().press(on.x, on.y);
    e.frame(kFrame);
    // While held, the button is smaller than its own scale of 2. Letting go elsewhere must undo
    // this too, even though no click follows.
    EXPECT_LT(o->localScale.x, 2.0f);
    e.input().release(off.x, off.y);
    e.frame(kFrame);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(o->localScale, (eng::Vec3{2, 2, 1}));

    button->interactable = false;
    tapWorld(e, {0, 0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST(Input, TheBackKeyIsSeenForOneFrame) {
    eng::Engine e;
    // The key is reported before a frame runs, stays visible after that frame for code to read,
    // and is cleared by the next one.
    e.input().back();
    e.frame(kFrame);
    EXPECT_TRUE(e.input().backPressedThisFrame());
    e.frame(kFrame);
    EXPECT_FALSE(e.input().backPressedThisFrame());
}

TEST(Input, ScreenAndWorldPointsConvertBothWays) {
    eng::Engine e;
    struct Case {
        eng::Vec2 screen;
        eng::Vec3 world;
    };
    // The default view is 1200 by 800 pixels for 15 by 10 units, which is 80 pixels a unit, with
    // the origin in the middle and screen y pointing down. Pixel (680, 320) is 80 right of the
    // middle and 80 above it, so it converts to (1, 1).
    for (const Case& c : {Case{{600, 400}, {0, 0, 0}}, Case{{0, 0}, {-7.5f, 5, 0}},
                          Case{{1200, 800}, {7.5f, -5, 0}}, Case{{680, 320}, {1, 1, 0}}}) {
        eng::Vec3 w = e.camera().screenToWorld(c.screen.x, c.screen.y);
        EXPECT_NEAR(w.x, c.world.x, 1e-4);
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
        eng::Vec2 s = e.camera().worldToScreen(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3);
    }
}

// Two thumbs: each finger presses, drags and lets go of its own object, in any interleaving.
TEST(Input, TwoFingersHoldAndTapTwoObjectsAtOnce) {
    eng::Engine e;
    std::vector<std::string> log;
    addProbe(touchArea("Bread", {-4, 0, 0}), log);
    addProbe(touchArea("Patty", {4, 0, 0}), log);
    eng::Vec2 bread = screenOf(e, {-4, 0, 0}), patty = screenOf(e, {4, 0, 0});
    // The last argument tells the fingers apart, and later moves and releases must use the same
    // number as the press they belong to.
    e.input().press(bread.x, bread.y, 1);
    e.frame(kFrame);
    e.input().press(patty.x, patty.y, 2);
    e.frame(kFrame);
    EXPECT_EQ(
        e.input().pressedObjects(),
        (std::vector<eng::GameObject*>{eng::world().find("Bread"), eng::world().find("Patty")}));
    // Finger 2 lets go while finger 1 is still down. The release is queued before the move, and
    // the log keeps that order: Patty:Up, then Bread:Drag.
    e.input().release(patty.x, patty.y, 2);
    e.input().move(bread.x + 30, bread.y, 1);
    e.frame(kFrame);
    // The pointer counts as held as long as one finger is down, so lifting finger 2 does not end
    // it.
    EXPECT_TRUE(e.input().pointerHeld());
    e.input().release(bread.x + 30, bread.y, 1);
    e.frame(kFrame);
    EXPECT_FALSE(e.input().pointerHeld());
    EXPECT_EQ(only(log, {"Down", "Drag", "Up"}),
              (std::vector<std::string>{"Bread:Down", "Patty:Down", "Patty:Up", "Bread:Drag",
                                        "Bread:Up"}));

    // A second finger on an object the first one holds gets nothing, and takes nothing away.
    log.clear();
    e.input().press(bread.x, bread.y, 1);
    // The first finger keeps the object. This press is not passed on, and because it took hold of
    // nothing, the move and release of finger 2 also go nowhere.
    e.input().press(bread.x, bread.y, 2);
    e.input().move(bread.x, bread.y + 20, 2);
    e.input().release(bread.x, bread.y + 20, 2);
    e.frame(kFrame);
    EXPECT_EQ(e.input().pressedObjects(),
              std::vector<eng::GameObject*>{eng::world().find("Bread")});
    e.input().release(bread.x, bread.y, 1);
    e.frame(kFrame);
    EXPECT_EQ(only(log, {"Down", "Drag", "Up"}),
              (std::vector<std::string>{"Bread:Down", "Bread:Up"}));
}

// On a phone's view (585 x 390 CSS pixels: 39 a world unit) an area smaller than a fingertip
// answers within kLeastTouchPx around its middle; the nearest area wins where such margins meet,
// and none reaches through an area the finger is squarely on.
TEST(Input, ASmallAreaAnswersAFingertipAroundItselfAndTheNearestWins) {
    eng::Engine e;
    e.camera().setScreenSize(585, 390);
    // One pixel in world units, so that the cases can state distances in pixels. The screen size
    // has to be set before points are converted, since the conversion depends on it.
    const float px = 1.0f / 39;
    eng::GameObject* dot = touchArea("Dot", {-5, 3, 0}, nullptr, {0.4f, 0.4f});
    touchArea("Big", {-5, -2, 0}, nullptr, {2, 2});
    // Left ends at -0.2 and Right begins at 0.2, so points between them lie on neither and are
    // reached through the margins.
    eng::GameObject* left = touchArea("Left", {-0.5f, 3, 0}, nullptr, {0.6f, 0.6f});
    eng::GameObject* right = touchArea("Right", {0.5f, 3, 0}, nullptr, {0.6f, 0.6f});
    eng::GameObject* canvas = eng::world().create("Canvas");
    canvas->add<eng::Canvas>();
    eng::GameObject* panel = touchArea("Panel", {4, 0, 0}, canvas, {6, 6});
    // Its edge is at 6.25, and the case at 6.5 lies 19.5 pixels from its middle, on the panel but
    // within the margin. The small area wins there because it is on the same canvas and above the
    // panel.
    eng::GameObject* close = touchArea("Close", {6, 2, 0}, canvas, {0.5f, 0.5f});
    touchArea("UnderPanel", {3, 0, 0}, nullptr, {0.4f, 0.4f});
    struct Case {
        const char* what;
        eng::Vec3 at;
        eng::GameObject* expected;
    };
    // Dot reaches just 7.8 pixels from its middle, so 21 pixels is a hit by margin and 23 is
    // beyond it. At -0.05 the middles of Left and Right are 17.55 and 21.45 pixels away, so both
    // could answer and the nearer one does. Big is already larger than a fingertip and gets no
    // margin, so 3 pixels outside it hits nothing.
    const Case cases[] = {
        {"a dot, 21 px right of its middle", {-5 + 21 * px, 3, 0}, dot},
        {"a dot, 21 px below its middle", {-5, 3 - 21 * px, 0}, dot},
        {"a dot, 23 px right of its middle", {-5 + 23 * px, 3, 0}, nullptr},
        {"a large area keeps its own edge", {-5 + 1 + 3 * px, -2, 0}, nullptr},
        {"between two neighbours, nearer the left one", {-0.05f, 3, 0}, left},
        {"between two neighbours, nearer the right one", {0.05f, 3, 0}, right},
        {"beside a small close button on its panel", {6 + 0.5f, 2, 0}, close},
        {"further out on the panel", {6 - 1, 2 - 1, 0}, panel},
        {"a small world area under the panel", {3, 0, 0}, panel},
    };
    for (const Case& c : cases) {
        eng::Vec2 s = screenOf(e, c.at);
        EXPECT_EQ(eng::Input::hitTest(eng::world(), e.camera(), s.x, s.y), c.expected) << c.what;
    }

    // A press in the margin reaches the object, as a press on it does.
    std::vector<std::string> log;
    addProbe(dot, log);
    // At 20 pixels along each axis the point is about 28 pixels from the middle and still hits,
    // although 23 pixels along one axis does not. The margin is therefore measured on each axis
    // separately, as a square and not a circle.
    tapWorld(e, {-5 + 20 * px, 3 + 20 * px, 0});
    EXPECT_EQ(only(log, {"Down", "Up"}), (std::vector<std::string>{"Dot:Down", "Dot:Up"}));
}

}  // namespace

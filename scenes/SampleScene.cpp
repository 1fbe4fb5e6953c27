/*
 * Registers a demo scene and builds it in two passes, first the world and then the UI. The world
 * pass lays a backdrop and floor, places figures whose look depends on which pictures exist, and
 * sets a coin bobbing on an endless tween. The UI pass hangs its texts and a button under one
 * canvas, and the button's click handler writes a running tap count back into one of those texts.
 * That handler is the only link between objects after the build.
 */
#include "scenes/SampleScene.h"

#include <string>

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/Widgets.h"

namespace game {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

// The art may still be on its way: a missing picture shows as a tinted block of its size.
void addPicture(GameObject* obj, const std::string& picture, Vec2 size, Color standIn, int order) {
    // The choice is made once, at build time: a block stays a block until the scene is built
    // again.
    if (eng::engine().resources().pictureExists(picture)) {
        auto* sprite = obj->add<eng::SpriteRenderer>();
        sprite->sprite = picture;
        sprite->size = size;
        sprite->sortingOrder = order;
    } else {
        auto* block = obj->add<eng::Image>();
        block->color = standIn;
        block->size = size;
        block->sortingOrder = order;
    }
}

GameObject* addText(eng::World& w, const std::string& name, GameObject* parent,
                    const std::string& text, Vec3 at, float size) {
    GameObject* obj = w.create(name, parent);
    obj->localPosition = at;
    auto* t = obj->add<eng::Text>();
    t->text = text;
    t->fontSize = size;
    // The box's height follows the font: the title at 0.7 gets 6 by 1.4 units.
    t->size = {6, size * 2};
    return obj;
}

void buildWorld(eng::World& w) {
    GameObject* background = w.create("Background");
    auto* back = background->add<eng::Image>();
    back->color = {0.55f, 0.78f, 0.86f, 1};
    back->size = {eng::kViewWidth, eng::kViewHeight};
    // Backdrop orders stay negative because the figures count up from 0.
    back->sortingOrder = -100;

    GameObject* floor = w.create("Floor", background);
    floor->localPosition = {0, -3.5f, 0};
    auto* floorRect = floor->add<eng::Image>();
    floorRect->color = {0.93f, 0.76f, 0.52f, 1};
    floorRect->size = {eng::kViewWidth, 3};
    floorRect->sortingOrder = -90;

    const struct {
        const char* name;
        const char* picture;
        Vec3 at;
        Vec2 size;
        Color standIn;
    } figures[] = {
        {"Customer", "customer_1", {-4.5f, -0.4f, 0}, {2.2f, 2.6f}, {0.9f, 0.6f, 0.5f, 1}},
        {"Customer2", "customer_3", {-1.5f, -0.4f, 0}, {2.2f, 2.6f}, {0.6f, 0.7f, 0.9f, 1}},
        {"Counter", "counter", {0, -3.2f, 0}, {15, 1.3f}, {0.8f, 0.45f, 0.3f, 1}},
        {"Patty", "BPatty", {1.5f, -2.1f, 0}, {1.3f, 1.2f}, {0.55f, 0.3f, 0.15f, 1}},
    };
    // Drawing order follows the table: Counter gets 2 and Patty 3, so the patty lies over the
    // counter's top edge. Moving a row changes what covers what.
    int order = 0;
    for (const auto& f : figures) {
        GameObject* obj = w.create(f.name);
        obj->localPosition = f.at;
        addPicture(obj, f.picture, f.size, f.standIn, order++);
    }

    GameObject* coin = w.create("Coin");
    coin->localPosition = {4.5f, -1.0f, 0};
    addPicture(coin, "coin", {0.9f, 0.9f}, {1, 0.8f, 0.2f, 1}, 10);
    eng::tweens()
        .localMove(coin, {4.5f, 1.5f, 0}, 0.7f)
        .setEase(eng::Ease::OutQuad)
        .setLoops(-1, eng::LoopType::Yoyo);
}

void buildUi(eng::World& w) {
    GameObject* canvas = w.create("Canvas");
    canvas->add<eng::Canvas>();
    addText(w, "Title", canvas, "Counter Rush", {0, 4.2f, 0}, 0.7f);
    GameObject* counter = addText(w, "Counter", canvas, "Taps: 0", {0, 3.2f, 0}, 0.45f);

    GameObject* button = w.create("Button", canvas);
    button->localPosition = {0, 1.9f, 0};
    auto* face = button->add<eng::Image>();
    face->color = {0.35f, 0.72f, 0.3f, 1};
    face->size = {3.2f, 1.1f};
    button->add<eng::BoxCollider>()->size = face->size;
    addText(w, "Label", button, "Tap me", {}, 0.4f);

    // The text is held through a Ref, so a click after it is gone does nothing and leaves the
    // count alone. The count lives in the closure, hence mutable; the first click shows "Taps: 1".
    button->add<eng::Button>()->onClick = [text = eng::Ref<eng::Text>(counter->get<eng::Text>()),
                                           clicks = 0]() mutable {
        if (eng::Text* t = text.alive()) t->text = "Taps: " + std::to_string(++clicks);
    };
}

}  // namespace

void registerSampleScene(eng::World& world) {
    // The builder captures nothing, so each run makes fresh objects and a count from 0.
    world.registerScene(kSampleSceneName, [](eng::World& w) {
        buildWorld(w);
        buildUi(w);
    });
}

}  // namespace game

/*
 * Puts together the objects that scene builders reuse: world and canvas pictures, texts, buttons,
 * full-view shades and particle bursts. The helpers add engine components to a GameObject and fill
 * in their fields; those that return something hand back the object or component for further
 * changes. Texts, buttons and bursts start from `object`, which creates a child and places it, and
 * a button then gets its picture, touch area, sound, click action and label in turn. No state is
 * kept between calls.
 */
#include "scenes/SceneKit.h"

#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/TapGuard.h"
#include "engine/Widgets.h"
#include "screens/OpenPanel.h"

namespace game::kit {

namespace {
constexpr eng::Color kStandIn{0.85f, 0.7f, 0.55f, 1};
}

eng::SpriteRenderer* sprite(eng::GameObject* obj, const std::string& picture, eng::Vec2 size,
                            const std::string& layer, int order) {
    auto* s = obj->add<eng::SpriteRenderer>();
    s->size = size;
    s->sortingLayer = layer;
    s->sortingOrder = order;
    if (picture.empty() || eng::engine().resources().pictureExists(picture))
        s->sprite = picture;
    else
        s->color = kStandIn;
    return s;
}

eng::Image* image(eng::GameObject* obj, const std::string& picture, eng::Vec2 size, int order) {
    auto* i = obj->add<eng::Image>();
    i->size = size;
    i->sortingOrder = order;
    // No exception for an empty name here, unlike in `sprite`: it is tinted unless the resources
    // know it.
    if (eng::engine().resources().pictureExists(picture))
        i->sprite = picture;
    else
        i->color = kStandIn;
    return i;
}

eng::GameObject* object(eng::World& w, const std::string& name, eng::GameObject* parent,
                        eng::Vec3 at) {
    eng::GameObject* o = w.create(name, parent);
    o->localPosition = at;
    return o;
}

eng::Text* text(eng::World& w, const std::string& name, eng::GameObject* parent, eng::Vec3 at,
                const std::string& content, float fontSize, eng::Color color, eng::Vec2 box) {
    auto* t = object(w, name, parent, at)->add<eng::Text>();
    t->text = content;
    t->fontSize = fontSize;
    t->color = color;
    t->size = box;
    // Above a button's picture, which `button` puts at 5, so a label is not hidden by it.
    t->sortingOrder = 10;
    return t;
}

eng::GameObject* button(eng::World& w, const std::string& name, eng::GameObject* parent,
                        eng::Vec3 at, const std::string& picture, eng::Vec2 size,
                        const std::string& label, std::function<void()> onClick) {
    eng::GameObject* b = object(w, name, parent, at);
    image(b, picture, size, 5);
    b->add<eng::BoxCollider>()->size = size;
    // A one-shot, so the click is heard out even when the button's panel closes or the scene
    // changes with it.
    auto* sound = b->add<eng::AudioSource>();
    sound->clip = "click";
    // The sound is held through a Ref and checked on each click, since it may be gone by then. It
    // plays before the action, which may close the panel. The clip is read at click time, so
    // changing it after the button is built still takes effect.
    b->add<eng::Button>()->onClick = [click = eng::Ref<eng::AudioSource>(sound),
                                      action = std::move(onClick)] {
        if (eng::AudioSource* s = click.alive()) s->playOneShot(s->clip);
        if (action) action();
    };
    if (!label.empty()) text(w, "Label", b, {0, 0.04f, 0}, label, 0.34f, kWhite, size);
    return b;
}

eng::Image* cover(eng::GameObject* obj, eng::Color shade) {
    // One unit more than the view each way leaves half a unit spare on every side when centred.
    constexpr eng::Vec2 kBeyondTheView{eng::kViewWidth + 1, eng::kViewHeight + 1};
    auto* image = obj->add<eng::Image>();
    image->size = kBeyondTheView;
    image->color = shade;
    // The picture alone would only darken the view; this collider is what catches the touches.
    obj->add<eng::BoxCollider>()->size = kBeyondTheView;
    return image;
}

void backAnswers(eng::GameObject* panel, std::function<void()> onBack) {
    panel->add<OpenPanel>()->onBack = std::move(onBack);
}

void holdOffTaps(eng::GameObject* panel) {
    panel->add<eng::TapGuard>();
}

eng::GameObject* rewardBurst(eng::World& w, const std::string& name, eng::GameObject* parent,
                             eng::Vec3 at, const std::string& picture) {
    eng::GameObject* o = object(w, name, parent, at);
    auto* p = o->add<eng::ParticleBurst>();
    p->picture = picture;
    p->count = 16;
    p->speed = 4.5f;
    p->lifetime = 1.2f;
    p->startSize = 0.55f;
    p->endSize = 0.2f;
    p->sortingOrder = 60;
    o->setActive(false);
    return o;
}

}  // namespace game::kit

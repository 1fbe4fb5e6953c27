#include "engine/Widgets.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/ScrollView.h"

namespace eng {

void Button::OnPointerDown(const PointerEvent& e) {
    scroll_ = ScrollView::enclosing(gameObject()->parent());
    if (ScrollView* s = scroll_.get()) s->beginDrag(e.world);
    if (!interactable) return;
    down_ = true;
    // Saved at each press and put back by popOut(), which discards scale changes made in between.
    restScale_ = gameObject()->localScale;
    gameObject()->localScale = restScale_ * 0.94f;  // a small press-in so every button feels alive
}

void Button::OnDrag(const PointerEvent& e) {
    ScrollView* s = scroll_.alive();
    // dragTo() comes before the down_ test so that scrolling goes on after the press has been
    // dropped.
    if (s && s->dragTo(e.world) && down_) popOut();  // the press became a scroll: no click
}

void Button::OnPointerUp(const PointerEvent& e) {
    if (ScrollView* s = scroll_.alive()) s->endDrag();
    scroll_.reset();
    if (!down_) return;
    // Restores the scale before the click, so onClick finds the button at its resting size.
    popOut();
    Engine& en = engine();
    if (Input::hitTest(en.world(), en.camera(), e.screen.x, e.screen.y) == gameObject()) click();
}

void Button::popOut() {
    down_ = false;
    gameObject()->localScale = restScale_;
}

void Animator::play(const std::string& name) {
    state = name;
    stateTime = 0;
    show();
}

void Animator::Update(float dt) {
    if (state.empty()) return;
    stateTime += dt;
    show();
}

void Animator::show() {
    auto it = clips.find(state);
    if (it == clips.end() || it->second.frames.empty()) return;
    const Clip& clip = it->second;
    auto n = static_cast<long>(clip.frames.size());
    long frame = static_cast<long>(stateTime * clip.fps);
    // At 8 fps with 4 frames, a stateTime of 0.7 gives frame 5: a loop shows 1, a one-shot holds
    // 3.
    frame = clip.loop ? frame % n : std::min(frame, n - 1);
    const std::string& pic = clip.frames[static_cast<size_t>(frame)];
    if (auto* sr = gameObject()->get<SpriteRenderer>())
        sr->sprite = pic;
    else if (auto* im = gameObject()->get<Image>())
        im->sprite = pic;
}

void ParticleBurst::play() {
    Random& rnd = engine().random();
    Vec3 origin = gameObject()->position();
    for (int i = 0; i < count; ++i) {
        float a = rnd.range(0.0f, 6.2831853f);
        float v = speed * rnd.range(0.5f, 1.0f);
        particles_.push_back({origin,
                              {std::cos(a) * v, std::sin(a) * v + speed * 0.5f, 0},
                              0,
                              rnd.range(-180.0f, 180.0f)});
    }
}

void ParticleBurst::Update(float dt) {
    for (auto& p : particles_) {
        p.age += dt;
        p.vel.y += gravity * dt;
        p.pos = p.pos + p.vel * dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
}

void ParticleBurst::describeParticle(size_t i, DrawItem& d) const {
    const Particle& p = particles_[i];
    // A lifetime of 0 counts as fully aged, avoiding a division by zero. Spin is the whole turn
    // over a life, not a rate.
    float t = lifetime > 0 ? p.age / lifetime : 1;
    d.kind = picture.empty() ? DrawKind::Rect : DrawKind::Picture;
    d.picture = picture;
    d.x = p.pos.x, d.y = p.pos.y;
    d.width = d.height = lerp(startSize, endSize, t);
    d.rotation = p.spin * t;
    d.color = color;
    d.color.a *= 1 - t * t;
}

void CanvasLift::OnEnable() {
    Canvas* c = canvas.get();
    if (!c || lifted_) return;
    restOrder_ = c->order;
    c->order = order;
    lifted_ = true;
}

void CanvasLift::OnDisable() {
    Canvas* c = canvas.get();
    if (c && lifted_) c->order = restOrder_;
    lifted_ = false;
}

}  // namespace eng

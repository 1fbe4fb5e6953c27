/*
 * Shows a word that grows from 0.6 to full size while it rises, fades at the end and then destroys
 * its own object. Callers must not use the returned pointer after kPopSeconds.
 */
#include "screens/FeedbackPop.h"

#include <algorithm>

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/Tween.h"
#include "progress/Comfort.h"

namespace feedback {
namespace {
constexpr float kGrowSeconds = 0.2f;
constexpr float kFadeSeconds = 0.4f;
constexpr float kRise = 0.5f;
constexpr int kPopOrder = 60;
constexpr eng::Vec2 kPopBox{3, 0.7f};  // room for one short word at its full size
}  // namespace

eng::GameObject* pop(eng::GameObject* parent, eng::Vec3 at, const std::string& word,
                     eng::Color color, float fontSize) {
    eng::GameObject* o = eng::world().create("Pop", parent);
    if (!parent) {
        // Keeps the whole box in view by stopping its centre 1.5 short of either side. With a
        // parent the position is local, so this limit would not fit.
        const float reach = eng::kViewWidth / 2 - kPopBox.x / 2;
        at.x = std::clamp(at.x, -reach, reach);
    }
    o->localPosition = at;
    o->localScale = {0.6f, 0.6f, 1};
    auto* text = o->add<eng::Text>();
    text->text = word;
    text->fontSize = fontSize;
    text->color = color;
    text->size = kPopBox;
    text->sortingLayer = "Effects";
    text->sortingOrder = kPopOrder;
    auto& t = eng::tweens();
    t.scale(o, {1, 1, 1}, kGrowSeconds).setEase(comfort::pop(eng::Ease::OutBack));
    t.localMove(o, {at.x, at.y + kRise, at.z}, kPopSeconds).setEase(eng::Ease::OutQuad);
    // The delay makes the fade end exactly when the object is destroyed; kPopSeconds must not be
    // shorter than the fade.
    t.fade(text, 0, kFadeSeconds).setDelay(kPopSeconds - kFadeSeconds);
    eng::Ref<eng::GameObject> self(o);
    eng::after(text, kPopSeconds, [self] {
        if (eng::GameObject* p = self.alive()) eng::destroy(p);
    });
    return o;
}

}  // namespace feedback

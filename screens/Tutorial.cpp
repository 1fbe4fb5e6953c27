/*
 * Looks up a tutorial identifier, works out from stored progress flags which step is due, and
 * shows it with a hand pointer, a text card or both. PlayTutOfIds drives this: pointAt places the
 * hand, textAt moves the panel to the item and has placeCard find a free spot for the card, then
 * showText fades the words in. Hand, panel and text are single shared objects, so a new step first
 * kills the tweens the last one left on whatever it reuses. Scene references are checked before
 * use, and a missing one skips its part of the display.
 */
#include "screens/Tutorial.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "catalogue/Restaurants.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "progress/Preferences.h"
#include "screens/TutorialSteps.h"

eng::Ref<Tutorial> Tutorial::instance;

void Tutorial::Awake() {
    instance = this;
    // Nothing shows until a step asks for it, whatever the scene left visible.
    stopPointer();
    InstantTextOff();
}

// Clears the shared reference only while it still names this object. If another tutorial has
// registered itself in Awake meanwhile, its registration has to survive this one's destruction.
void Tutorial::OnDestroy() {
    if (instance == this) instance.reset();
}

// Each call shows at most one step. For T1_A1 with all flags 0, the first call sets bBreadtut to 1
// and points at item 0. The second finds that flag set, raises it to 2, sets bPattytutTap to 1 and
// points at item 1. After the fourth call every flag is non-zero, so a fifth returns without
// touching the display.
void Tutorial::PlayTutOfIds(const std::string& Id) {
    const TutorialSteps::Entry* entry = TutorialSteps::find(Id);
    if (!entry) return;
    const auto& steps = entry->steps;

    if (entry->kind == TutorialSteps::Kind::Guided) {
        // The first step not yet shown is the next one; showing it finishes the one before.
        size_t next = 0;
        while (next < steps.size() && Preferences::getInt(steps[next].flag) != 0) ++next;
        // The last step has no successor to raise its flag, so it stays at 1 as far as this method
        // goes. Any value but 0 counts as shown.
        if (next == steps.size()) return;
        if (next > 0) Preferences::setInt(steps[next - 1].flag, 2);
        const TutorialSteps::Step& step = steps[next];
        Preferences::setInt(step.flag, 1);
        // The hand goes first because placeCard keeps the card off the hand's picture, and counts
        // the hand only where it stands and while it is active.
        pointAt(step.item);
        textAt(step.item, TutorialSteps::itemsInView(*entry, next));
        InstantTextShow(step.text);
        if (step.opens) openItem(step.item);
        return;
    }

    // Hints and notices use only their first step, so their table rows must hold at least one.
    const TutorialSteps::Step& step = steps.front();
    if (Preferences::getInt(step.flag) != 0) return;
    Preferences::setInt(step.flag, 1);
    if (entry->kind == TutorialSteps::Kind::Hint) {
        pointAt(step.item);
        textAt(step.item, TutorialSteps::itemsInView(*entry, 0));
        InstantTextShow(step.text);
    } else {
        // A notice does not move the hand. If an earlier step left it showing, it stays up and the
        // card avoids it.
        textAt(step.item, TutorialSteps::itemsInView(*entry, 0));
        InstantTextShowOff(step.text);
    }
}

void Tutorial::OffTutorial() {
    stopPointer();
    InstantTextOff();
}

void Tutorial::ShowTap(eng::GameObject* pos) {
    HandPointer* hand = pointer.alive();
    if (!hand || !pos) return;
    eng::GameObject* obj = hand->gameObject();
    eng::tweens().kill(obj);  // a running slide would carry the pointer away from the item
    hand->PlayTap();
    obj->setActive(true);
    // The lift comes from the restaurant whose kitchen is the active scene. A scene that belongs
    // to no restaurant gets kTapLift.
    const catalogue::Restaurant* here =
        catalogue::restaurantOfKitchen(eng::world().activeSceneName());
    float lift = here ? here->tutorialTapLift : kTapLift;
    eng::Vec3 at = pos->position();
    obj->setPosition({at.x, at.y + lift, 0});
}

// Both positions are read once, at the call, so the slide does not follow an object that moves
// later. It loops without end until stopPointer or another ShowTap or ShowDrag kills it.
void Tutorial::ShowDrag(eng::GameObject* from, eng::GameObject* to) {
    HandPointer* hand = pointer.alive();
    if (!hand || !from || !to) return;
    eng::GameObject* obj = hand->gameObject();
    // The tap animation ends before the slide begins, so the two do not run on the hand together.
    hand->StopTap();
    eng::tweens().kill(obj);
    obj->setActive(true);
    eng::Vec3 start = from->position();
    eng::Vec3 end = to->position();
    obj->setPosition({start.x, start.y, 0});
    eng::tweens()
        .move(obj, {end.x, end.y, 0}, kDragSeconds)
        .setEase(eng::Ease::Linear)
        .setLoops(-1, eng::LoopType::Restart);
}

void Tutorial::InstantTextShow(const std::string& text) {
    showText(text, 0, false);
}

void Tutorial::InstantTextShowOff(const std::string& text) {
    showText(text, 1, true);
}

void Tutorial::InstantTextOff() {
    // A fade still running belongs to the text being hidden; its end must not hide a later one.
    if (eng::Text* t = textShow.alive()) {
        eng::tweens().kill(t);
        t->gameObject()->setActive(false);
    }
    if (eng::GameObject* panel = textTutObj.alive()) panel->setActive(false);
}

// The picture index picks from textTutPng; if the list is too short the panel keeps the picture it
// had. Panel and text are handled separately, so a missing panel does not stop the text.
void Tutorial::showText(const std::string& text, size_t picture, bool closesItself) {
    if (eng::GameObject* panel = textTutObj.alive()) {
        auto images = panel->getInChildren<eng::Image>(true);
        if (!images.empty() && picture < textTutPng.size())
            images.front()->sprite = textTutPng[picture];
        panel->setActive(true);
    }
    eng::Text* t = textShow.alive();
    if (!t) return;
    // Without this, the end of an earlier notice's fade would call InstantTextOff and hide the
    // text being shown now.
    eng::tweens().kill(t);
    t->gameObject()->setActive(true);
    t->text = text;
    // The fade runs up to 1, so the text has to start fully transparent, also when it was visible
    // a moment ago.
    t->color.a = 0;
    auto& fade = eng::tweens().fade(t, 1, kTextFadeSeconds);
    if (closesItself) {
        // The callback holds a reference, not a bare this, because the tutorial may be destroyed
        // during the four seconds of the fade.
        fade.onComplete([self = eng::Ref<Tutorial>(this)] {
            if (Tutorial* tut = self.alive()) tut->InstantTextOff();
        });
    }
}

// Gives nullptr both for an index outside the list and for an object that no longer exists, so
// callers need only one test.
eng::GameObject* Tutorial::item(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= tutorialItems.size()) return nullptr;
    return tutorialItems[static_cast<size_t>(index)].alive();
}

void Tutorial::pointAt(int index) {
    if (eng::GameObject* target = item(index)) ShowTap(target);
}

void Tutorial::textAt(int index, const std::vector<int>& keepClear) {
    eng::GameObject* target = item(index);
    eng::GameObject* panel = textTutObj.alive();
    if (!target || !panel) return;
    eng::Vec3 at = target->position();
    // The panel moves before the card is placed. The card is its child, so moving the panel
    // afterwards would drag the card off the chosen spot.
    panel->setPosition({at.x, at.y, 0});
    placeCard(*target, keepClear);
}

namespace {

// Where a picture lies in the world: the first one on the object or, failing that, under it.
std::optional<eng::Box> pictureBox(const eng::GameObject& o) {
    const eng::Graphic* g = o.get<eng::Graphic>();
    if (!g) {
        auto images = o.getInChildren<eng::Image>(false);
        if (!images.empty()) g = images.front();
    }
    if (!g) return std::nullopt;
    const eng::Vec3 p = g->gameObject()->position(), s = g->gameObject()->lossyScale();
    // A mirrored picture has a negative scale; without fabs its box would have its minimum above
    // its maximum. A width of 2 at scale -0.5 gives a half width of 0.5.
    const float hw = g->size.x * std::fabs(s.x) / 2, hh = g->size.y * std::fabs(s.y) / 2;
    return eng::Box{p.x - hw, p.y - hh, p.x + hw, p.y + hh};
}

// v kept between lo and hi; the middle where there is no room between them.
float within(float lo, float hi, float v) {
    // std::clamp requires lo not to exceed hi, so the crossed case is settled before it is called.
    return lo > hi ? (lo + hi) / 2 : std::clamp(v, lo, hi);
}

float overlapArea(const eng::Box& a, const eng::Box& b) {
    const float w = std::min(a.maxX, b.maxX) - std::max(a.minX, b.minX);
    const float h = std::min(a.maxY, b.maxY) - std::max(a.minY, b.minY);
    // Both extents are tested because two boxes apart in both directions give two negative
    // numbers, whose product would look like a real overlap.
    return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

// The card goes beside everything the step speaks of and the hand, nearest the item pointed
// at: over them, right, left or under, inside the view and below the guests' counter. Where no
// side is wholly clear it takes the one that covers least.
void Tutorial::placeCard(const eng::GameObject& target, const std::vector<int>& keepClear) {
    eng::GameObject* panel = textTutObj.alive();
    if (!panel) return;
    auto images = panel->getInChildren<eng::Image>(true);
    // The picture must be a separate object under the panel. If the panel itself carries it, the
    // card stays where textAt put the panel.
    if (images.empty() || images.front()->gameObject() == panel) return;
    eng::GameObject* picture = images.front()->gameObject();
    const eng::Vec3 scale = picture->lossyScale();
    const float halfW = images.front()->size.x * std::fabs(scale.x) / 2;
    const float halfH = images.front()->size.y * std::fabs(scale.y) / 2;

    std::vector<eng::Box> clear;
    for (int index : keepClear)
        if (eng::GameObject* o = item(index))
            if (auto box = pictureBox(*o)) clear.push_back(*box);
    if (HandPointer* hand = pointer.alive(); hand && hand->gameObject()->activeInHierarchy())
        if (auto box = pictureBox(*hand->gameObject())) clear.push_back(*box);
    const eng::Vec3 at = target.position();
    // Starts as the target's own point, so the sides can be worked out even when no box was
    // collected, and the target's position is always inside.
    eng::Box all{at.x, at.y, at.x, at.y};
    for (const eng::Box& b : clear)
        all = {std::min(all.minX, b.minX), std::min(all.minY, b.minY), std::max(all.maxX, b.maxX),
               std::max(all.maxY, b.maxY)};

    // These four limits apply to the card's centre, so its half size is taken off as well as the
    // margin. In a view 10 wide, a card 2 wide may go no further left than -5 + 0.1 + 1 = -3.9.
    const float left = -eng::kViewWidth / 2 + kPanelMargin + halfW;
    const float right = eng::kViewWidth / 2 - kPanelMargin - halfW;
    const float bottom = -eng::kViewHeight / 2 + kPanelMargin + halfH;
    const float top = std::min(eng::kViewHeight / 2, cardCeiling) - kPanelMargin - halfH;
    auto fit = [&](float x, float y) {
        return eng::Vec3{within(left, right, x), within(bottom, top, y), 0};
    };
    // Fitting a spot into the view can push it back over the items, which is why overlap is
    // measured afterwards on the fitted positions.
    const eng::Vec3 sides[] = {
        fit(at.x, all.maxY + kCardGap + halfH),
        fit(all.maxX + kCardGap + halfW, at.y),
        fit(all.minX - kCardGap - halfW, at.y),
        fit(at.x, all.minY - kCardGap - halfH),
    };
    eng::Vec3 best = sides[0];
    // A cover of -1 means no side has been judged yet; real covers are 0 or more.
    float bestCover = -1, bestDistance = 0;
    for (const eng::Vec3& c : sides) {
        const eng::Box card{c.x - halfW, c.y - halfH, c.x + halfW, c.y + halfH};
        float cover = 0;
        for (const eng::Box& b : clear) cover += overlapArea(card, b);
        const float distance = std::hypot(c.x - at.x, c.y - at.y);
        // Less overlap wins first, and distance decides only between covers within 1e-4, so
        // rounding noise does not outweigh it. A clear side at distance 2 beats one covering 0.3
        // at distance 1. On equal distance the earlier side in the list stays.
        if (bestCover < 0 || cover < bestCover - 1e-4f ||
            (cover <= bestCover + 1e-4f && distance < bestDistance)) {
            best = c, bestCover = cover, bestDistance = distance;
        }
    }
    picture->setPosition(best);
}

// Only switches the touch area on; nothing here switches it off again. The collider must sit on
// the item itself.
void Tutorial::openItem(int index) {
    if (eng::GameObject* target = item(index))
        if (auto* area = target->get<eng::BoxCollider>()) area->setEnabled(true);
}

void Tutorial::stopPointer() {
    HandPointer* hand = pointer.alive();
    if (!hand) return;
    hand->StopTap();
    eng::tweens().kill(hand->gameObject());
    hand->gameObject()->setActive(false);
}

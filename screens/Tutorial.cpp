/*
 * Turns an identifier into a pointer, a text panel and a stored flag. PlayTutOfIds looks the
 * identifier up in TutorialSteps, picks the step to show, marks its flag, and passes the item's
 * index to pointAt and textAt and the words to showText. Pointer and text each have one shared
 * object, so showing something new first kills the tween left on it. Missing items, pointer or
 * panel are skipped quietly.
 */
#include "screens/Tutorial.h"

#include <algorithm>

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

void Tutorial::OnDestroy() {
    // Another tutorial may have registered itself before this one is destroyed; its entry must
    // then stay.
    if (instance == this) instance.reset();
}

// In a guided sequence a flag goes from 0, not shown, to 1, shown, to 2 once the next step
// appears. For "T1_A1" the first call sets bBreadtut to 1. The second skips it, sets it to 2 and
// sets bPattytutTap to 1. After four calls no flag is 0, so a fifth returns early; the last flag,
// orderServeTut, stays at 1 here.
void Tutorial::PlayTutOfIds(const std::string& Id) {
    const TutorialSteps::Entry* entry = TutorialSteps::find(Id);
    if (!entry) return;
    const auto& steps = entry->steps;

    if (entry->kind == TutorialSteps::Kind::Guided) {
        // The first step not yet shown is the next one; showing it finishes the one before.
        size_t next = 0;
        while (next < steps.size() && Preferences::getInt(steps[next].flag) != 0) ++next;
        if (next == steps.size()) return;
        if (next > 0) Preferences::setInt(steps[next - 1].flag, 2);
        const TutorialSteps::Step& step = steps[next];
        Preferences::setInt(step.flag, 1);
        pointAt(step.item);
        textAt(step.item);
        InstantTextShow(step.text);
        if (step.opens) openItem(step.item);
        return;
    }

    // Hints and notices use just their first step, so an entry must hold at least one: front() on
    // an empty list is undefined.
    const TutorialSteps::Step& step = steps.front();
    if (Preferences::getInt(step.flag) != 0) return;
    Preferences::setInt(step.flag, 1);
    if (entry->kind == TutorialSteps::Kind::Hint) {
        pointAt(step.item);
        textAt(step.item);
        InstantTextShow(step.text);
    } else {
        textAt(step.item);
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
    float lift = eng::world().activeSceneName() == "Table2New" ? kTapLiftTable2 : kTapLift;
    eng::Vec3 at = pos->position();
    obj->setPosition({at.x, at.y + lift, 0});
}

void Tutorial::ShowDrag(eng::GameObject* from, eng::GameObject* to) {
    HandPointer* hand = pointer.alive();
    if (!hand || !from || !to) return;
    eng::GameObject* obj = hand->gameObject();
    // The tap has to stop first, since the same hand is now going to slide.
    hand->StopTap();
    eng::tweens().kill(obj);
    obj->setActive(true);
    eng::Vec3 start = from->position();
    eng::Vec3 end = to->position();
    obj->setPosition({start.x, start.y, 0});
    // A loop count of -1 repeats without end, so the slide runs until stopPointer, ShowTap or
    // another ShowDrag kills it.
    eng::tweens()
        .move(obj, {end.x, end.y, 0}, kDragSeconds)
        .setEase(eng::Ease::Linear)
        .setLoops(-1, eng::LoopType::Restart);
}

void Tutorial::InstantTextShow(const std::string& text) { showText(text, 0, false); }

void Tutorial::InstantTextShowOff(const std::string& text) { showText(text, 1, true); }

void Tutorial::InstantTextOff() {
    // A fade still running belongs to the text being hidden; its end must not hide a later one.
    if (eng::Text* t = textShow.alive()) {
        eng::tweens().kill(t);
        t->gameObject()->setActive(false);
    }
    if (eng::GameObject* panel = textTutObj.alive()) panel->setActive(false);
}

// Shared by guided texts and notices. A picture index beyond textTutPng keeps the panel's present
// picture, and without a panel the text is still set.
void Tutorial::showText(const std::string& text, size_t picture, bool closesItself) {
    if (eng::GameObject* panel = textTutObj.alive()) {
        auto images = panel->getInChildren<eng::Image>(true);
        if (!images.empty() && picture < textTutPng.size()) images.front()->sprite = textTutPng[picture];
        panel->setActive(true);
    }
    eng::Text* t = textShow.alive();
    if (!t) return;
    // The earlier fade may belong to a notice, whose ending would hide this new text.
    eng::tweens().kill(t);
    t->gameObject()->setActive(true);
    t->text = text;
    t->color.a = 0;
    auto& fade = eng::tweens().fade(t, 1, kTextFadeSeconds);
    if (closesItself) {
        fade.onComplete([self = eng::Ref<Tutorial>(this)] {
            if (Tutorial* tut = self.alive()) tut->InstantTextOff();
        });
    }
}

// Gives null for a negative index, one past the list, or an item that has been destroyed, so
// callers need just one check.
eng::GameObject* Tutorial::item(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= tutorialItems.size()) return nullptr;
    return tutorialItems[static_cast<size_t>(index)].alive();
}

void Tutorial::pointAt(int index) {
    if (eng::GameObject* target = item(index)) ShowTap(target);
}

void Tutorial::textAt(int index) {
    eng::GameObject* target = item(index);
    eng::GameObject* panel = textTutObj.alive();
    if (!target || !panel) return;
    eng::Vec3 at = target->position();
    panel->setPosition({at.x, at.y, 0});
    // This must follow the move, because the sideways correction is worked out from the picture's
    // new world position.
    keepPanelInView();
}

// Items stand near the edges of the kitchen; the panel's picture slides sideways within its
// anchor so that the whole text stays readable.
void Tutorial::keepPanelInView() {
    eng::GameObject* panel = textTutObj.alive();
    if (!panel) return;
    auto images = panel->getInChildren<eng::Image>(true);
    // When the picture sits on the panel object itself there is no child to slide, and the panel
    // stays centred on its item.
    if (images.empty() || images.front()->gameObject() == panel) return;
    eng::GameObject* picture = images.front()->gameObject();
    // Clears the slide made for the previous item; otherwise x below would include it.
    picture->localPosition.x = 0;
    float half = images.front()->size.x * picture->lossyScale().x / 2;
    float edge = eng::kViewWidth / 2 - kPanelMargin;
    float x = picture->position().x;
    // With edge 5 and half 2 the centre may lie between -3 and 3, so x = 4 becomes 3. A picture as
    // wide as the allowed space or wider is centred on 0, which also keeps clamp from getting a
    // lower bound above its upper one.
    float fitted = half >= edge ? 0.0f : std::clamp(x, -edge + half, edge - half);
    picture->localPosition.x = fitted - x;
}

// Enables the item's collider so that the player can touch what the step asks for; an item without
// a box collider is left alone.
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

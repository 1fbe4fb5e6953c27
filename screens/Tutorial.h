#pragma once
// The kitchen's teaching layer: a hand pointer over a kitchen item and a short instruction on a
// panel. Kitchen items and customers call it with an order ID ("T1_A1") or "BinTut"; each
// identifier is a guided sequence, a pointed hint or a self-closing notice (TutorialSteps), and
// every step it shows is remembered in its progress flag so that a player sees it once.
//
// Callers reach it through Tutorial::instance, which is empty in a scene without a tutorial:
//     if (Tutorial* t = Tutorial::instance.alive()) t->PlayTutOfIds("T1_A1");
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Tween.h"
#include "screens/HandPointer.h"

class Tutorial : public eng::Component {
    ENG_COMPONENT(Tutorial, eng::Component)
  public:
    // The instruction text; a child of the panel.
    eng::Ref<eng::Text> textShow;
    // The panel behind the text. The object itself is what moves to an item; its picture is
    // the first Image in its subtree, a child the tutorial places beside what the step speaks
    // of, inside the view.
    eng::Ref<eng::GameObject> textTutObj;
    // [0] panel picture for guided steps and pointed hints, [1] for notices.
    std::vector<std::string> textTutPng;
    eng::Ref<HandPointer> pointer;
    // What the steps point at, by index; set up by each kitchen scene.
    std::vector<eng::Ref<eng::GameObject>> tutorialItems;
    // The card stays below this height: under the counter, off the guests it speaks of.
    float cardCeiling = eng::kViewHeight / 2;

    // The tutorial of the kitchen scene now running; set when the object is created.
    static eng::Ref<Tutorial> instance;

    // Shows the next step for the identifier; unknown or finished identifiers do nothing.
    void PlayTutOfIds(const std::string& Id);
    // Removes the pointer and the text.
    void OffTutorial();
    // The tapping pointer over pos (a little above it).
    void ShowTap(eng::GameObject* pos);
    // The pointer sliding from one object to another, over and over, until stopped.
    void ShowDrag(eng::GameObject* from, eng::GameObject* to);
    // The panel with a guided text; it stays until hidden.
    void InstantTextShow(const std::string& text);
    // The panel with a notice; it hides itself once its text has faded in.
    void InstantTextShowOff(const std::string& text);
    void InstantTextOff();

    // How long a text takes to fade in (and a notice to stay).
    static constexpr float kTextFadeSeconds = 4.0f;
    // Height of the pointer above the item it taps, by kitchen.
    static constexpr float kTapLift = 0.5f;
    static constexpr float kDragSeconds = 1.0f;
    // Least gap between the panel's picture and the edges of the view.
    static constexpr float kPanelMargin = 0.1f;
    // Between the card and what it keeps clear of.
    static constexpr float kCardGap = 0.15f;

    void Awake() override;
    void OnDestroy() override;
    void fields(eng::FieldIO& io) override {
        io("textShow", textShow)("textTutObj", textTutObj)("textTutPng", textTutPng)(
            "pointer", pointer)("tutorialItems", tutorialItems)("cardCeiling", cardCeiling);
    }

  private:
    eng::GameObject* item(int index) const;
    void pointAt(int index);
    // Moves the panel to the item, and its card beside everything the step speaks of.
    void textAt(int index, const std::vector<int>& keepClear);
    void placeCard(const eng::GameObject& target, const std::vector<int>& keepClear);
    void openItem(int index);
    void showText(const std::string& text, size_t picture, bool closesItself);
    void stopPointer();
};

#include "scenes/TutorialLayout.h"

#include <climits>
#include <string>

#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "screens/Tutorial.h"

namespace game {
namespace {

using eng::GameObject;

// Above the kitchen and the HUD, below nothing that takes touches: the tutorial has no touch
// areas of its own, so a tap always reaches the item under the pointer.
constexpr int kTutorialCanvasOrder = 5;
// Picture sizes and the spots within them that matter (see the art notes): the glove's
// fingertip, and the panel's text area right of its badge.
constexpr eng::Vec2 kHandSize{1.0f, 1.2f};
constexpr eng::Vec2 kFingertip{0.24f, 0.10f};  // from the picture's left and top edges
// Wide enough that the longest lesson keeps to two lines on the smallest screen.
constexpr eng::Vec2 kPanelSize{6.8f, 1.6f};
constexpr float kPanelTextLeft = 1.45f, kPanelTextRight = 6.6f;

void addPicture(GameObject* obj, const std::string& picture, eng::Vec2 size, eng::Color standIn) {
    auto* image = obj->add<eng::Image>();
    image->size = size;
    // Until the art arrives the panel and the hand show as plain tinted blocks.
    if (eng::engine().resources().pictureExists(picture))
        image->sprite = picture;
    else
        image->color = standIn;
}

HandPointer* buildPointer(eng::World& w, GameObject* root) {
    GameObject* obj = w.create("HandPointer", root);
    GameObject* hand = w.create("Hand", obj);
    // The fingertip, not the picture's centre, is the spot the pointer is placed on.
    GameObject* picture = w.create("Picture", hand);
    picture->localPosition = {kHandSize.x / 2 - kFingertip.x, kFingertip.y - kHandSize.y / 2, 0};
    addPicture(picture, "hand_pointer", kHandSize, {1, 0.9f, 0.75f, 1});
    auto* pointer = obj->add<HandPointer>();
    pointer->hand = hand;
    obj->setActive(false);
    return pointer;
}

// The visible card is a child of the panel: the tutorial places it beside what each step
// speaks of.
GameObject* buildPanel(eng::World& w, GameObject* root, eng::Ref<eng::Text>& textOut) {
    GameObject* anchor = w.create("TutorialPanel", root);
    GameObject* panel = w.create("Panel", anchor);
    addPicture(panel, "panel_tutorial", kPanelSize, {1, 1, 1, 0.92f});
    GameObject* label = w.create("Text", panel);
    label->localPosition = {(kPanelTextLeft + kPanelTextRight) / 2 - kPanelSize.x / 2, 0, 0};
    auto* text = label->add<eng::Text>();
    // Two lines of this size fit the panel; the longest instructions need both.
    text->fontSize = 0.3f;
    text->size = {kPanelTextRight - kPanelTextLeft - 0.15f, kPanelSize.y - 0.2f};
    text->wrap = true;
    text->color = {0.25f, 0.16f, 0.1f, 0};
    textOut = text;
    anchor->setActive(false);
    return anchor;
}

// First object carrying a component of that class, the one with the lowest station number when
// the class numbers its stations (the one a new player's first item goes to).
GameObject* firstOf(eng::World& w, const std::string& type, const char* numberField = nullptr) {
    GameObject* best = nullptr;
    int bestNumber = INT_MAX;
    w.forEachObject(
        [&](GameObject* o) {
            eng::Component* c = o->getByType(type);
            if (!c) return;
            int number = 0;
            if (numberField) {
                auto io = eng::FieldIO::reader();
                c->fields(io);
                const auto& j = io.json();
                if (j.contains(numberField) && j[numberField].is_number_integer())
                    number = j[numberField].get<int>();
            }
            if (!best || number < bestNumber) best = o, bestNumber = number;
        },
        true);
    return best;
}

struct ItemSpec {
    const char* type;
    const char* numberField;
};

std::vector<GameObject*> collect(eng::World& w, const std::vector<ItemSpec>& specs) {
    std::vector<GameObject*> items;
    for (const auto& s : specs)
        items.push_back(s.type ? firstOf(w, s.type, s.numberField) : nullptr);
    return items;
}

}  // namespace

Tutorial* buildTutorial(eng::World& w, const std::vector<GameObject*>& items) {
    GameObject* root = w.create("Tutorial");
    root->add<eng::Canvas>()->order = kTutorialCanvasOrder;
    auto* tutorial = root->add<Tutorial>();
    tutorial->pointer = buildPointer(w, root);
    tutorial->textTutObj = buildPanel(w, root, tutorial->textShow);
    // The guests stand behind the counter's front: the card keeps below its top edge.
    if (GameObject* counter = w.find("CounterFront"))
        if (auto* front = counter->get<eng::SpriteRenderer>())
            tutorial->cardCeiling =
                counter->position().y + front->size.y * counter->lossyScale().y / 2;
    // One panel serves both: the notices differ by fading in and closing themselves.
    tutorial->textTutPng = {"panel_tutorial", "panel_tutorial"};
    for (GameObject* item : items) tutorial->tutorialItems.emplace_back(item);
    return tutorial;
}

Tutorial* buildFoodTruckTutorial(eng::World& w) {
    return buildTutorial(w, collect(w, {
                                           {"BurgerBread", nullptr},             // 0
                                           {"BurgerPatty", nullptr},             // 1
                                           {"BPattyStoves", "stovenumber"},      // 2
                                           {"BurgerPlate", "platenumber"},       // 3
                                           {"HotPlate", "platenumber"},          // 4
                                           {"Coffee", nullptr},                  // 5
                                           {"DessertMaker", nullptr},            // 6
                                           {"HotBread", nullptr},                // 7
                                           {"HotPatty", nullptr},                // 8
                                           {"HPattyStoves", "stovenumber"},      // 9
                                           {"ReadyItemHolder", "holdernumber"},  // 10
                                           {"FriesMaker", nullptr},              // 11
                                           {"ChickenMaker", nullptr},            // 12
                                           {"Sause", nullptr},                   // 13
                                           {"Mustard", nullptr},                 // 14
                                           {"Salad", nullptr},                   // 15
                                           {"Cheese", nullptr},                  // 16
                                           {"DustBin", nullptr},                 // 17
                                       }));
}

Tutorial* buildTable2Tutorial(eng::World& w) {
    return buildTutorial(w, collect(w, {
                                           {"T2Steak", nullptr},             // 0
                                           {"T2SteakStove", "stovenumber"},  // 1
                                           {"T2SteakPlate", "platenumber"},  // 2
                                           {"T2BBQ", nullptr},               // 3
                                           {"T2BBQStove", "stovenumber"},    // 4
                                           {"T2SteakSause", nullptr},        // 5
                                           {"T2SteakSalad", nullptr},        // 6
                                           {"T2BBQSause", nullptr},          // 7
                                           {"T2BBQSalad", nullptr},          // 8
                                           {"T2FishMaker", nullptr},         // 9
                                           {"T2IceCream", nullptr},          // 10
                                           {"T2Juice", nullptr},             // 11
                                           {"T2BBQPlate", "platenumber"},    // 12
                                       }));
}

}  // namespace game

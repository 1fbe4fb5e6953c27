/*
 * Holds the fixed table of tutorial sequences, hints and notices, and answers questions about it.
 * Tutorial looks an entry up by identifier with find, chooses a step from the progress flags, then
 * passes entry and position to itemsInView to learn which items the card must not cover. The table
 * is constant, so pointers and references to it stay valid while the game runs.
 */
#include "screens/TutorialSteps.h"

#include <algorithm>

namespace {

using Kind = TutorialSteps::Kind;

// A row's steps give flag, item, text, opens and names in that order; what is left out means no
// touch area to open and no further items. Item numbers depend on the kitchen: 5 is the coffee in
// the T1 rows but the steak sauce in the T2 rows. Flags are the keys progress is stored under, so
// renaming one makes its step show again.
const std::vector<TutorialSteps::Entry> kEntries = {
    {"T1_A1",
     Kind::Guided,
     {{"bBreadtut", 0, "Tap Burger bread", true, {3}},
      {"bPattytutTap", 1, "Tap Burger patty to cook", true, {2}},
      {"bPattytutDrag", 2, "Tap cooked patty to place in burger", false, {3}},
      {"orderServeTut", 3, "Tap burger to serve customer"}}},
    {"T1_B1",
     Kind::Guided,
     {{"hBreadtut", 7, "Tap Hotdog bread", true, {4}},
      {"hPattytutTap", 8, "Tap Hotdog patty to cook", true, {9}},
      {"hPattytutDrag", 9, "Tap cooked patty to place in hotdog", false, {4}}}},
    {"T2_A1",
     Kind::Guided,
     {{"t2SteaktutTap", 0, "Tap steak to cook", true, {1}},
      {"t2SteaktutDrag", 1, "Tap cooked steak to place in plate", false, {2}},
      {"t2orderServeTut", 2, "Tap cooked steak to serve customer"}}},
    {"T2_B1",
     Kind::Guided,
     {{"t2BBQtutTap", 3, "Tap Tikka to cook", true, {4}},
      {"t2BBQtutDrag", 4, "Tap cooked Tikka to place in plate", false, {12}}}},

    {"T1_C1", Kind::Hint, {{"coffeeTut", 5, "Tap coffee to serve customer"}}},
    {"T2_J1", Kind::Hint, {{"T2Juicetut", 11, "Tap Juice to serve customer"}}},

    {"T1_A2", Kind::Notice, {{"saladTut", 15, "Now you have tomato to add in Burger", false, {3}}}},
    {"T1_A3",
     Kind::Notice,
     {{"cheeseTut", 16, "Now you have cheese to add in Burger", false, {3}}}},
    {"T1_B2", Kind::Notice, {{"sauseTut", 13, "Now you have sauce to add in Hotdog", false, {4}}}},
    {"T1_B3",
     Kind::Notice,
     {{"mustardTut", 14, "Now you have mustard to add in Hotdog", false, {4}}}},
    {"T1_D1", Kind::Notice, {{"chickenTut", 12, "Tap Chicken to Fry Chicken"}}},
    {"T1_E1", Kind::Notice, {{"cakeTut", 6, "Tap Cake to serve Customer"}}},
    {"T1_F1", Kind::Notice, {{"friesTut", 11, "Tap Frier to Fry Fries"}}},
    {"BinTut", Kind::Notice, {{"binTut", 17, "Tap Burnt Item to waste"}}},
    {"T2_A2",
     Kind::Notice,
     {{"t2SteakSausetut", 5, "Now you have Steak sauce to serve with Steak", false, {2}}}},
    {"T2_A3",
     Kind::Notice,
     {{"t2SteakSaladtut", 6, "Now you have Steak salad to serve with Steak", false, {2}}}},
    {"T2_B2",
     Kind::Notice,
     {{"t2BBQSausetut", 7, "Now you have Tikka sauce to serve with Tikka", false, {12}}}},
    {"T2_B3",
     Kind::Notice,
     {{"t2BBQSaladtut", 8, "Now you have Tikka salad to serve with Tikka", false, {12}}}},
    {"T2_F1", Kind::Notice, {{"t2Fishtut", 9, "Tap Fish to Fry Fish"}}},
    {"T2_I1", Kind::Notice, {{"t2Icecreamtut", 10, "Tap Icecream to serve customer"}}},
};

}  // namespace

// Compares identifiers exactly, case included, and returns the first match, so a second row with
// the same id would never be reached.
const TutorialSteps::Entry* TutorialSteps::find(std::string_view id) {
    for (const auto& e : kEntries)
        if (id == e.id) return &e;
    return nullptr;
}

const std::vector<TutorialSteps::Entry>& TutorialSteps::all() {
    return kEntries;
}

// For step 1 of T1_A1 this gives 1 and 2, then 2 and 3 from the step after it. Repeats are kept.
// The last step, 3, has no successor and gives only its own item.
std::vector<int> TutorialSteps::itemsInView(const Entry& entry, size_t step) {
    std::vector<int> items;
    const size_t last =
        entry.kind == Kind::Guided ? std::min(step + 1, entry.steps.size() - 1) : step;
    // The second test also covers an entry without steps, where size() - 1 wraps round to a huge
    // number.
    for (size_t n = step; n <= last && n < entry.steps.size(); ++n) {
        items.push_back(entry.steps[n].item);
        items.insert(items.end(), entry.steps[n].names.begin(), entry.steps[n].names.end());
    }
    return items;
}

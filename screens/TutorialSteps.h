#pragma once
// What the tutorial shows for each identifier, as data: the steps, their progress flags, the
// item each one points at and its text.
#include <string_view>
#include <vector>

class TutorialSteps {
  public:
    enum class Kind {
        Guided,  // steps in order, each waiting for the player; flags 0 → 1 → 2
        Hint,    // one pointed step; flag 0 → 1 (the station concerned closes it with 2)
        Notice,  // one unpointed text that closes itself; flag 0 → 1
    };
    struct Step {
        const char* flag;
        int item;  // index into Tutorial::tutorialItems
        const char* text;
        bool opens = false;  // switches the item's touch area on
        // Further items its text speaks of (where a patty goes, what a sauce goes on): the
        // card keeps clear of them too.
        std::vector<int> names = {};
    };
    struct Entry {
        const char* id;
        Kind kind;
        std::vector<Step> steps;
    };

    // Every item the step at that position speaks of, with the next step's: the player reads
    // the card while looking from one to the other.
    static std::vector<int> itemsInView(const Entry& entry, size_t step);
    // nullptr for an identifier without tutorial steps.
    static const Entry* find(std::string_view id);
    static const std::vector<Entry>& all();
};

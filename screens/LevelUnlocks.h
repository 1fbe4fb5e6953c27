#pragma once
// Turns a restaurant's progress into unlocks: every item and station whose opening level the
// highest unlocked level has reached gets its lock key set to 1. Keys are only ever opened.
// The level-select scenes run it when they open; a kitchen reached another way runs it first.
#include <climits>
#include <vector>

class LevelUnlocks {
public:
    struct Row {
        int opensAt;  // lowest highest-unlocked level that opens the keys
        std::vector<const char*> lockKeys;
    };
    static constexpr int kAlways = INT_MIN;

    // Table number 1 reads "Level_Locking", 2 reads "t2Level_Locking"; others do nothing.
    static void Run(int tableNumber);
    static void T1Unlocks();
    static void T2Unlocks();

    static const std::vector<Row>& rows(int tableNumber);

private:
    static void apply(const std::vector<Row>& rows, int highestUnlocked);
};

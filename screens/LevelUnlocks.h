#pragma once
// Turns a restaurant's progress into unlocks: every catalogue item whose opening level the
// highest unlocked level has reached gets its lock key set to 1. Keys are only ever opened.
// The level-select scenes run it when they open; a kitchen reached another way runs it first.
#include <vector>

#include "catalogue/Items.h"

class LevelUnlocks {
  public:
    struct Row {
        int opensAt;  // lowest highest-unlocked level that opens the keys
        std::vector<const char*> lockKeys;
    };
    static constexpr int kAlways = catalogue::kAlwaysOpen;

    // Reads the restaurant's highest unlocked level by its table number; an unknown one does
    // nothing.
    static void Run(int tableNumber);
    static void T1Unlocks();
    static void T2Unlocks();

    // The restaurant's items by opening level, lowest first (empty for an unknown table).
    static const std::vector<Row>& rows(int tableNumber);

  private:
    static void apply(const std::vector<Row>& rows, int highestUnlocked);
};

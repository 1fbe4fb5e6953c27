/*
 * Groups the catalogue's items by the level that opens them and sets the lock keys of each group
 * the player has reached. Run fetches the grouped rows, built once per table number and then
 * reused, and applies them against the current highest unlocked level.
 */
#include "screens/LevelUnlocks.h"

#include <map>

#include "catalogue/Items.h"
#include "catalogue/Restaurants.h"
#include "progress/Preferences.h"

namespace {

// The catalogue's items of one restaurant grouped by the level that opens them, lowest first.
std::vector<LevelUnlocks::Row> unlocksOf(const catalogue::Restaurant& where) {
    // The map's ordering by key is what puts the rows lowest level first.
    std::map<int, std::vector<const char*>> byLevel;
    for (const catalogue::Item& item : catalogue::items())
        if (item.restaurant == where.index && item.opensAt != catalogue::kNeverOpens)
            byLevel[item.opensAt].push_back(item.lockKey);
    std::vector<LevelUnlocks::Row> rows;
    for (auto& [level, keys] : byLevel) rows.push_back({level, std::move(keys)});
    return rows;
}

}  // namespace

// The returned reference stays valid as other tables are added, because inserting into a std::map
// does not move its elements. An unknown number is remembered as an empty list.
const std::vector<LevelUnlocks::Row>& LevelUnlocks::rows(int tableNumber) {
    static std::map<int, std::vector<Row>> made;
    auto it = made.find(tableNumber);
    if (it == made.end()) {
        const catalogue::Restaurant* where = catalogue::restaurantByTable(tableNumber);
        it = made.emplace(tableNumber, where ? unlocksOf(*where) : std::vector<Row>{}).first;
    }
    return it->second;
}

// With rows at levels 1, 3 and 6, a highest level of 5 sets the keys of the first two; running it
// again writes the same 1s.
void LevelUnlocks::apply(const std::vector<Row>& table, int highestUnlocked) {
    for (const Row& row : table)
        if (highestUnlocked >= row.opensAt)
            for (const char* key : row.lockKeys) Preferences::setInt(key, 1);
}

void LevelUnlocks::T1Unlocks() {
    Run(1);
}

void LevelUnlocks::T2Unlocks() {
    Run(2);
}

void LevelUnlocks::Run(int tableNumber) {
    if (const catalogue::Restaurant* where = catalogue::restaurantByTable(tableNumber))
        apply(rows(tableNumber), catalogue::highestUnlocked(*where));
}

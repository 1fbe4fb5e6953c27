// The catalogue against itself and the shipped files: every key a row names is a key of the
// progress and is named by one row only, every picture a row names ships and every tune is one
// the sound generator makes, and every piece of every dish on the menu has an item or a station
// of its own restaurant.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue/Items.h"
#include "catalogue/Product_Handler.h"
#include "catalogue/Restaurants.h"
#include "catalogue/SceneTravel.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "kitchen/PlateRow.h"
#include "progress/Preferences.h"
#include "tools/soundgen/clips.h"
#include "upgrades/UpgradeRow.h"

namespace {

using catalogue::Item;
using catalogue::Restaurant;

// Two passes feed one map, so a key shared by an item and a restaurant is caught just like one
// shared by two items.
TEST(ContentRows, EveryKeyARowNamesIsAProgressKeyNamedByThatRowAlone) {
    std::map<std::string, std::string> owner;  // key -> the row naming it
    auto claim = [&](const char* key, const std::string& row) {
        // A null key means the row has none, so it is skipped before the string concatenation
        // below, which needs a real pointer.
        if (!key) return;
        SCOPED_TRACE(row + " names " + key);
        EXPECT_TRUE(Preferences::isKnown(key));
        // emplace leaves an existing entry alone, so on a repeat `at` still points to the first
        // claimant and the message can name it. A row that gives the same key in two of its own
        // columns fails here too.
        auto [at, fresh] = owner.emplace(key, row);
        EXPECT_TRUE(fresh) << "also named by " << at->second;
    };
    for (const Item& item : catalogue::items()) {
        claim(item.lockKey, item.className);
        claim(item.levelKey, item.className);
        claim(item.priceKey, item.className);
    }
    for (const Restaurant& r : catalogue::restaurants()) {
        claim(r.levelLockKey, r.title);
        claim(r.orderServeTutorialKey, r.title);
    }
    // With no keys collected the loops above would pass without checking a thing.
    EXPECT_FALSE(owner.empty());
}

TEST(ContentRows, RestaurantsHaveTheirOwnNumbersScenesAndKeys) {
    std::set<int> tables, indexes, numbers;
    std::set<std::string> scenes, prefixes;
    for (const Restaurant& r : catalogue::restaurants()) {
        SCOPED_TRACE(r.title);
        // insert().second is false when the value is already in the set, so each of these lines
        // fails at the second row that reuses a value.
        EXPECT_TRUE(tables.insert(r.tableNumber).second);
        EXPECT_TRUE(indexes.insert(r.index).second);
        // Kitchen and level select scenes go into one set, so a kitchen may not share its scene
        // with a level select either, in its own row or another. The scene numbers below are
        // pooled the same way.
        EXPECT_TRUE(scenes.insert(r.kitchenScene).second);
        EXPECT_TRUE(scenes.insert(r.levelSelectScene).second);
        EXPECT_TRUE(prefixes.insert(r.ratingKeyPrefix).second);
        // Each trip through the loading screen leads where the row says.
        EXPECT_TRUE(numbers.insert(r.kitchenSceneNumber).second);
        EXPECT_TRUE(numbers.insert(r.levelSelectSceneNumber).second);
        EXPECT_EQ(SceneTravel::sceneOf(r.kitchenSceneNumber), r.kitchenScene);
        EXPECT_EQ(SceneTravel::sceneOf(r.levelSelectSceneNumber), r.levelSelectScene);
        // The lookups are compared by address: r is a reference into the catalogue's own rows, so
        // a lookup that returned a pointer to a copy would fail even with equal contents.
        EXPECT_EQ(catalogue::restaurantOfScene(r.kitchenScene), &r);
        EXPECT_EQ(catalogue::restaurantOfScene(r.levelSelectScene), &r);
        // A level select belongs to a restaurant but is not its kitchen, so this narrower lookup
        // has to return null for it.
        EXPECT_EQ(catalogue::restaurantOfKitchen(r.levelSelectScene), nullptr);
        EXPECT_EQ(catalogue::restaurantByTable(r.tableNumber), &r);
        EXPECT_EQ(catalogue::restaurantByIndex(r.index), &r);
    }
    // The numbers the rows give are not those of the main screen, the world map or the quiet
    // level select.
    for (int fixed : {SceneTravel::kMainScreenNumber, SceneTravel::kWorldMapNumber,
                      SceneTravel::kQuietFirstLevelSelectNumber})
        EXPECT_EQ(numbers.count(fixed), 0u) << fixed;
    EXPECT_EQ(catalogue::restaurantOfScene("WorldScene"), nullptr);
}

TEST(ContentRows, EveryPictureAndTuneARowNamesShips) {
    eng::Resources shipped(COUNTER_RUSH_DATA_DIR);
    auto ships = [&](const std::string& picture, const std::string& row) {
        EXPECT_TRUE(shipped.pictureExists(picture)) << row << ": " << picture;
    };
    for (const Item& item : catalogue::items()) {
        // The item's main picture is expanded with its own count of looks, while the order and
        // back pictures below are expanded without one.
        for (const std::string& look : upgradeLooks(item.picture, item.looks))
            ships(look, item.className);
        for (const std::string& look : upgradeLooks(item.orderPicture)) ships(look, item.className);
        for (const std::string& look : upgradeLooks(item.backPicture)) ships(look, item.className);
    }
    for (const Restaurant& r : catalogue::restaurants()) {
        for (const char* picture : {r.background, r.counter, r.levelSelectBackground})
            ships(picture, r.title);
        // Music is looked up in the sound generator's clip list, not among the shipped files as
        // the pictures are.
        EXPECT_NE(soundgen::findClip(r.music), nullptr) << r.title << ": " << r.music;
    }
}

// The restaurant whose item or station gives a plate piece its keys, by the piece's name.
std::map<std::string, int> piecesWithAnItem() {
    // The values are compared with Restaurant::index later, not with tableNumber. When a piece is
    // written twice the later write wins, so the plates below override the items.
    std::map<std::string, int> out;
    auto restaurantOfLock = [](const char* lockKey) {
        const Item* item = catalogue::itemWithLockKey(lockKey);
        // A lock key that matches no item still puts the piece in the map, with -1 where a
        // restaurant index would stand.
        return item ? item->restaurant : -1;
    };
    for (const Item& item : catalogue::items()) {
        if (item.orderPicture) out[item.orderPicture] = item.restaurant;
        if (item.backPicture) out[item.backPicture] = item.restaurant;
    }
    // The main piece of these plates comes from a plate row, which holds no restaurant itself; the
    // item sharing its lock key supplies it. A plate without a row or a main prefix adds nothing.
    for (const char* plate : {"BurgerPlate", "HotPlate", "T2BBQPlate", "T2SteakPlate"})
        if (const PlateRow* row = findPlateRow(plate); row && row->mainPrefix)
            out[row->mainPrefix] = restaurantOfLock(row->lockKey);
    return out;
}

TEST(ContentRows, EveryPieceOfEveryDishHasAnItemOrAStationOfItsRestaurant) {
    eng::Engine e;
    auto* menu = e.world().create("Menu")->add<Product_Handler>();
    menu->Order_Ids_Add();
    const std::map<std::string, int> pieces = piecesWithAnItem();
    int dishes = 0;
    for (const Restaurant& r : catalogue::restaurants()) {
        const std::vector<std::string>& names = Product_Handler::itemNames(r.index);
        EXPECT_FALSE(names.empty()) << r.title;
        for (const std::string& name : names) {
            auto it = pieces.find(name);
            // This has to be an ASSERT, since the next line dereferences the iterator.
            ASSERT_NE(it, pieces.end()) << r.title << ": " << name << " has no item";
            EXPECT_EQ(it->second, r.index) << r.title << ": " << name;
        }
    }
    for (const char* prefix : {"T1_", "T2_"})
        for (char dish = 'A'; dish <= 'Z'; ++dish)
            for (char n = '1'; n <= '9'; ++n) {
                // Tries 2 x 26 x 9 = 468 ids, from T1_A1 to T2_Z9, and keeps those on the menu. A
                // dish whose id has another form, such as a two-digit ending, would not be
                // visited.
                const std::string id = std::string(prefix) + dish + n;
                if (!Product_Handler::onTheMenu(id)) continue;
                ++dishes;
                std::set<int> from;
                for (const std::string& piece : menu->Order_Cases_Set(id)) {
                    auto it = pieces.find(piece);
                    ASSERT_NE(it, pieces.end()) << id << ": " << piece << " has no item";
                    from.insert(it->second);
                }
                // Pieces from restaurants 0, 0 and 1 leave {0, 1}, size 2, and fail. A dish with
                // no pieces leaves an empty set and fails as well.
                EXPECT_EQ(from.size(), 1u) << id << " takes pieces of more than one restaurant";
            }
    EXPECT_GT(dishes, 0);
}

}  // namespace

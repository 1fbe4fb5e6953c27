#pragma once
// Plays the kitchen on screen to its result, as a player of the given skill would.
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tools/bot/GameLink.h"
#include "tools/bot/Menu.h"
#include "tools/bot/Skill.h"

namespace bot {

struct LevelResult {
    bool decided = false;  // a result panel showed
    bool won = false;
    int coins = 0;
    int target = 0;
    int stars = 0;
    int served = 0;
    int guests = 0;
    double levelTime = 0;  // the countdown
    double timeUsed = 0;   // game time from the first look to the result
    int taps = 0;
};

class KitchenBot {
  public:
    KitchenBot(GameLink& game, const Skill& skill);
    // The kitchen must be on screen; returns once a result panel shows. `luck` draws this
    // attempt's slips and lapses, so one attempt's mistakes do not shift every later one's.
    LevelResult play(int restaurant, uint64_t luck);
    // The orders customers showed in the last level played.
    const std::set<std::string>& ordersSeen() const { return seenOrders_; }

  private:
    struct Spot {
        std::string path;
        double x = 0, y = 0;
    };
    struct Plate {
        Spot at;
        bool locked = false, busy = false, main = false;
        std::string id;
    };
    struct Cooking {
        Spot at;           // where the item lies (the stove's or steamer's place)
        std::string item;  // its path, empty when the place is free
        bool locked = false, cooked = false, burned = false;
    };

    void learnKitchen(int restaurant);
    std::vector<std::vector<std::string>> openOrders();
    bool followHand();
    bool act(const std::vector<std::string>& view, const std::vector<std::string>& all);
    // `ahead`: also cook for orders this level has shown before, not only for those waiting.
    bool actPlates(const PlateDish& d, std::vector<std::string>& view,
                   const std::vector<std::string>& all, bool ahead);
    bool actReady(const ReadyDish& d, std::vector<std::string>& view, bool ahead);
    std::vector<Plate> plates(const PlateDish& d);
    std::vector<Cooking> cooking(const std::vector<Spot>& places, const char* component);
    void tap(const Spot& s);
    void tap(double x, double y);
    Spot spot(const std::string& path);
    bool forgotten(const std::string& item);
    // Taps Resume on the pause panel a stray tap opened.
    void resume();

    GameLink& game_;
    Skill skill_;
    std::mt19937_64 random_;
    const Menu* menu_ = nullptr;
    std::map<std::string, Spot> spots_;
    std::map<std::string, std::vector<Spot>> byComponent_;  // fixed objects of a kind, in order
    std::set<std::string> unlocked_;                        // dispensers the player can use
    std::set<std::string> seenOrders_;                      // this level's orders so far
    std::map<std::string, double> forgetUntil_;             // items the player lost track of
    int taps_ = 0;
    std::string handSpot_;  // what the lesson's hand pointed at last
    double handTime_ = 0;
    int restaurant_ = 1;
};

}  // namespace bot

#pragma once
// A player's whole game from a fresh store, through the real screens: main screen, world map,
// level select, each level in turn, upgrades, rewards, the daily wheel and the second restaurant.
#include <set>
#include <string>
#include <vector>

#include "tools/bot/GameLink.h"
#include "tools/bot/KitchenBot.h"
#include "tools/bot/Skill.h"

namespace bot {

struct CampaignOptions {
    int levels = 40;  // per restaurant
    // A lost level is replayed up to this many tries in all; more than three count against the
    // balance, but the campaign goes on to measure the levels after it.
    int attempts = 6;
    int levelsPerDay = 4;  // the simulated clock moves a day after this many levels
    uint64_t seed = 1;
    // Start with the second restaurant bought (a store prepared so), and play only it: its
    // levels measured without the 5000 coins of saving the door asks first.
    bool secondOnly = false;
};

struct LevelRow {
    int restaurant = 1, level = 0, attempts = 0;
    bool won = false;
    int coins = 0, target = 0, stars = 0;
    int firstStars = 0;             // stars the first attempt earned (0: lost)
    std::vector<int> attemptCoins;  // what each attempt earned, in order
    double timeUsed = 0, levelTime = 0;
    int upgrades = 0;                // upgrade purchases so far in the campaign
    int bank = 0, gems = 0, xp = 0;  // after the level and what followed it
};

struct CampaignResult {
    std::string skill;
    uint64_t seed = 1;
    bool secondOnly = false;  // a store where the second restaurant was bought already
    std::vector<LevelRow> rows;
    int secondOpenedAfter = 0;  // first-restaurant levels won when the second one was bought
    int replaysForDoor = 0;     // won levels replayed after the last one to save for the door
    int spins = 0;
    int achievementsClaimed = 0;
    int rewardsClaimed = 0;  // experience-level rewards
    double gameSeconds = 0;
    std::vector<std::string> log;  // what stopped the campaign early, if anything
};

class Campaign {
  public:
    Campaign(GameLink& game, const Skill& skill, const CampaignOptions& options);
    CampaignResult run();

  private:
    void arriveAt(const std::string& scene);
    void closeAdverts();
    void claimRewards();
    void tapObject(const std::string& path);
    bool shownPath(const std::string& path);
    int pref(const std::string& key);
    void visitWorldMap();
    void spinWheel();
    void tryOpenSecond();
    void playRestaurant(int restaurant);
    // One try of the level the level select's Play button offers, back to the level select;
    // `attempt` counts the tries of that level, from 1. `button`: a level button of the level
    // select instead, to play a level won already once more.
    LevelResult playOnce(int restaurant, int level, int attempt,
                         const std::string& button = "LevelSelect/PlayNextButton");
    // The first restaurant's levels are all played but the door still asks for coins: the
    // player replays the last level for its pay until the door opens.
    void saveUpForDoor();
    void nextDay();
    void claimAchievements();
    // The cheapest row the coins pay for that helps a dish the player has been asked for, again
    // and again; once the door asks for nothing but coins, only what lies above its price.
    void buyUpgrades(bool spendAll);
    bool helpsMetOrders(const nlohmann::json& title);
    int starsOf(int level);

    GameLink& game_;
    Skill skill_;
    CampaignOptions options_;
    KitchenBot player_;
    CampaignResult result_;
    int levelsToday_ = 0;
    int upgrades_ = 0;
    bool spunToday_ = false;
    int secondPrice_ = 0;              // coins the second restaurant's door asks, once seen
    bool doorWantsCoinsOnly_ = false;  // its panel no longer asks for an experience level
    std::set<std::string> metOrders_;  // every order customers have shown in this campaign
};

}  // namespace bot

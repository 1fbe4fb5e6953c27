/*
 * Plays the game from the main screen to the end of the second restaurant by sending JSON commands
 * through the game link and reading back paths, texts and stored values. run() drives
 * playRestaurant(), which loops over levels: claim achievements, buy upgrades, play a try through
 * the kitchen bot, then record a row. Between levels it returns to the world map for the wheel and
 * the second restaurant's door. The price read at that door limits what buyUpgrades() spends, and
 * the orders seen in play decide which upgrades it considers. Helpers expect their own screen to
 * be showing, and a failed wait throws, which run() turns into a log line.
 */
#include "tools/bot/Campaign.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <stdexcept>

#include "catalogue/Restaurants.h"

namespace bot {

using nlohmann::json;

namespace {

// Ends in a slash, so callers append "Level7" directly; kBoard below has none, so its callers add
// their own.
const std::string kLevelButtons = "LevelSelect/LevelList/Content/LevelButtons/";
const std::string kBoard = "UpgradeScreen/UpgradesPannel/Board";
constexpr double kScreenWait = 8;   // the loading screen takes about 3.3 s; an advert more
constexpr double kPanelGrow = 1.6;  // a result panel grows in before its buttons answer
constexpr int kDaySeconds = 86400;

// Used to get from an upgrade button to its row, whose title and prices are the button's siblings.
// A path without a slash comes back whole.
std::string parentOf(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

}  // namespace

// The game link is held by reference and must outlive the campaign; skill and options are copied.
// The kitchen bot shares the same link.
Campaign::Campaign(GameLink& game, const Skill& skill, const CampaignOptions& options)
    : game_(game), skill_(skill), options_(options), player_(game, skill) {}

// Reads a number from the game's own store, so decisions follow what the game has saved. A value
// that is not a number throws from the JSON conversion and ends the run.
int Campaign::pref(const std::string& key) {
    return game_.must({{"cmd", "pref_get"}, {"key", key}, {"type", "int"}})["value"];
}

// The search goes by the last part of the path, "Close" for "SimulatedAdvert/Close", and the full
// path is then compared, because names such as CloseButton occur on several panels.
bool Campaign::shownPath(const std::string& path) {
    json named = game_.must({{"cmd", "find"}, {"name", path.substr(path.rfind('/') + 1)}})["paths"];
    for (const json& p : named)
        if (p == path) return true;
    return false;
}

void Campaign::tapObject(const std::string& path) {
    // The finger goes down where the player sees the button (the middle of its touch area)
    // and comes up at the same screen point.
    json down = game_.must({{"cmd", "press"}, {"path", path}});
    // A press that lands on another object does not stop the tap; it is reported when BOT_TRACE is
    // set. Callers for whom the result matters check a stored value or a panel afterwards.
    if (std::getenv("BOT_TRACE") && down["hit"] != path)
        std::fprintf(stderr, "tap %s hit %s\n", path.c_str(), down["hit"].dump().c_str());
    game_.must({{"cmd", "release"}, {"x", down["x"]}, {"y", down["y"]}});
    game_.step(0.1);
}

// Returns at once when no advert is showing. Otherwise it looks every 0.25 s for the close button,
// and gives up after 61 rounds, a little over 15 s plus the time the taps take.
void Campaign::closeAdverts() {
    for (int looks = 0; !game_.must({{"cmd", "ads"}, {"action", "state"}})["showing"].is_null();
         ++looks) {
        if (looks > 60) throw std::runtime_error("an advert never offered its close button");
        if (shownPath("SimulatedAdvert/Close")) {
            tapObject("SimulatedAdvert/Close");
        }
        game_.step(0.25);
    }
}

// Waits for a scene and leaves it ready for use, with adverts closed and reward panels collected.
// The 8 s limit makes 32 looks; time spent inside closeAdverts() is not counted against it.
void Campaign::arriveAt(const std::string& scene) {
    for (double waited = 0; waited < kScreenWait; waited += 0.25) {
        closeAdverts();
        if (game_.scene() == scene) {
            game_.step(0.2);
            claimRewards();
            return;
        }
        game_.step(0.25);
    }
    // The buttons on screen go into the message, since it ends up in the result's log and shows
    // where the player got stuck.
    throw std::runtime_error(
        "expected " + scene + ", still on " + game_.scene() + " with buttons " +
        game_.must({{"cmd", "find"}, {"component", "Button"}})["paths"].dump());
}

void Campaign::claimRewards() {
    // Experience-level rewards and notices pop up over a screen; a player collects them (or
    // reads and closes them) before going on.
    for (int round = 0; round < 10; ++round) {
        // Gives a panel time to appear, also after the previous one was closed, before deciding
        // that none is left.
        game_.step(0.5);
        const json buttons = game_.must({{"cmd", "find"}, {"component", "Button"}})["paths"];
        std::string button;
        // rfind with position 0 is a prefix test. The loop does not stop at a match, so the last
        // matching button is the one tapped.
        for (const json& p : buttons)
            if (p.get<std::string>().rfind("RewardPanels/", 0) == 0) button = p.get<std::string>();
        if (button.empty()) return;
        tapObject(button);
        ++result_.rewardsClaimed;
        closeAdverts();
    }
}

// Reads the stars from the level button's fill, so the level select must be showing. Rounding
// matters: a fill of 0.6666 gives 1.9998, which is 2 stars, where truncation would give 1. A
// missing image counts as 0.
int Campaign::starsOf(int level) {
    json fill =
        game_.fields(kLevelButtons + "Level" + std::to_string(level) + "/Stars/Fill", "Image");
    return fill.is_object() ? int(std::lround(fill.value("fillAmount", 0.0) * 3)) : 0;
}

void Campaign::spinWheel() {
    // This return and the next leave spunToday_ false, so a later visit on the same day tries
    // again.
    if (!shownPath("Canvas/SpinWheelButton")) return;
    tapObject("Canvas/SpinWheelButton");
    if (!shownPath("SpinWheel/WheelLayer/Wheel/SpinButton")) return;
    // The balances before the spin are kept to tell below whether a prize was really paid.
    const int coins = pref("totalCoins"), gems = pref("totalGems");
    tapObject("SpinWheel/WheelLayer/Wheel/SpinButton");
    // The wheel turns and settles on its prize, which waits to be collected.
    const std::string claim = "SpinWheel/WheelLayer/PrizePanel/ClaimButton";
    for (double waited = 0; waited < 20 && !shownPath(claim); waited += 0.5) {
        game_.step(0.5);
        closeAdverts();
    }
    if (shownPath(claim)) tapObject(claim);
    game_.step(2);  // the wheel's layer fades away
    if (pref("totalCoins") != coins || pref("totalGems") != gems) ++result_.spins;
    if (shownPath("SpinWheel/WheelLayer/Wheel/CloseButton"))
        tapObject("SpinWheel/WheelLayer/Wheel/CloseButton");
    spunToday_ = true;
}

// Looks at the door's panel on each visit until t2lock is 1, and buys if it can. Even a refused
// visit is useful: it leaves secondPrice_ and doorWantsCoinsOnly_ up to date for buyUpgrades().
void Campaign::tryOpenSecond() {
    if (pref("t2lock") == 1) return;
    tapObject("Canvas/TableButtons/Table2Button");
    game_.step(0.8);  // the panel grows in
    const std::string panel = "WorldPanels/T2LockPannel/Panel";
    if (std::getenv("BOT_TRACE"))
        std::fprintf(stderr, "second restaurant's door: panel %d price %d\n",
                     shownPath(panel + "/UnlockButton"), secondPrice_);
    if (!shownPath(panel + "/UnlockButton")) return;
    // The panel says what the door costs; once it asks for no more experience, the player saves.
    json price = game_.fields(panel + "/Price/Coins", "Text");
    if (price.is_object()) secondPrice_ = std::atoi(price.value("text", std::string("0")).c_str());
    doorWantsCoinsOnly_ = !shownPath(panel + "/LevelNotice");
    tapObject(panel + "/UnlockButton");
    // The stored lock, not the tap, tells whether the purchase went through.
    if (pref("t2lock") == 1) {
        // playRestaurant() adds a level's row before it returns to the map, so the level just won
        // is included.
        int won = 0;
        for (const LevelRow& r : result_.rows) won += r.restaurant == 1 && r.won;
        result_.secondOpenedAfter = won;
        game_.step(2);
        // Closes whatever panel follows the purchase, under any of these names, but leaves buttons
        // outside WorldPanels/ alone.
        for (const char* name : {"OkButton", "CloseButton", "ContinueButton"}) {
            json found = game_.must({{"cmd", "find"}, {"name", name}})["paths"];
            for (const json& p : found)
                if (p.get<std::string>().rfind("WorldPanels/", 0) == 0)
                    tapObject(p.get<std::string>());
        }
    } else if (shownPath(panel + "/CloseButton")) {
        tapObject(panel + "/CloseButton");
    }
}

// Needs the world map on screen. The wheel comes first so that coins won on it can already count
// towards the door.
void Campaign::visitWorldMap() {
    if (!spunToday_) spinWheel();
    tryOpenSecond();
}

void Campaign::claimAchievements() {
    if (!shownPath("Achievements/TrophyButton")) return;
    tapObject("Achievements/TrophyButton");
    for (const char* tab : {"AchievementsTab", "MissionsTab"}) {
        const std::string tabPath =
            "Achievements/AchievementsLayer/AchievementsPanel/" + std::string(tab);
        if (shownPath(tabPath)) tapObject(tabPath);
        for (int round = 0; round < 20; ++round) {
            json claims = game_.must({{"cmd", "find"}, {"name", "ClaimButton"}})["paths"];
            if (claims.empty()) break;
            const int gems = pref("totalGems"), coins = pref("totalCoins");
            tapObject(claims[0].get<std::string>());
            closeAdverts();
            // A claim that changes neither balance would be found again in the next round, so the
            // tab is left instead.
            if (pref("totalGems") == gems && pref("totalCoins") == coins) break;
            ++result_.achievementsClaimed;
        }
    }
    const std::string close = "Achievements/AchievementsLayer/AchievementsPanel/CloseButton";
    if (shownPath(close)) tapObject(close);
}

// metOrders_ is empty until the first level has been played, so no upgrade qualifies before then.
bool Campaign::helpsMetOrders(const json& title) {
    if (!title.is_object()) return false;
    for (const std::string& order : ordersHelpedBy(title.value("text", std::string())))
        if (metOrders_.count(order)) return true;
    return false;
}

void Campaign::buyUpgrades(bool spendAll) {
    if (!shownPath("LevelSelect/UpgradesButton")) return;
    tapObject("LevelSelect/UpgradesButton");
    if (!shownPath(kBoard + "/CloseButton")) return;
    // Buttons whose tap cost no coins, remembered for this visit so that the search does not pick
    // them again.
    std::set<std::string> refused;
    for (const char* tab : {"KitchenTab", "IngredientTab"}) {
        if (shownPath(kBoard + "/" + tab)) tapObject(kBoard + "/" + tab);
        const std::string page =
            kBoard + (std::string(tab) == "KitchenTab" ? "/KitchenPage" : "/IngredientPage");
        for (int purchases = 0; purchases < 20; ++purchases) {
            // The plain policy: the cheapest row the coins pay for, looking down the whole list.
            // Saving for the second restaurant: only what lies above its price is spent.
            const int saving =
                pref("t2lock") == 1 || spendAll || !doorWantsCoinsOnly_ ? 0 : secondPrice_;
            // With 5600 coins and a door at 5000, 600 are free to spend. Below the door's price
            // this is negative and no row with a price of zero or more qualifies.
            const int coins = pref("totalCoins") - saving;
            std::string best;
            int bestPrice = 0;
            for (int scroll = 0; scroll < 6; ++scroll) {
                json buttons = game_.must({{"cmd", "find"}, {"name", "UpgradeButton"}})["paths"];
                for (const json& b : buttons) {
                    const std::string button = b.get<std::string>();
                    // Both tabs name their buttons UpgradeButton, so the page's path tells them
                    // apart.
                    if (button.rfind(page, 0) != 0 || refused.count(button)) continue;
                    if (!helpsMetOrders(game_.fields(parentOf(button) + "/Title", "Text")))
                        continue;
                    // A row shows its price in coins and, on some rows, gems as well.
                    json price = game_.fields(parentOf(button) + "/CoinPrice", "Text");
                    if (!price.is_object()) continue;
                    const std::string text = price.value("text", std::string());
                    char* end = nullptr;
                    long value = std::strtol(text.c_str(), &end, 10);
                    // The whole text must be a number: "600" passes, while "600 x" leaves end
                    // short of the terminator and is skipped. Empty text needs its own test, as it
                    // would otherwise read as a price of 0.
                    if (text.empty() || *end != '\0' || value > coins) continue;
                    json gemPrice = game_.fields(parentOf(button) + "/GemPrice", "Text");
                    if (gemPrice.is_object() &&
                        std::atoi(gemPrice.value("text", std::string("0")).c_str()) >
                            pref("totalGems"))
                        continue;
                    // The strict comparison keeps the earlier of two rows with the same price.
                    if (best.empty() || value < bestPrice) best = button, bestPrice = int(value);
                }
                // The search stops at the first scroll position with a candidate; further rows are
                // looked at only when nothing here can be bought.
                if (!best.empty()) break;
                game_.must({{"cmd", "wheel"}, {"path", page}, {"notches", 4}});
                game_.step(0.3);
            }
            if (best.empty()) break;
            if (std::getenv("BOT_TRACE"))
                std::fprintf(stderr, "buy %s for %d\n", best.c_str(), bestPrice);
            tapObject(best);
            // Adding saving back gives the full balance before the tap, so any drop means the
            // purchase was made.
            if (pref("totalCoins") < coins + saving)
                ++upgrades_;
            else
                refused.insert(best);
            if (shownPath("UpgradeScreen/OfferPanel/Board/CloseButton"))
                tapObject("UpgradeScreen/OfferPanel/Board/CloseButton");
            // Back to the top for the next search. At most five scrolls of 4 notches went down
            // before a row was found, so 40 up is more than enough.
            game_.must({{"cmd", "wheel"}, {"path", page}, {"notches", -40}});
            game_.step(0.3);
        }
    }
    if (shownPath(kBoard + "/CloseButton")) tapObject(kBoard + "/CloseButton");
}

// Starts on the level select and ends there again, whether the level was won or lost. A level left
// undecided throws and so ends the campaign.
LevelResult Campaign::playOnce(int restaurant, int level, int attempt, const std::string& button) {
    tapObject(button);
    arriveAt(catalogue::restaurantByTable(restaurant)->kitchenScene);
    // The attempt's own luck: which attempt of which level, for this campaign's seed.
    uint64_t luck = options_.seed;
    // Each part is mixed into the running value in turn, so level 1 try 2 and level 2 try 1 get
    // different luck, while the same seed repeats the same campaign. Unsigned overflow simply
    // wraps.
    for (uint64_t part : {uint64_t(restaurant), uint64_t(level), uint64_t(attempt)})
        luck = (luck ^ part) * 0x100000001b3ull + 0x9e3779b97f4a7c15ull;
    LevelResult r = player_.play(restaurant, luck);
    if (std::getenv("BOT_TRACE"))
        std::fprintf(stderr, "served %d of %d, %d coins\n", r.served, r.guests, r.coins);
    // Merged before the next visit to the upgrade screen, where these orders decide which rows are
    // worth buying.
    metOrders_.insert(player_.ordersSeen().begin(), player_.ordersSeen().end());
    if (!r.decided)
        throw std::runtime_error("restaurant " + std::to_string(restaurant) + " level " +
                                 std::to_string(level) + " was never decided");
    game_.step(kPanelGrow);
    closeAdverts();
    tapObject(std::string(r.won ? "Panels/LevelComplete" : "Panels/LevelFail") + "/MenuButton");
    arriveAt(catalogue::restaurantByTable(restaurant)->levelSelectScene);
    return r;
}

// Moves the game's clock and the campaign's own daily counters together, so that the wheel is
// tried again on the new day.
void Campaign::nextDay() {
    game_.must({{"cmd", "clock"}, {"advance", kDaySeconds}});
    levelsToday_ = 0;
    spunToday_ = false;
}

void Campaign::saveUpForDoor() {
    // At most as many replays as the restaurant has levels: a door further off than that is a
    // finding, not something to grind for.
    for (int replays = 0; replays < options_.levels && pref("t2lock") != 1; ++replays) {
        buyUpgrades(false);
        // A lost replay uses up one of the rounds but is not counted, and the player stays on the
        // level select for the next. The attempt number grows with each replay, 6, 7, 8 with the
        // default options, which gives each its own luck.
        if (!playOnce(1, options_.levels, options_.attempts + replays).won) continue;
        ++result_.replaysForDoor;
        if (++levelsToday_ >= options_.levelsPerDay) nextDay();
        tapObject("LevelSelect/HomeButton");
        arriveAt("WorldScene");
        visitWorldMap();
        // Returns from the world map here, whereas the loop's normal end leaves the level select
        // showing; playRestaurant() handles both.
        if (pref("t2lock") == 1) return;
        tapObject("Canvas/TableButtons/Table1Button");
        arriveAt(catalogue::restaurantByTable(1)->levelSelectScene);
    }
}

void Campaign::playRestaurant(int restaurant) {
    const char* select = catalogue::restaurantByTable(restaurant)->levelSelectScene;
    const std::string highestKey = catalogue::restaurantByTable(restaurant)->levelLockKey;
    const std::string tableButton =
        restaurant == 1 ? "Canvas/TableButtons/Table1Button" : "Canvas/TableButtons/Table2Button";
    tapObject(tableButton);
    arriveAt(select);
    bool finished = false;
    // The next level comes from the game's own record, which a win moves on. A fresh store may
    // hold 0, hence the minimum of 1.
    for (int level = std::max(1, pref(highestKey)); level <= options_.levels;
         level = std::max(1, pref(highestKey))) {
        LevelRow row;
        row.restaurant = restaurant;
        row.level = level;
        for (;;) {
            claimAchievements();
            // Saving for the second restaurant, unless this level has just beaten the player.
            buyUpgrades(row.attempts > 0);
            // A won level is played again through its own button: Play now offers the next one.
            const std::string button = row.won ? kLevelButtons + "Level" + std::to_string(level)
                                               : "LevelSelect/PlayNextButton";
            if (row.won && !shownPath(button)) break;
            // Labels the try before it is counted: "R1-3/2" is the second try of level 3 in
            // restaurant 1.
            game_.mark("R" + std::to_string(restaurant) + "-" + std::to_string(level) + "/" +
                       std::to_string(row.attempts + 1));
            ++row.attempts;
            LevelResult r = playOnce(restaurant, level, row.attempts, button);
            // A win is kept through later tries for more stars, while coins, target and times are
            // those of the latest try.
            row.won = row.won || r.won;
            row.coins = r.coins;
            row.target = r.target;
            row.timeUsed = r.timeUsed;
            row.levelTime = r.levelTime;
            row.attemptCoins.push_back(r.coins);
            if (row.attempts == 1) row.firstStars = r.won ? starsOf(level) : 0;
            // A won level is replayed until it has three stars or the skill's number of tries is
            // used up; the limit below also ends a level still lost.
            if (row.won && (row.attempts >= skill_.triesForThreeStars || starsOf(level) == 3))
                break;
            if (row.attempts >= options_.attempts) break;
        }
        row.stars = starsOf(level);
        row.upgrades = upgrades_;
        row.bank = pref("totalCoins");
        row.gems = pref("totalGems");
        row.xp = pref("totalXP");
        result_.rows.push_back(row);
        std::fprintf(stderr, "%s R%d L%d attempts %d %s coins %d/%d stars %d bank %d\n",
                     skill_.name.c_str(), restaurant, level, row.attempts, row.won ? "won" : "lost",
                     row.coins, row.target, row.stars, row.bank);
        if (row.won && level >= options_.levels) {  // the last level stays the highest
            finished = true;
            break;
        }
        if (!row.won) {
            result_.log.push_back("restaurant " + std::to_string(restaurant) + " level " +
                                  std::to_string(level) + " lost " + std::to_string(row.attempts) +
                                  " times: the campaign of this restaurant stops there");
            break;
        }
        // The increment stands first so that it runs for each level won; after the || it would be
        // skipped whenever the left side was true.
        if (++levelsToday_ >= options_.levelsPerDay || (restaurant == 1 && pref("t2lock") != 1)) {
            // Back to the world map: the next day's wheel, and the second restaurant's door.
            if (levelsToday_ >= options_.levelsPerDay) nextDay();
            tapObject("LevelSelect/HomeButton");
            arriveAt("WorldScene");
            visitWorldMap();
            tapObject(tableButton);
            arriveAt(select);
        }
    }
    if (finished && restaurant == 1 && pref("t2lock") != 1) saveUpForDoor();
    // saveUpForDoor() may already have ended on the world map, where there is no home button to
    // tap.
    if (game_.scene() == select) {
        tapObject("LevelSelect/HomeButton");
        arriveAt("WorldScene");
    }
}

// Returns a result even when something throws, with the rows finished up to then. Only result_ is
// reset here; the day counters, met orders and upgrade count keep their values if the same object
// runs again.
CampaignResult Campaign::run() {
    result_ = {};
    result_.skill = skill_.name;
    result_.seed = options_.seed;
    result_.secondOnly = options_.secondOnly;
    try {
        // With the lock already set, tryOpenSecond() returns at once and the first restaurant is
        // skipped below.
        if (options_.secondOnly) game_.must({{"cmd", "pref_set"}, {"key", "t2lock"}, {"value", 1}});
        arriveAt("MainScene");
        tapObject("Canvas/PlayButton");
        arriveAt("WorldScene");
        visitWorldMap();
        if (!options_.secondOnly) playRestaurant(1);
        // One more look at the door before deciding whether the second restaurant can be played.
        visitWorldMap();
        if (pref("t2lock") == 1)
            playRestaurant(2);
        else
            result_.log.push_back("the second restaurant was never bought");
    } catch (const std::exception& e) {
        result_.log.push_back(std::string("stopped: ") + e.what());
    }
    result_.gameSeconds = game_.time();
    return result_;
}

}  // namespace bot

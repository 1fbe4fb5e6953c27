// Level 1 as a first-time player meets it, played through the real kitchen with taps and game
// time. The player is slow: three seconds to read each new hint before doing what the hand
// shows, a second for every tap, and it never cooks ahead: it only does what the hand pointed at
// for a dish someone at the counter is showing. It must still win level 1 of both restaurants,
// and a replay of level 1 must go no worse for it than level 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "LevelTestKit.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Cup.h"
#include "kitchen/Plate.h"
#include "kitchen/Stove.h"
#include "level/OtherUI.h"
#include "progress/Preferences.h"
#include "screens/HandPointer.h"
#include "screens/Tutorial.h"

namespace leveltest {
namespace {

constexpr double kReadSeconds = 3;
constexpr double kTapSeconds = 1;

// The stations the lesson of each restaurant points at, by the tutorial's item numbers.
struct Lesson {
    const char* scene;
    const char* dish;   // the order the lesson teaches
    const char* drink;  // the drink whose hint comes with the level
    std::vector<int> start;  // taps that start the dish: bread and patty, or the steak
    int stove, plate, cup;
};
const Lesson kBurger{"FoodTruck", "T1_A1", "T1_C1", {0, 1}, 2, 3, 5};
const Lesson kSteak{"Table2New", "T2_A1", "T2_J1", {0}, 1, 2, 11};

struct Outcome {
    int coins = 0, target = 0, served = 0, guests = 0;
    double endedAt = 0;
    bool won = false;
    double share() const { return target ? static_cast<double>(coins) / target : 0; }
};

class FirstTimer {
public:
    FirstTimer(LevelRun& run, const Lesson& lesson) : run_(run), lesson_(lesson) {}

    Outcome play() {
        const double limit = 300;  // game seconds; every level ends well before
        while (!run_.result().shown() && run_.time() < limit) {
            if (run_.time() >= busyUntil_) act();
            run_.frames(1);
            watchHud();
        }
        Outcome o;
        o.coins = run_.target().coinsGot;
        o.target = run_.table().TargetCoins;
        o.served = run_.target().customerServed;
        o.guests = run_.table().Total_Customers;
        eng::GameObject* win = run_.result().levelComplete.get();
        o.won = run_.result().shown() && win && win->activeSelf();
        o.endedAt = run_.time();
        return o;
    }

    int hintsRead() const { return hints_; }
    // What the HUD did wrong on the way: the player throws nothing away, so the coin counter
    // never goes down, and the clock only ever counts down.
    const std::string& hudFaults() const { return hudFaults_; }
    const std::string& log() const { return log_; }

private:
    static int leading(const std::string& s) {
        return s.empty() || !std::isdigit(static_cast<unsigned char>(s[0])) ? -1 : std::stoi(s);
    }
    void watchHud() {
        const int coins = leading(run_.target().CoinsText->text);
        const std::string& clock = run_.otherUI().timerText->text;
        const auto colon = clock.find(':');
        const int secs = colon == std::string::npos
                             ? -1
                             : leading(clock) * 60 + leading(clock.substr(colon + 1));
        const std::string at = " at " + std::to_string(run_.time()) + "\n";
        if (coins < shownCoins_) hudFaults_ += "coins went from " + std::to_string(shownCoins_) +
                                               " to " + std::to_string(coins) + at;
        if (shownClock_ >= 0 && secs > shownClock_)
            hudFaults_ += "clock went from " + std::to_string(shownClock_) + " s up to " +
                          std::to_string(secs) + " s" + at;
        shownCoins_ = coins;
        shownClock_ = secs;
    }

    Tutorial& tutorial() { return *Tutorial::instance.get(); }
    eng::GameObject* item(int k) { return tutorial().tutorialItems.at(static_cast<size_t>(k)).get(); }

    // The tutorial item the hand points at, or -1 while no hand shows.
    int handTarget() {
        Tutorial* t = Tutorial::instance.alive();
        if (!t || !t->pointer || !t->pointer->gameObject()->activeInHierarchy()) return -1;
        const float lift = run_.world().activeSceneName() == "Table2New" ? 1.1f : 0.5f;
        const eng::Vec3 p = t->pointer->gameObject()->position();
        for (size_t k = 0; k < t->tutorialItems.size(); ++k) {
            const eng::GameObject* o = t->tutorialItems[k].get();
            if (o && std::abs(o->position().x - p.x) < 1e-3f &&
                std::abs(o->position().y + lift - p.y) < 1e-3f)
                return static_cast<int>(k);
        }
        return -1;
    }

    // A tap where the player sees the item: the fingertip on the station's picture.
    void tapAt(eng::GameObject* o) {
        log_ += std::to_string(run_.time()).substr(0, 5) + " tap " + o->name + "\n";
        const eng::Vec2 s = run_.engine().camera().worldToScreen(o->position());
        run_.engine().input().press(s.x, s.y);
        run_.engine().input().release(s.x, s.y);
        busyUntil_ = run_.time() + kTapSeconds;
    }

    int wanted(const std::string& id) {
        int n = 0;
        for (auto& ref : run_.counter().customerOnTable)
            if (Customer* c = ref.alive(); c && c->isWaiting)
                n += static_cast<int>(std::count(c->customerIds.begin(), c->customerIds.end(), id));
        return n;
    }

    void act() {
        const int hand = handTarget();
        if (hand >= 0) {
            if (hand != readingFor_) {
                readingFor_ = hand;
                ++hints_;
                log_ += std::to_string(run_.time()).substr(0, 5) + " read hint at " +
                        item(hand)->name + "\n";
                busyUntil_ = run_.time() + kReadSeconds;
                return;
            }
            readingFor_ = -1;
            tapAt(item(hand));
            return;
        }
        readingFor_ = -1;
        repeatLesson();
    }

    // What the hand has shown, done again for the dishes on display.
    void repeatLesson() {
        auto* plate = item(lesson_.plate)->get<Plate>();
        auto* stove = item(lesson_.stove)->get<Stove>();
        auto* cup = item(lesson_.cup)->get<Cup>();
        eng::GameObject* onStove = stove->Item_On_Stove.alive();
        auto* cooking = onStove ? onStove->get<CookingItem>() : nullptr;
        const bool dishReady = plate->Plate_is_Busy && plate->ItemId == lesson_.dish;
        if (dishReady && wanted(lesson_.dish) > 0) return tapAt(plate->gameObject());
        if (cup && cup->IsClickAble && wanted(lesson_.drink) > 0) return tapAt(cup->gameObject());
        if (cooking && cooking->isCooked) return tapAt(onStove);  // to the plate, or the bin
        const bool dishUnderWay = plate->Plate_is_Busy || onStove;
        if (wanted(lesson_.dish) > 0 && !dishUnderWay && pending_.empty()) {
            // The start of a dish is a few taps in a row.
            pending_ = lesson_.start;
        }
        if (!pending_.empty()) {
            const int k = pending_.front();
            pending_.erase(pending_.begin());
            return tapAt(item(k));
        }
    }

    LevelRun& run_;
    const Lesson& lesson_;
    double busyUntil_ = 0;
    int readingFor_ = -1;
    int hints_ = 0;
    std::vector<int> pending_;
    std::string log_;
    std::string hudFaults_;
    int shownCoins_ = 0;
    int shownClock_ = -1;
};

LevelOptions freshPlayer(const Lesson& lesson, int level) {
    LevelOptions o;
    o.scene = lesson.scene;
    o.level = level;
    return o;
}

// A player who has been through the lesson once and comes back.
LevelOptions returningPlayer(const Lesson& lesson, int level) {
    LevelOptions o = freshPlayer(lesson, level);
    o.beforeLoad = [scene = std::string(lesson.scene)](eng::Engine&) {
        for (const char* key : {"bBreadtut", "bPattytutTap", "bPattytutDrag", "orderServeTut",
                                "coffeeTut", "t2SteaktutTap", "t2SteaktutDrag", "t2orderServeTut",
                                "T2Juicetut"})
            Preferences::setInt(key, 2);
    };
    return o;
}

class FirstLevel : public ::testing::TestWithParam<const Lesson*> {};

TEST_P(FirstLevel, ASlowFirstTimerFollowingTheHandWinsIt) {
    const Lesson& lesson = *GetParam();
    LevelRun run(freshPlayer(lesson, 1));
    FirstTimer player(run, lesson);
    const Outcome o = player.play();
    EXPECT_GE(player.hintsRead(), 4) << "the lesson was followed step by step";
    EXPECT_TRUE(o.won) << o.coins << " of " << o.target << "\n" << player.log();
    EXPECT_EQ(o.served, o.guests) << "nobody walked out; the level ended at " << o.endedAt;
    EXPECT_EQ(player.hudFaults(), "");
}

// In relaxed mode the clock holds and nobody walks out: the same player wins, serving everyone,
// and the clock never counts.
TEST_P(FirstLevel, TheFirstTimerWinsItInRelaxedMode) {
    const Lesson& lesson = *GetParam();
    LevelOptions options = freshPlayer(lesson, 1);
    options.beforeLoad = [](eng::Engine&) { Preferences::set_relaxedMode(1); };
    LevelRun run(std::move(options));
    FirstTimer player(run, lesson);
    const Outcome o = player.play();
    EXPECT_TRUE(o.won) << o.coins << " of " << o.target << "\n" << player.log();
    EXPECT_EQ(o.served, o.guests);
    EXPECT_EQ(run.otherUI().timerText->text, OtherUI::kRelaxedClock);
    EXPECT_EQ(Preferences::Level_Locking() + Preferences::t2Level_Locking(), 3)
        << "the win opened level 2";
    EXPECT_TRUE(run.result().relaxedBadge->activeSelf());
    EXPECT_EQ(player.hudFaults(), "");
}

TEST_P(FirstLevel, AReplayIsNoHarderThanLevelTwo) {
    const Lesson& lesson = *GetParam();
    LevelRun replay(returningPlayer(lesson, 1));
    const Outcome first = FirstTimer(replay, lesson).play();
    LevelRun second(returningPlayer(lesson, 2));
    FirstTimer nextPlayer(second, lesson);
    const Outcome next = nextPlayer.play();
    EXPECT_EQ(nextPlayer.hudFaults(), "");
    EXPECT_TRUE(first.won) << first.coins << " of " << first.target;
    EXPECT_GE(first.share(), next.share())
        << "level 1 replay " << first.coins << "/" << first.target << ", level 2 " << next.coins
        << "/" << next.target;
}

INSTANTIATE_TEST_SUITE_P(Restaurants, FirstLevel, ::testing::Values(&kBurger, &kSteak),
                         [](const auto& info) { return std::string(info.param->scene); });

}  // namespace
}  // namespace leveltest

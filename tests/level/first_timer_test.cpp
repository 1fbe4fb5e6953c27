// The first levels as a first-time player meets them, played through the real kitchen with taps
// and game time. The player is slow: three seconds to read each new hint before doing what the
// hand shows, three to read a guest's bubble, a second for every tap, and it never cooks ahead:
// it looks after the guest waiting longest, one order at a time, making what the bubble shows
// the way the counter's stations make it. It must win level 1 of both restaurants, a replay of
// level 1 must go no worse for it than level 2, and in relaxed mode it also wins level 10.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "LevelTestKit.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Item.h"
#include "kitchen/Maker.h"
#include "kitchen/Plate.h"
#include "kitchen/ReadyItemHolder.h"
#include "kitchen/Stove.h"
#include "level/OtherUI.h"
#include "progress/Preferences.h"
#include "screens/HandPointer.h"
#include "screens/Tutorial.h"
#include "tools/bot/Menu.h"

namespace leveltest {
namespace {

constexpr double kReadSeconds = 3;
constexpr double kTapSeconds = 1;

// A restaurant as the first-timer meets it: the scene, and what it has learnt of its kitchen
// (which station makes what, read off the counter and the order bubbles as any player does).
struct Restaurant {
    const char* scene;
    int number;
};
const Restaurant kBurger{"FoodTruck", 1};
const Restaurant kSteak{"Table2New", 2};

struct Outcome {
    int coins = 0, target = 0, served = 0, guests = 0;
    double endedAt = 0;
    bool won = false;
    double share() const { return target ? static_cast<double>(coins) / target : 0; }
};

class FirstTimer {
  public:
    FirstTimer(LevelRun& run, const Restaurant& restaurant) : run_(run), restaurant_(restaurant) {}

    // `limit` in game seconds: a level with a countdown ends well before the default.
    Outcome play(double limit = 300) {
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
        if (coins < shownCoins_)
            hudFaults_ += "coins went from " + std::to_string(shownCoins_) + " to " +
                          std::to_string(coins) + at;
        if (shownClock_ >= 0 && secs > shownClock_)
            hudFaults_ += "clock went from " + std::to_string(shownClock_) + " s up to " +
                          std::to_string(secs) + " s" + at;
        shownCoins_ = coins;
        shownClock_ = secs;
    }

    Tutorial& tutorial() { return *Tutorial::instance.get(); }
    eng::GameObject* item(int k) {
        return tutorial().tutorialItems.at(static_cast<size_t>(k)).get();
    }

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

    // The guest the first-timer looks after: the one waiting longest with something still
    // shown in its bubble. It serves that guest only, one order at a time.
    Customer* guest() {
        for (auto& ref : run_.counter().customerOnTable)
            if (Customer* c = ref.alive(); c && c->isWaiting && !c->customerIds.empty()) return c;
        return nullptr;
    }

    // The kitchen's stations of one kind that show on screen, in the order the scene lays
    // them out.
    template <class T>
    std::vector<T*> stations(const std::string& kind) {
        std::vector<T*> out;
        std::vector<eng::GameObject*> todo{run_.world().find("Kitchen")};
        while (!todo.empty()) {
            eng::GameObject* o = todo.back();
            todo.pop_back();
            if (!o || !o->activeInHierarchy()) continue;
            if (auto* c = dynamic_cast<T*>(o->getByType(kind))) out.push_back(c);
            for (size_t i = o->childCount(); i-- > 0;) todo.push_back(o->child(i));
        }
        return out;
    }
    eng::GameObject* dispenser(const std::string& path) {
        eng::GameObject* o = run_.world().findPath(path);
        Item* item = o ? o->get<Item>() : nullptr;
        return item && !item->islocked ? o : nullptr;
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
        Customer* c = guest();
        if (!c) return;
        if (c != readingGuest_) {  // a new bubble is read before anything is made for it
            readingGuest_ = c;
            log_ += std::to_string(run_.time()).substr(0, 5) + " read order " + c->customerIds[0] +
                    "\n";
            busyUntil_ = run_.time() + kReadSeconds;
            return;
        }
        const std::string& order = c->customerIds[0];
        const bot::Menu& menu = bot::menuOf(restaurant_.number);
        for (const bot::ReadyDish& d : menu.ready)
            if (d.order == order) return takeReady(d);
        for (const bot::PlateDish& d : menu.plates)
            if (d.orders.count(order)) return makeOnPlate(d, order);
    }

    // A cup or dessert is picked when one is ready; a fried batch is picked from its holder,
    // or started when the fryer is free.
    void takeReady(const bot::ReadyDish& d) {
        if (d.holder.empty()) {
            for (TapDrag* t : stations<TapDrag>(d.item))
                if (t->IsClickAble) return tapAt(t->gameObject());
            return;
        }
        for (ReadyItemHolder* h : stations<ReadyItemHolder>(d.holder))
            if (!h->islocked && h->Holder_is_Busy)
                if (eng::GameObject* batch = h->Item_On_Holder.alive()) return tapAt(batch);
        for (Maker* m : stations<Maker>(d.maker))
            if (!m->islocked && !m->MakerIsBusy)
                if (eng::GameObject* start = run_.world().findPath(d.start)) return tapAt(start);
    }

    // A plated dish, made the way the counter shows it: bread on a plate, the main item on a
    // stove until it is done, onto the plate, the add-ons the bubble shows, then the plate to
    // the guest.
    void makeOnPlate(const bot::PlateDish& d, const std::string& order) {
        const std::set<std::string>& need = d.orders.at(order);
        std::vector<Plate*> plates;
        for (Plate* p : stations<Plate>(d.plate))
            if (!p->islocked) plates.push_back(p);
        for (Plate* p : plates)
            if (p->MainItem1 && p->ItemId == order) return tapAt(p->gameObject());
        for (Plate* p : plates) {
            if (!p->MainItem1 || !d.orders.count(p->ItemId)) continue;
            const std::set<std::string>& has = d.orders.at(p->ItemId);
            if (!std::includes(need.begin(), need.end(), has.begin(), has.end())) continue;
            for (const std::string& addOn : need)
                if (!has.count(addOn))
                    if (eng::GameObject* o = dispenser(d.addOns.at(addOn))) return tapAt(o);
        }
        bool cooking = false;
        for (Stove* s : stations<Stove>(d.stove)) {
            eng::GameObject* onStove = s->islocked ? nullptr : s->Item_On_Stove.alive();
            auto* item = onStove ? onStove->get<CookingItem>() : nullptr;
            if (!item) continue;
            if (item->isCooked || item->isBurned)
                return tapAt(onStove);  // to the plate, or the bin
            cooking = true;
        }
        if (cooking) return;
        const bool breadLaid = std::any_of(plates.begin(), plates.end(), [](Plate* p) {
            return p->Plate_is_Busy && !p->MainItem1;
        });
        if (!d.bread.empty() && !breadLaid)
            if (eng::GameObject* bread = dispenser(d.bread)) return tapAt(bread);
        if (eng::GameObject* main = dispenser(d.main)) tapAt(main);
    }

    LevelRun& run_;
    const Restaurant& restaurant_;
    Customer* readingGuest_ = nullptr;
    double busyUntil_ = 0;
    int readingFor_ = -1;
    int hints_ = 0;
    std::string log_;
    std::string hudFaults_;
    int shownCoins_ = 0;
    int shownClock_ = -1;
};

LevelOptions freshPlayer(const Restaurant& lesson, int level) {
    LevelOptions o;
    o.scene = lesson.scene;
    o.level = level;
    return o;
}

// A player who has been through the lesson once and comes back.
LevelOptions returningPlayer(const Restaurant& lesson, int level) {
    LevelOptions o = freshPlayer(lesson, level);
    o.beforeLoad = [scene = std::string(lesson.scene)](eng::Engine&) {
        for (const char* key :
             {"bBreadtut", "bPattytutTap", "bPattytutDrag", "orderServeTut", "coffeeTut",
              "t2SteaktutTap", "t2SteaktutDrag", "t2orderServeTut", "T2Juicetut"})
            Preferences::setInt(key, 2);
    };
    return o;
}

class FirstLevel : public ::testing::TestWithParam<const Restaurant*> {};

TEST_P(FirstLevel, ASlowFirstTimerFollowingTheHandWinsIt) {
    const Restaurant& lesson = *GetParam();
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
    const Restaurant& lesson = *GetParam();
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
    const Restaurant& lesson = *GetParam();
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

// Level 10 asks for every dish the kitchen has opened by then. The first-timer reads each bubble
// and makes what it shows, one guest and one dish at a time: in relaxed mode that is enough to
// serve everyone and reach the target, however long it takes.
class TenthLevel : public ::testing::TestWithParam<const Restaurant*> {};

TEST_P(TenthLevel, TheFirstTimerMakingWhatEachBubbleShowsWinsItInRelaxedMode) {
    const Restaurant& restaurant = *GetParam();
    LevelOptions options = returningPlayer(restaurant, 10);
    options.beforeLoad = [lessonsDone = options.beforeLoad, &restaurant](eng::Engine& e) {
        lessonsDone(e);  // and levels 1 to 9 won, which opens level 10 and what it serves
        if (restaurant.number == 1)
            Preferences::set_Level_Locking(10);
        else
            Preferences::set_t2Level_Locking(10);
        Preferences::set_relaxedMode(1);
    };
    LevelRun run(std::move(options));
    FirstTimer player(run, restaurant);
    const Outcome o = player.play(1200);
    EXPECT_TRUE(o.won) << o.coins << " of " << o.target << " by " << o.endedAt << " s\n"
                       << player.log();
    EXPECT_EQ(o.served, o.guests);
    EXPECT_GE(o.coins, o.target);
    EXPECT_EQ(run.otherUI().timerText->text, OtherUI::kRelaxedClock);
    EXPECT_TRUE(run.result().relaxedBadge->activeSelf());
    EXPECT_TRUE(Preferences::relaxedStars(restaurant.number, 10)) << "for the level select";
    EXPECT_EQ(player.hudFaults(), "");
}

INSTANTIATE_TEST_SUITE_P(Restaurants, TenthLevel, ::testing::Values(&kBurger, &kSteak),
                         [](const auto& info) { return std::string(info.param->scene); });

INSTANTIATE_TEST_SUITE_P(Restaurants, FirstLevel, ::testing::Values(&kBurger, &kSteak),
                         [](const auto& info) { return std::string(info.param->scene); });

}  // namespace
}  // namespace leveltest

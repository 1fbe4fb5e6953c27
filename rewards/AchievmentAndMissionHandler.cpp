/*
 * Keeps goal counters in the store and counts play time. The tracked goal list is expanded into
 * getters and setters that go through readGoal and writeGoal, so the handler holds no copy of
 * those counts. XpRelatedAcheivements copies values from Preferences whenever it is called, while
 * the play-time routine is started by Awake and then runs by itself.
 */
#include "rewards/AchievmentAndMissionHandler.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Saturating.h"
#include "progress/Preferences.h"

namespace {

int readGoal(std::string_view key) {
    return eng::engine().store().getInt(std::string(key), 0);
}

void writeGoal(std::string_view key, bool adds, int value) {
    auto& store = eng::engine().store();
    const std::string k(key);
    // An "adds" goal stops at the int limit instead of wrapping to a negative count.
    store.setInt(k, adds ? eng::addSaturated(store.getInt(k, 0), value) : value);
}

}  // namespace

// Each row of the goal list becomes one getter and one setter; its third column decides whether
// the setter adds or replaces.
#define COUNTER_RUSH_DEFINE_GOAL(property, key, adds)             \
    int AchievmentAndMissionHandler::property() const {           \
        return readGoal(GameConstants::key);                      \
    }                                                             \
    void AchievmentAndMissionHandler::set_##property(int value) { \
        writeGoal(GameConstants::key, adds, value);               \
    }
COUNTER_RUSH_TRACKED_GOALS(COUNTER_RUSH_DEFINE_GOAL)
#undef COUNTER_RUSH_DEFINE_GOAL

int AchievmentAndMissionHandler::count(std::string_view key) {
    return readGoal(key);
}

bool AchievmentAndMissionHandler::isTracked(std::string_view key) {
#define COUNTER_RUSH_MATCH_GOAL(property, field, adds) \
    if (key == GameConstants::field) return true;
    COUNTER_RUSH_TRACKED_GOALS(COUNTER_RUSH_MATCH_GOAL)
#undef COUNTER_RUSH_MATCH_GOAL
    return false;
}

eng::Routine AchievmentAndMissionHandler::PlayForAnHourStatus() {
    auto& store = eng::engine().store();
    const std::string key(GameConstants::PlayAnHour);
    // An exact float comparison works because kHour itself is what gets stored, and whole seconds
    // up to 3600 are exact in a float.
    if (store.getFloat(key, 0) == kHour) {
        currentTimeSpane = kHour;
        co_return;
    }
    // Each second is counted from the start, not from the frame that ended the last one, so
    // frames that do not divide a second evenly never make the hour longer.
    const double start = eng::engine().clock().time;
    while (currentTimeSpane < kHour) {
        // With start at 10 the first second is due at 11. If the frame comes at 11.02, the next
        // wait is 0.98 s, so the delay is not carried on.
        const double due = start + static_cast<double>(currentTimeSpane) + 1;
        co_await eng::Wait{static_cast<float>(due - eng::engine().clock().time)};
        currentTimeSpane += 1;
    }
    store.setFloat(key, kHour);
}

void AchievmentAndMissionHandler::XpRelatedAcheivements() {
    const int xp = Preferences::totalXP();
    const int coins = Preferences::totalCoins();
    // The bound freezes a goal once passed: an XP level of 12 is stored, and later calls leave it
    // alone. Likewise 18,000 coins stay recorded after the player spends them.
    if (Recognized_Chef() <= 11) set_Recognized_Chef(xp);
    if (Professional_Cook() <= 21) set_Professional_Cook(xp);
    if (Top_Chef() <= 21) set_Top_Chef(xp);
    if (Rich_In_Coins() <= 17999) set_Rich_In_Coins(coins);
    if (Be_a_Millionaire() <= 999999) set_Be_a_Millionaire(coins);
    // No bound here or for Finest_Fish_Salad: both follow their source on every call.
    set_Finest_Burger_Bread(Preferences::bBraedupdate());
    if (Burger_Stove_Once() <= 1) set_Burger_Stove_Once(Preferences::burgerStoveupdate());
    if (Pick_One_T1() <= 1 &&
        (Preferences::bPlateupdate() >= 1 || Preferences::hPlateupdate() >= 1))
        set_Pick_One_T1(1);
    if (Give_Best_T1() <= 4)
        set_Give_Best_T1(
            eng::addSaturated(Preferences::hPlateupdate(), Preferences::hotStoveupdate()));
    set_Finest_Fish_Salad(Preferences::t2FishSaladupdate());
    if (Fish_Stove_Once() <= 1) set_Fish_Stove_Once(Preferences::t2FishStoveupdate());
    if (Pick_One_T2() <= 1 &&
        (Preferences::t2BBQPlateupdate() >= 1 || Preferences::t2FishPlateupdate() >= 1))
        set_Pick_One_T2(1);
    if (Give_Best_T2() <= 4)
        set_Give_Best_T2(eng::addSaturated(Preferences::t2SteakPlateupdate(),
                                           Preferences::t2SteakStoveupdate()));
}

void AchievmentAndMissionHandler::Awake() {
    if (instance.alive() && instance.get() != this) {
        // Returning here keeps a duplicate from replacing the instance or starting a second
        // play-time routine.
        eng::destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->dontDestroyOnLoad = true;
    eng::startRoutine(this, PlayForAnHourStatus());
}

void AchievmentAndMissionHandler::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the handler that stays.
    if (instance.get() == this) instance.reset();
}

void AchievmentAndMissionHandler::fields(eng::FieldIO& io) {
    io("currentTimeSpane", currentTimeSpane);
}

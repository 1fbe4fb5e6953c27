#pragma once
// Goal counters of the whole run. Each tracked goal is an int in the store under the goal's
// name; writing an "adds" goal adds the value to its count, writing a "sets" goal replaces it.
// Callers test their bounds on the stored value before they write. The handler also counts the
// seconds played in this run, on game time, towards the play-time goal.
#include <string_view>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "rewards/GameConstants.h"

// X(property, GameConstants field, adds)
#define COUNTER_RUSH_TRACKED_GOALS(X)                             \
    X(NON_STOP_COOKING_CHEF, Nonstop_Cooking_Chef, true)          \
    X(OUT_OF_COINS, Out_of_Coins, true)                           \
    X(GOOD_DAY, Good_Day, true)                                   \
    X(BEING_LAZY, Being_Lazy, true)                               \
    X(CUSTOMER_SATISFACTION, Customers_Satisfaction, true)        \
    X(Tips_Collector, Tips_Collector, true)                       \
    X(CUSTOMER_BONUS, Bonus_Customer, true)                       \
    X(FOOD_ON_FIRE, Food_on_Fire, true)                           \
    X(REWARDED_CHEF, Rewarded_Chef, true)                         \
    X(HOT_SUMMER_COLD_WINTER, Hot_Summer_Cold_Winter, true)       \
    X(FAMOUS_RESTAURANT_IN_TOWN, Famous_Restaurant_in_Town, true) \
    X(POPULAR_RESTAURANT, Popular_Restaurant, true)               \
    X(DELICIOUS_CRABS, Delicious_Crabs, true)                     \
    X(Coffee_Serve, Coffee_Serve, true)                           \
    X(Recognized_Chef, Recognized_Chef, false)                    \
    X(Professional_Cook, Professional_Cook, false)                \
    X(Top_Chef, Top_Chef, false)                                  \
    X(Rich_In_Coins, Rich_In_Coins, false)                        \
    X(Be_a_Millionaire, Be_a_Millionaire, false)                  \
    X(Finest_Burger_Bread, Finest_Burger_Bread, false)            \
    X(Burger_Stove_Once, Burger_Stove_Once, false)                \
    X(Pick_One_T1, Pick_One_T1, false)                            \
    X(Give_Best_T1, Give_Best_T1, false)                          \
    X(Finest_Fish_Salad, Finest_Fish_Salad, false)                \
    X(Fish_Stove_Once, Fish_Stove_Once, false)                    \
    X(Pick_One_T2, Pick_One_T2, false)                            \
    X(Give_Best_T2, Give_Best_T2, false)

class AchievmentAndMissionHandler : public eng::Component {
    ENG_COMPONENT(AchievmentAndMissionHandler, eng::Component)
  public:
    static inline eng::Ref<AchievmentAndMissionHandler> instance;

    // The play-time goal's target, and what is stored under its name once it is reached.
    static constexpr float kHour = 3600;

    // Seconds of game time played in this run, 0 to kHour. Only a finished hour is stored, so
    // a new run starts again from 0 unless an earlier one reached the hour.
    float currentTimeSpane = 0;

#define COUNTER_RUSH_DECLARE_GOAL(property, key, adds) \
    int property() const;                              \
    void set_##property(int value);
    COUNTER_RUSH_TRACKED_GOALS(COUNTER_RUSH_DECLARE_GOAL)
#undef COUNTER_RUSH_DECLARE_GOAL

    // The same counters by store key, for code that picks a goal at run time.
    static int count(std::string_view key);
    // Whether the name is one of the tracked goals (anything else never moves).
    static bool isTracked(std::string_view key);

    // The play-time counter: one second of game time at a time, so it stands still while the
    // game's time scale is 0 (a paused or lost level) and while no frames run (the window in
    // the background). Started once, by the handler that becomes the instance.
    eng::Routine PlayForAnHourStatus();

    // The goals that follow the player's XP level, coins and upgrade levels, each recomputed
    // from its source until it passes its bound.
    void XpRelatedAcheivements();

    // The first handler registers itself, starts the counter and outlives scene changes; later
    // copies remove themselves at once.
    void Awake() override;
    void OnDestroy() override;
    void fields(eng::FieldIO& io) override;
};

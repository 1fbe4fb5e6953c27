#pragma once
// Goal counters of the whole run. Each tracked goal is an int in the store under the goal's
// name; writing an "adds" goal adds the value to its count, writing a "sets" goal replaces it.
// Callers test their bounds on the stored value before they write.
#include <string_view>

#include "engine/Component.h"

// X(property, key, adds)
#define COUNTER_RUSH_TRACKED_GOALS(X)                                  \
    X(NON_STOP_COOKING_CHEF, "Nonstop Cooking Chef", true)             \
    X(OUT_OF_COINS, "Out of Coins", true)                              \
    X(GOOD_DAY, "Good Day!", true)                                     \
    X(BEING_LAZY, "Being Lazy", true)                                  \
    X(CUSTOMER_SATISFACTION, "Customers Satisfaction", true)           \
    X(Tips_Collector, "Tips Collector", true)                          \
    X(CUSTOMER_BONUS, "Bonus Customer", true)                          \
    X(FOOD_ON_FIRE, "Food on Fire", true)                              \
    X(REWARDED_CHEF, "Rewarded Chef", true)                            \
    X(HOT_SUMMER_COLD_WINTER, "Hot Summer/Cold Winter", true)          \
    X(FAMOUS_RESTAURANT_IN_TOWN, "Famous Restaurant in Town", true)    \
    X(POPULAR_RESTAURANT, "Popular Restaurant", true)                  \
    X(DELICIOUS_CRABS, "Delicious Crabs", true)                        \
    X(Coffee_Serve, "Cann't Do without Coffee", true)                  \
    X(Recognized_Chef, "Recognized Chef", false)                       \
    X(Professional_Cook, "Professional Cook", false)                   \
    X(Top_Chef, "Top Chef", false)                                     \
    X(Rich_In_Coins, "Rich In Coins", false)                           \
    X(Be_a_Millionaire, "Be a Millionaire", false)                     \
    X(Finest_Burger_Bread, "Finest Burger Bread", false)               \
    X(Burger_Stove_Once, "Next Best Thing", false)                     \
    X(Pick_One_T1, "Pick one", false)                                  \
    X(Give_Best_T1, "Give it your best", false)                        \
    X(Finest_Fish_Salad, "Finest Fish Salad", false)                   \
    X(Fish_Stove_Once, "Next Best Thing!", false)                      \
    X(Pick_One_T2, "Pick one!", false)                                 \
    X(Give_Best_T2, "Give it your best!", false)

class AchievmentAndMissionHandler : public eng::Component {
    ENG_COMPONENT(AchievmentAndMissionHandler, eng::Component)
public:
    static inline eng::Ref<AchievmentAndMissionHandler> instance;

#define COUNTER_RUSH_DECLARE_GOAL(property, key, adds) \
    int property() const;                              \
    void set_##property(int value);
    COUNTER_RUSH_TRACKED_GOALS(COUNTER_RUSH_DECLARE_GOAL)
#undef COUNTER_RUSH_DECLARE_GOAL

    // The same counters by store key, for code that picks a goal at run time.
    static int count(std::string_view key);

    // The first handler registers itself and outlives scene changes; later copies remove
    // themselves at once.
    void Awake() override;
    void OnDestroy() override;
};

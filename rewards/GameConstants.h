/*
 * Gathers goal names as constant text views, used by the handler as store keys and reached by the
 * entry loader through isTracked. The handler's goal list picks fields by identifier, so
 * identifier and text may differ, but each field it lists must exist here. Texts are matched
 * character by character, with case, blanks and punctuation counting.
 */
#pragma once
// The names of every goal of the achievements and missions panel. A tracked goal's name is also
// the store key of its progress, and "Claimed_" + name marks its reward as taken, so these
// texts are part of every saved game: never reword them, blanks and misspellings included.
#include <string_view>

// Static constexpr members are implicitly inline, so the source files that include this share one
// definition of each.
struct GameConstants {
    // Tracked goals, advanced by play or recomputed when the panel opens.
    static constexpr std::string_view Nonstop_Cooking_Chef = "Nonstop Cooking Chef";
    // This field and those down to Coffee_Serve are adding goals: a write adds its value to the
    // stored count.
    static constexpr std::string_view Out_of_Coins = "Out of Coins";
    static constexpr std::string_view Good_Day = "Good Day!";
    static constexpr std::string_view Being_Lazy = "Being Lazy";
    static constexpr std::string_view Customers_Satisfaction = "Customers Satisfaction";
    static constexpr std::string_view Tips_Collector = "Tips Collector";
    static constexpr std::string_view Bonus_Customer = "Bonus Customer";
    static constexpr std::string_view Food_on_Fire = "Food on Fire";
    static constexpr std::string_view Rewarded_Chef = "Rewarded Chef";
    static constexpr std::string_view Hot_Summer_Cold_Winter = "Hot Summer/Cold Winter";
    static constexpr std::string_view Famous_Restaurant_in_Town = "Famous Restaurant in Town";
    static constexpr std::string_view Popular_Restaurant = "Popular Restaurant";
    static constexpr std::string_view Delicious_Crabs = "Delicious Crabs";
    // Field and text share little but the word Coffee; the text is what the store and the data
    // file use.
    static constexpr std::string_view Coffee_Serve = "Cann't Do without Coffee";
    // The goals from here to Give_Best_T2 are replaced rather than added to. This one takes the XP
    // level until 12 or more is stored.
    static constexpr std::string_view Recognized_Chef = "Recognized Chef";
    static constexpr std::string_view Professional_Cook = "Professional Cook";
    static constexpr std::string_view Top_Chef = "Top Chef";
    // Follows the coin total until 18000 or more is stored; before that, a smaller total lowers it
    // again.
    static constexpr std::string_view Rich_In_Coins = "Rich In Coins";
    static constexpr std::string_view Be_a_Millionaire = "Be a Millionaire";
    // Written at every recompute with no upper bound, as is Finest_Fish_Salad, so the stored value
    // follows its source.
    static constexpr std::string_view Finest_Burger_Bread = "Finest Burger Bread";
    // Differs from the text of Fish_Stove_Once by the exclamation mark alone; without that mark
    // both goals would share one count.
    static constexpr std::string_view Burger_Stove_Once = "Next Best Thing";
    // Stored as 1 once either of two plate values reaches 1. The T2 text has an exclamation mark
    // to stay a separate key.
    static constexpr std::string_view Pick_One_T1 = "Pick one";
    // Holds the sum of two upgrade values: 2 and 3 store 5, and a stored 5 is no longer rewritten
    // by the recompute.
    static constexpr std::string_view Give_Best_T1 = "Give it your best";
    static constexpr std::string_view Finest_Fish_Salad = "Finest Fish Salad";
    static constexpr std::string_view Fish_Stove_Once = "Next Best Thing!";
    static constexpr std::string_view Pick_One_T2 = "Pick one!";
    static constexpr std::string_view Give_Best_T2 = "Give it your best!";

    // The play-time goal; its progress is counted in the run, not stored.
    static constexpr std::string_view PlayAnHour = "Play for an hour";

    // Names kept for goals that nothing tracks.
    static constexpr std::string_view Prefect_Cook = "Prefect Cook";
    // isTracked returns false for the names in this group, so an entry using one without playTime
    // loads with a warning.
    static constexpr std::string_view Happy_Customers_Reward = "Happy Customers Reward";
    // The blank at the end is part of the text; New_World and Big_investor end in one too.
    static constexpr std::string_view Top_Performer = "Top Performer ";
    static constexpr std::string_view Coffee_Tycoon = "Coffee Tycoon";
    static constexpr std::string_view Highly_Rated = "Highly Rated";
    static constexpr std::string_view Overtime_Reward = "Overtime Reward";
    static constexpr std::string_view Make_Investments = "Make Investments";
    static constexpr std::string_view Expansion_Master = "Expansion Master";
    static constexpr std::string_view Experience_Chef = "Experience Chef";
    static constexpr std::string_view Attendance_Reward = "Attendance Reward";
    static constexpr std::string_view Quick_Service = "Quick Service";
    static constexpr std::string_view Regular_Player = "Regular Player";
    // The underscore is in the text itself, as in Star_Chef; with a blank instead it would be
    // another name.
    static constexpr std::string_view Industrious_Cook = "Industrious_Cook";
    static constexpr std::string_view Over_Scorer = "Over Scorer";
    static constexpr std::string_view Bad_Day = "Bad Day";
    static constexpr std::string_view Swift_Service = "Swift Service";
    static constexpr std::string_view Manful_Cook = "Manful Cook";
    static constexpr std::string_view Food_Savior = "Food Savior";
    static constexpr std::string_view Lucky_Chef = "Lucky Chef";
    static constexpr std::string_view Hoarding_Money = "Hoarding Money";
    static constexpr std::string_view Top_Kitchen_Up_grader = "Top Kitchen Up grader";
    static constexpr std::string_view Unmatched_Service = "Unmatched Service";
    static constexpr std::string_view Quench_Customers_Thirst = "Quench Customers Thirst";
    static constexpr std::string_view Best_Baker = "Best Baker";
    static constexpr std::string_view New_World = "New World ";
    static constexpr std::string_view Wasted = "Wasted";
    static constexpr std::string_view Ultimate_Upgrader = "Ultimate Upgrader";
    static constexpr std::string_view Max_Upgrades = "Max Upgrades";
    static constexpr std::string_view Big_investor = "Big investor ";
    static constexpr std::string_view Star_Chef = "Star_Chef";
    static constexpr std::string_view Fresh_Octopus = "Fresh Octopus";
    static constexpr std::string_view Octopus_Sauce = "Octopus Sauce";
    static constexpr std::string_view Crab_Pasta = "Crab Pasta";
    static constexpr std::string_view White_Sauce = "White Sauce";
    static constexpr std::string_view Kitchen_Upgrade = "Kitchen Upgrade";
    static constexpr std::string_view New_Juice_Arrival = "New Juice Arrival";
    static constexpr std::string_view Salad_Machine = "Salad Machine";
    static constexpr std::string_view Organic_Salad = "Organic Salad";
    // Distinct from Quick_Service: field and text each differ from it in the case of one letter.
    static constexpr std::string_view Quick_service = "Quick service";
    static constexpr std::string_view Lighting_Fast = "Lighting Fast";
    static constexpr std::string_view Serving_Plates = "Serving Plates";
    static constexpr std::string_view New_Kitchen = "New Kitchen";
    static constexpr std::string_view Make_more_orders = "Make more orders";
    static constexpr std::string_view Max_Stoves = "Max Stoves";
    static constexpr std::string_view Inflammable_Kitchen = "Inflammable Kitchen";
    // The field has a capital T in Timer where the text has a small one.
    static constexpr std::string_view DailySpinnerTimer = "DailySpinnertimer";
};

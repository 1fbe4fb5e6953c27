#include "progress/SaveDictionary.h"

#include <sstream>

namespace save {
namespace {

// The int keys a save code names by their place in this list, in the order of version 1 of the
// format. The order is the format: never reorder or remove a name; a new key goes at the end
// (a key missing here still travels, spelt out, only longer). "name@t:n" marks an unlock flag
// that the level select of restaurant t sets once its highest unlocked level reaches n, so a
// code need not spell it out; the levels are those of version 1 and stay so.
constexpr const char* kIntKeys =
    "totalCoins totalGems totalXP subXP subXP2 ClaimPref Level_Locking t2Level_Locking "
    "t2lock t2lockpopUp music sounds privacy_policy_scene Ads_Play Ads_Play1 "
    "isTimerRunningForSpinWheel SpinWheelTimeToStore firstSpinWheelRuns bbreadprice "
    "hbreadprice bpattyprice hpattyprice cheeseprice saladprice mustardprice sauseprice "
    "chickenprice friesprice cakeprice coffeeprice t2Fishprice t2FishSauseprice "
    "t2FishSaladprice t2BBQprice t2BBQSauseprice t2BBQSaladprice t2Kababprice "
    "t2KababSauseprice t2KababSaladprice t2Steakprice t2SteakSauseprice t2SteakSaladprice "
    "t2Tissueprice t2Waterprice t2Friesprice t2Cakeprice T2Juiceprice t2IceCreamprice "
    "t2Soupprice t2YJuiceprice t2OJuiceprice t2BJuiceprice t2Cornprice t2Colaprice "
    "bPlateLock@1:1 bPlateupdate hPlateLock@1:4 hPlateupdate chickenStoveLock@1:18 "
    "chickenStoveupdate friesStoveLock@1:22 friesStoveupdate hotStoveLock@1:4 hotStoveupdate "
    "burgerStoveLock@1:1 burgerStoveupdate coffeeMachineLock@1:1 coffeeMachineupdate "
    "bBraedLock@1:1 bBraedupdate bPattyLock@1:1 bPattyupdate cheeseLock@1:12 cheeseupdate "
    "saladLock@1:11 saladupdate hBraedLock@1:4 hBraedupdate hPattyLock@1:4 hPattyupdate "
    "mustardLock@1:16 mustardupdate sauseLock@1:8 sauseupdate friesLock@1:22 friesupdate "
    "coffeeLock@1:1 coffeeupdate chickenLock@1:18 chickenupdate cakeLock@1:20 cakeupdate "
    "steamerLock@1:4 steamerupdate t2FishLock@2:19 t2Fishupdate t2BBQLock@2:4 t2BBQupdate "
    "t2BBQSauseLock@2:7 t2BBQSauseupdate t2BBQSaladLock@2:15 t2BBQSaladupdate "
    "t2SteakLock@2:1 t2Steakupdate t2SteakSauseLock@2:12 t2SteakSauseupdate "
    "t2SteakSaladLock@2:10 t2SteakSaladupdate t2IceCreamLock@2:17 t2IceCreamupdate "
    "T2JuiceLock@2:1 T2Juiceupdate t2FishPlateLock@2:19 t2FishPlateupdate t2BBQPlateLock@2:4 "
    "t2BBQPlateupdate t2SteakPlateLock@2:1 t2SteakPlateupdate t2FishStoveLock@2:19 "
    "t2FishStoveupdate t2BBQStoveLock@2:4 t2BBQStoveupdate t2SteakStoveLock@2:1 "
    "t2SteakStoveupdate T2JuiceMachineLock@2:1 T2JuiceMachineupdate "
    "t2IceCreamMachineLock@2:17 t2IceCreamMachineupdate t2KababPlateLock t2KababPlateupdate "
    "t2KababStoveLock t2KababStoveupdate t2SoupMachineLock t2SoupMachineupdate "
    "t2YJuiceMachineLock t2YJuiceMachineupdate t2OJuiceMachineLock t2OJuiceMachineupdate "
    "t2BJuiceMachineLock t2BJuiceMachineupdate t2FishSaladLock t2FishSaladupdate "
    "t2FishSauseLock t2FishSauseupdate t2KababLock t2Kababupdate t2KababSauseLock "
    "t2KababSauseupdate t2KababSaladLock t2KababSaladupdate t2CakeLock t2Cakeupdate "
    "t2FriesLock t2Friesupdate t2WaterLock t2Waterupdate t2TissueLock t2Tissueupdate "
    "t2SoupLock t2Soupupdate t2YJuiceLock t2YJuiceupdate t2OJuiceLock t2OJuiceupdate "
    "t2BJuiceLock t2BJuiceupdate t2CornLock t2Cornupdate t2ColaLock t2Colaupdate bBreadtut "
    "bPattytutTap bPattytutDrag orderServeTut coffeeTut cakeTut hBreadtut hPattytutTap "
    "hPattytutDrag friesTut chickenTut sauseTut mustardTut saladTut cheeseTut binTut "
    "t2Fishtut t2BBQtutTap t2BBQtutDrag t2SteaktutTap t2SteaktutDrag t2BBQSaladtut "
    "t2BBQSausetut t2SteakSaladtut t2SteakSausetut T2Juicetut t2Icecreamtut t2orderServeTut "
    "t2FishtutDrag t2KababtutTap t2KababtutDrag t2FishSaladtut t2FishSausetut "
    "t2KababSaladtut t2KababSausetut t2BJuicetut t2OJuicetut t2YJuicetut t2Souptut t2Caketut "
    "t2Friestut t2Watertut t2Tissuetut t2Corntut t2Colatut "
    // The spin wheel's prize shown but not yet claimed, kept across runs.
    "spinWheelPrizeCoins spinWheelPrizeGems";

// The tracked goals' progress counts and the names whose reward claims are kept, as version 1
// of the format knows them; the same rules as above.
constexpr const char* kGoalKeys[] = {
    "Nonstop Cooking Chef",
    "Out of Coins",
    "Good Day!",
    "Being Lazy",
    "Customers Satisfaction",
    "Tips Collector",
    "Bonus Customer",
    "Food on Fire",
    "Rewarded Chef",
    "Hot Summer/Cold Winter",
    "Famous Restaurant in Town",
    "Popular Restaurant",
    "Delicious Crabs",
    "Cann't Do without Coffee",
    "Recognized Chef",
    "Professional Cook",
    "Top Chef",
    "Rich In Coins",
    "Be a Millionaire",
    "Finest Burger Bread",
    "Next Best Thing",
    "Pick one",
    "Give it your best",
    "Finest Fish Salad",
    "Next Best Thing!",
    "Pick one!",
    "Give it your best!",
};
constexpr const char* kClaimNames[] = {
    "Customers Satisfaction",   "Rewarded Chef",   "Tips Collector",   "Recognized Chef",
    "Professional Cook",        "Top Chef",        "Rich In Coins",    "Be a Millionaire",
    "Cann't Do without Coffee", "Food on Fire",    "Good Day!",        "Out of Coins",
    "Play for an hour",         "Next Best Thing", "Pick one",         "Finest Burger Bread",
    "Give it your best",        "Pick one!",       "Next Best Thing!", "Give it your best!",
};

std::vector<IntEntry> parseIntKeys() {
    std::vector<IntEntry> out;
    std::istringstream words(kIntKeys);
    for (std::string word; words >> word;) {
        IntEntry e;
        const auto at = word.find('@');
        e.key = word.substr(0, at);
        if (at != std::string::npos) {
            const auto colon = word.find(':', at);
            e.restaurant = std::stoi(word.substr(at + 1, colon - at - 1));
            e.opensAt = std::stoi(word.substr(colon + 1));
        }
        out.push_back(e);
    }
    return out;
}

}  // namespace

const std::vector<IntEntry>& intKeys() {
    static const std::vector<IntEntry> table = parseIntKeys();
    return table;
}

const std::vector<std::string>& goalKeys() {
    static const std::vector<std::string> table(std::begin(kGoalKeys), std::end(kGoalKeys));
    return table;
}

const std::vector<std::string>& claimKeys() {
    static const std::vector<std::string> table = [] {
        std::vector<std::string> keys;
        for (const char* name : kClaimNames) keys.push_back(std::string(kClaimPrefix) + name);
        return keys;
    }();
    return table;
}

}  // namespace save

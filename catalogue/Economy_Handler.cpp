#include "catalogue/Economy_Handler.h"

#include <cstdint>
#include <cstdio>
#include <limits>

#include "catalogue/Product_Handler.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/JsonLimits.h"
#include "engine/Saturating.h"
#include "progress/Preferences.h"

namespace {

// The reason a level cannot be read, with the key it concerns.
struct LevelProblem {
    std::string key;
    std::string what;
};

// A number the level is built on, within [min, max]: a countdown of minus five seconds or a
// target of minus two thousand million coins would only break the level in play.
bool readInt(const nlohmann::json& level, const char* key, int min, int max, int& out,
             LevelProblem& problem) {
    auto it = level.find(key);
    if (it == level.end()) {
        problem = {key, "missing"};
        return false;
    }
    if (!it->is_number_integer()) {
        problem = {key, std::string("expected an integer, found ") + it->type_name()};
        return false;
    }
    // Compared wide: a number past the int range must not wrap into one inside it.
    const bool inRange = it->is_number_unsigned()
                             ? it->get<std::uint64_t>() >= static_cast<std::uint64_t>(min) &&
                                   it->get<std::uint64_t>() <= static_cast<std::uint64_t>(max)
                             : it->get<std::int64_t>() >= min && it->get<std::int64_t>() <= max;
    if (!inRange) {
        problem = {key, "the number " + it->dump() + " is outside " + std::to_string(min) + " to " +
                            std::to_string(max)};
        return false;
    }
    out = it->get<int>();
    return true;
}

// An hour of countdown or patience, a million coins of target: far beyond any real level.
constexpr int kMaxSeconds = 3600;
constexpr int kMaxTarget = 1'000'000;

bool readCustomers(const nlohmann::json& level, OrderLists& out, LevelProblem& problem) {
    auto it = level.find("Customers");
    if (it == level.end()) {
        problem = {"Customers", "missing"};
        return false;
    }
    if (!it->is_array()) {
        problem = {"Customers", std::string("expected an array, found ") + it->type_name()};
        return false;
    }
    OrderLists customers;
    for (size_t c = 0; c < it->size(); ++c) {
        const auto& entry = (*it)[c];
        if (!entry.is_array()) {
            problem = {"Customers", "customer " + std::to_string(c + 1) + " is not a list"};
            return false;
        }
        // A guest with no order, or an order the menu does not know, would stand at the
        // counter with an empty bubble until their patience ran out.
        if (entry.empty()) {
            problem = {"Customers", "customer " + std::to_string(c + 1) + " orders nothing"};
            return false;
        }
        OrderList orders;
        for (const auto& id : entry) {
            if (!id.is_string()) {
                problem = {"Customers",
                           "customer " + std::to_string(c + 1) + " has an order that is not text"};
                return false;
            }
            if (!Product_Handler::onTheMenu(id.get<std::string>())) {
                problem = {"Customers", "customer " + std::to_string(c + 1) + " orders " +
                                            id.dump() + ", which is not on the menu"};
                return false;
            }
            orders.push_back(id.get<std::string>());
        }
        customers.push_back(orders);
    }
    out = customers;
    return true;
}

bool onCanvas(const eng::GameObject* o) {
    for (; o; o = o->parent())
        if (o->get<eng::Canvas>()) return true;
    return false;
}

}  // namespace

void Economy_Handler::fields(eng::FieldIO& io) {
    io("json_data", json_data)("Order_Ids", Order_Ids)("T1LevelTime", T1LevelTime)(
        "T1CustomerTime", T1CustomerTime)("T1LevelTarget", T1LevelTarget)(
        "XpCoinReward", XpCoinReward)("XpGemReward", XpGemReward)("temp_list", temp_list);
}

void Economy_Handler::Awake() {
    if (instance.alive() && instance.get() != this) {
        eng::destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->dontDestroyOnLoad = true;
    loadResource();
}

void Economy_Handler::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void Economy_Handler::loadResource() {
    loadProblem_.clear();
    json_data = nullptr;
    std::string problem;
    auto text = eng::engine().resources().text(kResourceName, &problem);
    if (!text) {
        loadProblem_ = "the resource is " + problem;
        return;
    }
    try {
        json_data = eng::parseBoundedJson(*text);
    } catch (const nlohmann::json::parse_error&) {
        loadProblem_ = "the resource is not valid JSON";
    } catch (const std::exception& e) {
        // Real level files nest four deep; a deeper one would only exhaust the stack later.
        loadProblem_ = std::string("the resource is ") + e.what();
    }
}

int Economy_Handler::levelCount(int tableNumber) const {
    if (!json_data.is_array() || tableNumber < 0 ||
        static_cast<size_t>(tableNumber) >= json_data.size())
        return 0;
    const auto& table = json_data[static_cast<size_t>(tableNumber)];
    return table.is_array() ? static_cast<int>(table.size()) : 0;
}

bool Economy_Handler::CustomerIds_Setter(int tableNumber, int LevelNumber, std::string* problem) {
    Order_Ids.clear();
    LevelProblem p;
    auto fail = [&] {
        std::string line = "level resource \"" + std::string(kResourceName) + "\", restaurant " +
                           std::to_string(tableNumber) + " level " + std::to_string(LevelNumber) +
                           ", key \"" + p.key + "\": " + p.what;
        std::fprintf(stderr, "%s\n", line.c_str());
        if (problem) *problem = line;
        return false;
    };
    if (!loadProblem_.empty()) {
        p = {"(whole resource)", loadProblem_};
        return fail();
    }
    if (!json_data.is_array() || tableNumber < 1 ||
        static_cast<size_t>(tableNumber) >= json_data.size() ||
        !json_data[static_cast<size_t>(tableNumber)].is_array()) {
        p = {"(restaurant)", "the resource has no list of levels for this restaurant"};
        return fail();
    }
    const auto& levels = json_data[static_cast<size_t>(tableNumber)];
    if (LevelNumber < 1 || static_cast<size_t>(LevelNumber) > levels.size()) {
        p = {"(level)", "outside the " + std::to_string(levels.size()) + " levels of the resource"};
        return fail();
    }
    const auto& level = levels[static_cast<size_t>(LevelNumber - 1)];
    if (!level.is_object()) {
        p = {"(level)", std::string("expected an object, found ") + level.type_name()};
        return fail();
    }
    int time = 0, customerTime = 0, target = 0;
    OrderLists customers;
    if (!readInt(level, "Time", 0, kMaxSeconds, time, p) ||
        !readInt(level, "Customer Time", 0, kMaxSeconds, customerTime, p) ||
        !readInt(level, "Coins", 0, kMaxTarget, target, p) || !readCustomers(level, customers, p))
        return fail();
    // Without guests no coin is earned: only a target of 0 can be met.
    if (customers.empty() && target > 0) {
        p = {"Customers",
             "no guests, so the target of " + std::to_string(target) + " coins can never be met"};
        return fail();
    }
    T1LevelTime = time;
    T1CustomerTime = customerTime;
    T1LevelTarget = target;
    for (const auto& c : customers) Order_Ids.push_back(c);
    return true;
}

void Economy_Handler::disableColliders() {
    // Only the scene's touch areas: the UI buttons of the panels that take the lock (pause,
    // result, message) must stay usable, as buttons on a canvas are no touch areas of the kitchen.
    eng::world().forEachObject(
        [&](eng::GameObject* o) {
            if (onCanvas(o)) return;
            for (auto* box : o->getAll<eng::BoxCollider>())
                if (box->enabled()) temp_list.push_back(box);
        },
        false);
    for (auto& r : temp_list)
        if (auto* box = r.alive()) box->setEnabled(false);
}

void Economy_Handler::enableColliders() {
    for (auto& r : temp_list)
        if (auto* box = r.alive()) box->setEnabled(true);
    temp_list.clear();
}

void Economy_Handler::TotalXpReward() {
    int level = Preferences::totalXP();
    if (level > 8) {
        Preferences::set_totalCoins(
            eng::addSaturated(Preferences::totalCoins(), static_cast<long long>(level) * 100));
        Preferences::set_totalGems(eng::addSaturated(Preferences::totalGems(), 10));
        return;
    }
    size_t i = static_cast<size_t>(level - 1);
    if (level < 1 || i >= XpCoinReward.size() || i >= XpGemReward.size()) return;
    Preferences::set_totalCoins(eng::addSaturated(Preferences::totalCoins(), XpCoinReward[i]));
    Preferences::set_totalGems(eng::addSaturated(Preferences::totalGems(), XpGemReward[i]));
}

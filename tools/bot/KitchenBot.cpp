#include "tools/bot/KitchenBot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace bot {

using nlohmann::json;

namespace {

// A look that finds nothing to do waits this long before the next one, whatever the skill:
// stoves and machines take seconds, not fractions.
constexpr double kIdleLookFloor = 0.2;
// A level is over within its countdown plus the last guests' walk; past this it is stuck.
constexpr double kOverrun = 30;
// How many times the usual length a relaxed level may take before the bot gives up.
constexpr double kRelaxedRounds = 10;
// Cooked items burn this long after they are done; a distracted player comes back later.
constexpr double kForgetSeconds = 10;
constexpr double kHandPatience = 2;
// The lesson's hand picture stands above what it points at; its fingertip is this far below
// the hand's own position, a little more in the second kitchen's taller art.
constexpr double kFingerTip = 0.5;
constexpr double kFingerTipTable2 = 1.1;

bool isSubset(const std::set<std::string>& a, const std::set<std::string>& b) {
    return std::includes(b.begin(), b.end(), a.begin(), a.end());
}

std::string str(const json& j) {
    return j.is_string() ? j.get<std::string>() : std::string();
}
bool flag(const json& f, const char* name) {
    return f.is_object() && f.value(name, false);
}

// Takes one copy of `id` out of the list; false when it holds none.
bool takeOne(std::vector<std::string>& list, const std::string& id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

KitchenBot::KitchenBot(GameLink& game, const Skill& skill) : game_(game), skill_(skill) {}

KitchenBot::Spot KitchenBot::spot(const std::string& path) {
    auto it = spots_.find(path);
    if (it != spots_.end()) return it->second;
    Spot s{path};
    game_.position(path, s.x, s.y);
    spots_[path] = s;
    return s;
}

void KitchenBot::learnKitchen(int restaurant) {
    menu_ = &menuOf(restaurant);
    restaurant_ = restaurant;
    spots_.clear();
    byComponent_.clear();
    unlocked_.clear();
    seenOrders_.clear();
    forgetUntil_.clear();
    handSpot_.clear();
    handTime_ = 0;
    // One look at the whole kitchen: where every station stands. They never move.
    json tree = game_.must({{"cmd", "tree"}, {"path", "Kitchen"}})["tree"];
    std::vector<std::pair<const json*, std::string>> todo{{&tree, "Kitchen"}};
    while (!todo.empty()) {
        auto [node, path] = todo.back();
        todo.pop_back();
        Spot s{path, (*node)["position"][0], (*node)["position"][1]};
        spots_[path] = s;
        for (const json& c : (*node)["components"]) byComponent_[c.get<std::string>()].push_back(s);
        const json& children = (*node)["children"];
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            todo.push_back({&*it, path + "/" + (*it)["name"].get<std::string>()});
    }
    for (auto& [component, list] : byComponent_)
        std::sort(list.begin(), list.end(),
                  [](const Spot& a, const Spot& b) { return a.path < b.path; });
    // What the player can use: a dispenser that shows and is not locked.
    auto check = [&](const std::string& path, const std::string& component) {
        json f = game_.fields(path, component);
        if (f.is_object() && !f.value("islocked", false)) unlocked_.insert(path);
    };
    for (const PlateDish& d : menu_->plates) {
        check(d.main, "Item");
        if (!d.bread.empty()) check(d.bread, "Item");
        for (const auto& [name, path] : d.addOns) check(path, "Item");
    }
}

std::vector<std::vector<std::string>> KitchenBot::openOrders() {
    std::vector<std::vector<std::string>> open;
    json seated = game_.fields("Customer_Manager", "Customer_Manager")["customerOnTable"];
    for (const json& c : seated) {
        // Two fields, not the whole customer: its picture sizes are a long table.
        json waiting = game_.ask(
            {{"cmd", "get"}, {"path", c}, {"component", "Customer"}, {"field", "isWaiting"}});
        if (!waiting.value("value", false)) continue;
        json ids = game_.ask(
            {{"cmd", "get"}, {"path", c}, {"component", "Customer"}, {"field", "customerIds"}});
        std::vector<std::string> orders;
        for (const json& id : ids["value"]) {
            orders.push_back(str(id));
            seenOrders_.insert(str(id));
        }
        open.push_back(orders);
    }
    return open;
}

void KitchenBot::tap(double x, double y) {
    ++taps_;
    std::uniform_real_distribution<double> chance(0, 1);
    if (chance(random_) < skill_.mistakes) {
        // A slip of the finger: beside the aim, maybe onto a neighbouring station.
        std::uniform_real_distribution<double> off(-1.2, 1.2);
        x += off(random_);
        y += off(random_);
    }
    game_.tapWorld(x, y);
    game_.step(skill_.perTap);
}

void KitchenBot::tap(const Spot& s) {
    if (std::getenv("BOT_TRACE"))
        std::fprintf(stderr, "%.1f tap %s\n", game_.time(), s.path.c_str());
    tap(s.x, s.y);
}

void KitchenBot::resume() {
    const std::string button = "Panels/PausePanel/ResumeButton";
    if (!game_.shown("PausePanel"))
        throw std::runtime_error("the kitchen stood still: game time did not move on");
    json down = game_.must({{"cmd", "press"}, {"path", button}});
    game_.must({{"cmd", "release"}, {"x", down["x"]}, {"y", down["y"]}});
    game_.step(skill_.perTap);
    if (game_.shown("PausePanel"))
        throw std::runtime_error("the pause panel's Resume button did not resume the level");
}

bool KitchenBot::forgotten(const std::string& item) {
    auto it = forgetUntil_.find(item);
    if (it != forgetUntil_.end()) return game_.time() < it->second;
    std::uniform_real_distribution<double> chance(0, 1);
    forgetUntil_[item] = chance(random_) < skill_.mistakes ? game_.time() + kForgetSeconds : 0;
    return forgetUntil_[item] > game_.time();
}

std::vector<KitchenBot::Plate> KitchenBot::plates(const PlateDish& d) {
    std::vector<Plate> out;
    for (const Spot& s : byComponent_[d.plate]) {
        json f = game_.fields(s.path, d.plate);
        if (!f.is_object()) continue;
        Plate p{s, flag(f, "islocked"), flag(f, "Plate_is_Busy"), flag(f, "MainItem1"),
                str(f["ItemId"])};
        out.push_back(p);
    }
    return out;
}

std::vector<KitchenBot::Cooking> KitchenBot::cooking(const std::vector<Spot>& places,
                                                     const char* component) {
    std::vector<Cooking> out;
    const bool steamer = std::string(component) == "Steamer";
    for (const Spot& s : places) {
        json f = game_.fields(s.path, component);
        if (!f.is_object()) continue;
        Cooking c{s, str(f[steamer ? "Item_On_Steamer" : "Item_On_Stove"]), flag(f, "islocked")};
        // A steamer remembers the last item offered to it, even one a plate took first: only
        // its busy flag says something rests on it.
        if (steamer && !flag(f, "Steamer_is_Busy")) c.item.clear();
        if (f["Place_Position"].is_array()) {
            c.at.x = f["Place_Position"][0];
            c.at.y = f["Place_Position"][1];
        }
        if (!c.item.empty()) {
            json item = game_.fields(c.item, "CookingItem");
            c.cooked = flag(item, "isCooked");
            c.burned = flag(item, "isBurned");
        }
        out.push_back(c);
    }
    return out;
}

bool KitchenBot::actReady(const ReadyDish& d, std::vector<std::string>& view, bool ahead) {
    long wanted = std::count(view.begin(), view.end(), d.order);
    bool onMenu = seenOrders_.count(d.order) > 0;
    if (!wanted && !(ahead && onMenu)) return false;
    int ready = 0;
    if (d.holder.empty()) {
        // Cups and desserts: whichever is ready to pick.
        for (const Spot& s : byComponent_[d.item]) {
            if (s.path.find('/') == std::string::npos) continue;
            json f = game_.fields(s.path, d.item);
            if (!flag(f, "IsClickAble")) continue;
            if (wanted) {
                tap(s);
                takeOne(view, d.order);
                return true;
            }
        }
        return false;
    }
    int freeHolders = 0;
    for (const Spot& s : byComponent_[d.holder]) {
        json f = game_.fields(s.path, d.holder);
        if (!f.is_object() || flag(f, "islocked")) continue;
        if (!flag(f, "Holder_is_Busy") || str(f["Item_On_Holder"]).empty()) {
            ++freeHolders;
            continue;
        }
        ++ready;
        if (wanted) {
            double x = s.x, y = s.y;
            if (f["Place_Position"].is_array())
                x = f["Place_Position"][0], y = f["Place_Position"][1];
            tap(x, y);
            takeOne(view, d.order);
            return true;
        }
    }
    const auto& makers = byComponent_[d.maker];
    if (makers.empty()) return false;
    json maker = game_.fields(makers.front().path, d.maker);
    if (!maker.is_object() || flag(maker, "islocked") || flag(maker, "MakerIsBusy")) return false;
    // A batch when orders wait for it, or (planning ahead) while a holder stands empty.
    if ((wanted > ready || (ahead && onMenu)) && freeHolders > 0) {
        tap(spot(d.start));
        return true;
    }
    return false;
}

bool KitchenBot::actPlates(const PlateDish& d, std::vector<std::string>& view,
                           const std::vector<std::string>& all, bool ahead) {
    if (!unlocked_.count(d.main)) return false;
    std::vector<std::string> wanted;
    for (const std::string& id : view)
        if (d.orders.count(id)) wanted.push_back(id);
    bool onMenu = false;
    for (const auto& [id, addOns] : d.orders) onMenu = onMenu || seenOrders_.count(id);
    if (wanted.empty() && !(ahead && onMenu)) return false;

    std::vector<Plate> ps = plates(d);

    std::vector<Cooking> stoves = cooking(byComponent_[d.stove], "Stove");
    std::vector<Cooking> steamers;
    if (d.steamer) steamers = cooking(byComponent_["Steamer"], "Steamer");
    for (const Cooking& c : stoves)
        if (!c.item.empty() && c.burned) {  // into the bin, to free the stove
            tap(c.at);
            return true;
        }

    // Which plate each waiting order will come from, the longest waiting first: a finished one
    // is served, otherwise one whose add-ons are all in the order is kept for it, so a later
    // plain order does not take the plate an earlier one is being built on.
    std::vector<bool> claimed(ps.size(), false);
    std::vector<std::pair<std::string, int>> unmet;  // order, plate (-1: none yet)
    for (const std::string& id : wanted) {
        const auto& need = d.orders.at(id);
        int best = -1;
        for (size_t i = 0; i < ps.size() && best < 0; ++i)
            if (!claimed[i] && !ps[i].locked && ps[i].main && ps[i].id == id) best = int(i);
        if (best >= 0) {
            tap(ps[size_t(best)].at);
            takeOne(view, id);
            return true;
        }
        for (size_t i = 0; i < ps.size() && best < 0; ++i) {
            if (claimed[i] || ps[i].locked || !ps[i].main || !d.orders.count(ps[i].id)) continue;
            if (isSubset(d.orders.at(ps[i].id), need)) best = int(i);
        }
        if (best >= 0) claimed[size_t(best)] = true;
        unmet.push_back({id, best});
    }
    // Add-ons go to the first plate that takes them: tap one only when that plate is the one
    // an order needs it on.
    for (const auto& [id, plate] : unmet) {
        if (plate < 0) continue;
        const auto& need = d.orders.at(id);
        const auto& have = d.orders.at(ps[size_t(plate)].id);
        for (const std::string& addOn : need) {
            if (have.count(addOn) || !unlocked_.count(d.addOns.at(addOn))) continue;
            int receiver = -1;
            for (size_t i = 0; i < ps.size() && receiver < 0; ++i)
                if (!ps[i].locked && ps[i].main && d.orders.count(ps[i].id) &&
                    !d.orders.at(ps[i].id).count(addOn))
                    receiver = int(i);
            if (receiver == plate) {
                tap(spot(d.addOns.at(addOn)));
                return true;
            }
        }
    }

    // Cooked items onto plates that wait for them (bread laid, or an empty plate when the dish
    // has no bread); a hot dog nobody takes waits in a steamer rather than burning.
    int waitingPlates = 0, freePlates = 0, withMain = 0, openPlates = 0;
    for (const Plate& p : ps) {
        if (p.locked) continue;
        ++openPlates;
        if (p.main)
            ++withMain;
        else if (p.busy)
            ++waitingPlates;
        else
            ++freePlates;
    }
    const int takers = d.bread.empty() ? freePlates : waitingPlates;
    for (const Cooking& c : steamers)
        if (!c.item.empty() && takers > 0) {
            // The steamer's own lid takes touches: aim at the sausage lying in it.
            Spot item{c.item, c.at.x, c.at.y};
            game_.position(c.item, item.x, item.y);
            tap(item);
            return true;
        }
    int freeSteamers = 0;
    for (const Cooking& c : steamers) freeSteamers += !c.locked && c.item.empty();
    int inPipeline = 0, freeStoves = 0;
    for (const Cooking& c : stoves) {
        if (c.locked) continue;
        if (c.item.empty()) {
            ++freeStoves;
            continue;
        }
        ++inPipeline;
        if (c.cooked && !c.burned && (takers > 0 || freeSteamers > 0) && !forgotten(c.item)) {
            tap(c.at);
            return true;
        }
    }
    for (const Cooking& c : steamers) inPipeline += !c.item.empty();

    // Start what is still missing: main items for the orders without a plate, or (planning
    // ahead) enough to fill every plate of a dish this level serves.
    int missing = 0;
    for (const auto& [id, plate] : unmet) missing += plate < 0;
    int goal = missing;
    if (ahead && onMenu) goal = std::max(goal, openPlates - withMain);
    const int toCook = goal - inPipeline;
    if (toCook > 0 && freeStoves > 0) {
        tap(spot(d.main));
        return true;
    }
    if (!d.bread.empty() && unlocked_.count(d.bread)) {
        const int breadNeeded = std::min(inPipeline + std::max(toCook, 0), openPlates - withMain);
        if (waitingPlates < breadNeeded && freePlates > 0) {
            tap(spot(d.bread));
            return true;
        }
    }
    // A plate no order at the counter can use blocks a dish that is waiting: throw it away.
    if (missing > 0 && freePlates + waitingPlates == 0) {
        for (const Plate& p : ps) {
            if (p.locked || !p.main) continue;
            bool useful = false;
            for (const std::string& id : all)
                if (d.orders.count(id) && d.orders.count(p.id) &&
                    isSubset(d.orders.at(p.id), d.orders.at(id)))
                    useful = true;
            if (!useful) {
                game_.tapWorld(p.at.x, p.at.y);
                game_.step(0.1);
                tap(p.at);
                return true;
            }
        }
    }
    return false;
}

bool KitchenBot::followHand() {
    // A lesson's hand points at what to touch next; a player touches the station under it.
    json hand = game_.must({{"cmd", "find"}, {"name", "HandPointer"}})["paths"];
    if (hand.empty()) return false;
    double hx = 0, hy = 0;
    if (!game_.position(str(hand[0]), hx, hy)) return false;
    hy -= restaurant_ == 2 ? kFingerTipTable2 : kFingerTip;
    const Spot* best = nullptr;
    double bestDistance = 1e9;
    for (const auto& [component, list] : byComponent_) {
        const bool touchable =
            component == "BoxCollider" || component.find("Stove") != std::string::npos;
        if (!touchable) continue;
        for (const Spot& s : list) {
            double d = (s.x - hx) * (s.x - hx) + (s.y - hy) * (s.y - hy);
            if (d < bestDistance) bestDistance = d, best = &s;
        }
    }
    if (!best || bestDistance > 1.5 * 1.5) return false;
    // A hint that stays after its touch (an item still cooking) is touched again only after a
    // while; in between the player plays on.
    if (best->path == handSpot_ && game_.time() - handTime_ < kHandPatience) return false;
    handSpot_ = best->path;
    handTime_ = game_.time();
    if (std::getenv("BOT_TRACE"))
        std::fprintf(stderr, "%.1f hand -> %s\n", game_.time(), best->path.c_str());
    tap(*best);
    return true;
}

bool KitchenBot::act(const std::vector<std::string>& view, const std::vector<std::string>& all) {
    if (followHand()) return true;
    // What customers wait for comes first: what is ready to hand out (one tap serves it), then
    // the plated dishes, each in the order of the longest seated customer. Only then does a
    // player who plans ahead cook for what is likely to be asked next.
    std::vector<std::pair<const ReadyDish*, const PlateDish*>> byNeed;
    auto add = [&](const ReadyDish* r, const PlateDish* p) {
        if (std::find(byNeed.begin(), byNeed.end(), std::make_pair(r, p)) == byNeed.end())
            byNeed.push_back({r, p});
    };
    for (const std::string& order : view)
        for (const ReadyDish& d : menu_->ready)
            if (d.order == order) add(&d, nullptr);
    for (const std::string& order : view)
        for (const PlateDish& d : menu_->plates)
            if (d.orders.count(order)) add(nullptr, &d);
    std::vector<std::string> left = view;
    for (const auto& [r, p] : byNeed)
        if (r ? actReady(*r, left, false) : actPlates(*p, left, all, false)) return true;
    if (!skill_.planAhead) return false;
    left = view;
    for (const ReadyDish& d : menu_->ready)
        if (actReady(d, left, true)) return true;
    for (const PlateDish& d : menu_->plates)
        if (actPlates(d, left, all, true)) return true;
    return false;
}

LevelResult KitchenBot::play(int restaurant, uint64_t luck) {
    LevelResult r;
    random_.seed(luck);
    game_.step(1.0 / 30);  // the level reads its definition on its first frame
    learnKitchen(restaurant);
    json level = game_.fields("Table_Manager", "Table_Manager");
    r.levelTime = level.value("LevelTime", 0.0);
    r.guests = level.value("Total_Customers", 0);
    r.target = level.value("TargetCoins", 0);
    // In relaxed mode no clock ends the level: the player plays on until every guest is served.
    const bool relaxed = game_.must({{"cmd", "pref_get"}, {"key", "relaxedMode"}, {"type", "int"}})
                             .value("value", 0) != 0;
    const double playFor =
        relaxed ? kRelaxedRounds * (r.levelTime + kOverrun) : r.levelTime + kOverrun;
    const double start = game_.time();
    double lastLook = -1;
    taps_ = 0;
    while (game_.time() - start < playFor) {
        if (game_.shown("LevelComplete") || game_.shown("LevelFail")) {
            r.decided = true;
            r.won = game_.shown("LevelComplete");
            break;
        }
        // Every look ends with game time moving on; when it has not, a slip landed on the pause
        // button and the kitchen stands still until the player resumes.
        if (game_.time() == lastLook) resume();
        lastLook = game_.time();
        // Every customer's orders, in the order they sat down; a new player takes them one
        // customer at a time.
        const auto customers = openOrders();
        if (std::getenv("BOT_TRACE")) {
            std::string seen;
            for (const auto& c : customers) seen += json(c).dump() + " ";
            std::fprintf(stderr, "%.1f waiting %s\n", game_.time(), seen.c_str());
        }
        std::vector<std::string> all, view;
        for (const auto& orders : customers) all.insert(all.end(), orders.begin(), orders.end());
        if (skill_.readsEveryOrder)
            view = all;
        else if (!customers.empty())
            view = customers.front();
        if (!act(view, all))
            game_.step(std::max(skill_.reaction, kIdleLookFloor));
        else if (skill_.hesitation > 0 &&
                 std::uniform_real_distribution<double>(0, 1)(random_) < skill_.hesitation)
            game_.step(skill_.pause * std::uniform_real_distribution<double>(0.5, 1.5)(random_));
    }
    r.timeUsed = game_.time() - start;
    json hud = game_.fields("HUD", "Target");
    r.coins = hud.value("coinsGot", 0);
    r.served = hud.value("customerServed", 0);
    r.taps = taps_;
    return r;
}

}  // namespace bot

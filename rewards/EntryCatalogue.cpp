/*
 * Turns a JSON text resource into checked panel entries. Each list element is first checked field
 * by field on its own, then against the names already taken and the goals the handler tracks, and
 * is added only after passing both stages. A fault in the document as a whole ends the load with
 * an empty list, while a fault in one entry costs only that entry.
 */
#include "rewards/EntryCatalogue.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/Engine.h"
#include "rewards/AchievmentAndMissionHandler.h"

namespace rewards {
namespace {

using nlohmann::json;

// Why the entry cannot be used, or "" when it can.
std::string readEntry(const json& e, EntrySpec& out) {
    if (!e.is_object()) return "is not an object";
    // The type is tested before each value is read, because the JSON library throws when, say,
    // text is read as a number. On failure `out` may be partly filled, so the caller must discard
    // it.
    const auto tab = e.find("tab");
    if (tab == e.end() || !tab->is_string() || (*tab != "achievements" && *tab != "missions"))
        return "\"tab\" must be \"achievements\" or \"missions\"";
    out.tab = *tab == "missions" ? Tab::Missions : Tab::Achievements;
    const auto name = e.find("name");
    if (name == e.end() || !name->is_string() || name->get<std::string>().empty())
        return "\"name\" must be the goal's name as text";
    out.name = *name;
    const auto description = e.find("description");
    if (description == e.end() || !description->is_string()) return "\"description\" must be text";
    out.description = *description;
    const auto target = e.find("target");
    if (target == e.end() || !target->is_number() || !std::isfinite(target->get<double>()) ||
        target->get<double>() <= 0 || target->get<double>() > 1e9)
        return "\"target\" must be a number above 0";
    // Held as a float, so whole targets above 16777216 may be rounded to a nearby value.
    out.target = target->get<float>();
    // Both keys are required, even when the reward is 0, and 100.0 is refused because it is not
    // stored as an integer. The range is checked as long long before narrowing: 3000000000 is seen
    // as too large instead of wrapping in an int.
    for (auto [key, field] : {std::pair{"coins", &out.coins}, std::pair{"gems", &out.gems}}) {
        const auto v = e.find(key);
        if (v == e.end() || !v->is_number_integer() || v->get<long long>() < 0 ||
            v->get<long long>() > kMaxReward)
            return std::string("\"") + key + "\" must be a whole number from 0 to " +
                   std::to_string(kMaxReward);
        *field = v->get<int>();
    }
    // Only a missing key means false; a null or a 0 is reported as a problem.
    const auto playTime = e.find("playTime");
    if (playTime != e.end() && !playTime->is_boolean()) return "\"playTime\" must be true or false";
    out.playTime = playTime != e.end() && playTime->get<bool>();
    return "";
}

}  // namespace

EntryCatalogue loadEntryCatalogue(const std::string& resource) {
    EntryCatalogue catalogue;
    const std::string file = eng::engine().resources().textPath(resource);
    auto problem = [&](const std::string& line) {
        catalogue.problems.push_back(file + ": " + line);
        std::fprintf(stderr, "%s\n", catalogue.problems.back().c_str());
    };
    std::string unreadable;
    const auto text = eng::engine().resources().text(resource, &unreadable);
    if (!text) {
        problem(unreadable + "; the achievements panel has no entries");
        return catalogue;
    }
    // With exceptions turned off, bad syntax gives a discarded value instead of throwing, so it
    // can be reported like the other problems.
    const json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded()) {
        problem("not valid JSON; the achievements panel has no entries");
        return catalogue;
    }
    const auto list = doc.is_object() ? doc.find("entries") : doc.end();
    if (!doc.is_object() || list == doc.end() || !list->is_array()) {
        problem("expected {\"entries\": [...]}; the achievements panel has no entries");
        return catalogue;
    }
    std::set<std::string> names;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& e = (*list)[i];
        // Built before the entry is checked, so a broken one can still be named. Counting starts
        // at 1: index 0 is reported as "entry 1".
        std::string label = "entry " + std::to_string(i + 1);
        if (e.is_object() && e.contains("name") && e["name"].is_string())
            label += " (\"" + e["name"].get<std::string>() + "\")";
        // A new spec for each entry, so nothing from a rejected one carries over into the next.
        EntrySpec spec;
        if (std::string why = readEntry(e, spec); !why.empty()) {
            problem(label + ": " + why + "; the entry is left out");
            continue;
        }
        // Claims are stored by name: a second entry of a name would share the first one's claim.
        if (!names.insert(spec.name).second) {
            // A name is taken once its entry passes the field checks, even if the tracking check
            // below then drops it; a later entry of that name is still reported as a repeat.
            problem(label + ": the name is used by an earlier entry; the entry is left out");
            continue;
        }
        // Progress is read from the store under the entry's name: any other key there (the coin
        // balance, say) would show as progress and could be claimed.
        if (!spec.playTime && !AchievmentAndMissionHandler::isTracked(spec.name)) {
            // Play-time entries are exempt, since their progress is the seconds played and not a
            // tracked goal.
            problem(label + ": no goal of that name is tracked; the entry is left out");
            continue;
        }
        catalogue.entries.push_back(std::move(spec));
    }
    return catalogue;
}

}  // namespace rewards

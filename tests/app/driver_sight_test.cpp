// What a test sees through the driver: every static field of the game's classes, a sound
// source's state, the addresses the game opened and what its advert requests asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/Statics.h"
#include "tests/hardening/DriverKit.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Checks what the driver's commands report about a running game. Each test starts its own
// DriverKit and sends it JSON commands, mostly through a helper that records a failed answer as a
// test failure but still returns it, so the test runs on. Taps need a path, which a second helper
// looks up by object name. The statics test also scans the game's headers as text and compares the
// declarations it finds with the names the engine has bound.
json must(DriverKit& game, const json& command) {
    json answer = game.ask(command);
    EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
    return answer;
}

std::string pathNamed(DriverKit& game, const std::string& name) {
    const json paths = must(game, {{"cmd", "find"}, {"name", name}})["paths"];
    return paths.empty() ? "" : paths[0].get<std::string>();
}

// The identifier that starts `text` (after spaces), or "".
std::string identifierAt(const std::string& text, size_t at = 0) {
    // A start past the end also gives npos, so a line holding nothing after the keyword yields "".
    at = text.find_first_not_of(' ', at);
    if (at == std::string::npos) return "";
    size_t end = at;
    // The cast matters because isalnum is undefined for negative char values.
    while (end < text.size() &&
           (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
        ++end;
    return text.substr(at, end - at);
}

// With a start position of 0, rfind can match only at the very beginning, so this is a plain
// prefix test.
bool startsWith(const std::string& text, const std::string& word) {
    return text.rfind(word, 0) == 0;
}

// "Class.field" of every static data member declared in the game's headers: a line
// `static [inline] TYPE NAME [= ...];` that is no function and no constant, in the class
// declared last above it.
std::set<std::string> declaredStatics() {
    std::set<std::string> out;
    for (const char* folder : {"ads", "catalogue", "kitchen", "level", "progress", "rewards",
                               "scenes", "screens", "upgrades"})
        for (const auto& e :
             fs::recursive_directory_iterator(fs::path(COUNTER_RUSH_SOURCE_DIR) / folder)) {
            if (e.path().extension() != ".h") continue;
            std::ifstream in(e.path());
            std::string cls;
            for (std::string line; std::getline(in, line);) {
                // Without a "//" the find gives npos and substr keeps the whole line.
                line = line.substr(0, line.find("//"));
                const size_t first = line.find_first_not_of(' ');
                if (first == std::string::npos) continue;
                line = line.substr(first, line.find_last_not_of(' ') - first + 1);
                // A line ending in ";" is a forward declaration and must not change the current
                // class, or later fields would be filed under the wrong name.
                for (const char* word : {"class ", "struct "})
                    if (startsWith(line, word) && line.back() != ';')
                        cls = identifierAt(line, std::string(word).size());
                // A parenthesis marks a function declaration, which has no field to bind.
                if (!startsWith(line, "static ") || line.back() != ';' ||
                    line.find('(') != std::string::npos)
                    continue;
                // Both "static " and "inline " are 7 characters long.
                std::string rest = line.substr(7);
                if (startsWith(rest, "inline ")) rest = rest.substr(7);
                if (startsWith(rest, "const") || startsWith(rest, "constexpr")) continue;
                // npos is the largest size_t, so with no "=" the minimum falls on the ";".
                rest = rest.substr(0, std::min(rest.find('='), rest.find(';')));
                // The space before "=" has to go first, or the search below would stop at it and
                // leave an empty name.
                rest = rest.substr(0, rest.find_last_not_of(' ') + 1);
                // The name follows the last space, "&", "*" or ">": "int* count" gives "count".
                const size_t name = rest.find_last_of(" &*>") + 1;
                out.insert(cls + "." + rest.substr(name));
            }
        }
    return out;
}

TEST(DriverSight, EveryStaticFieldOfTheGamesClassesIsBound) {
    DriverKit game;
    const std::set<std::string> declared = declaredStatics();
    // Guards the loop below, which would pass without checking anything if the scan found nothing.
    EXPECT_TRUE(declared.count("LoadingScene.SceneNumber")) << "the scan finds the statics";
    const std::vector<std::string> names = eng::Statics::names();
    const std::set<std::string> bound(names.begin(), names.end());
    for (const std::string& name : declared)
        EXPECT_TRUE(bound.count(name)) << name << " is not bound";
    // The README's own example, read and set.
    EXPECT_EQ(
        must(game,
             {{"cmd", "static"}, {"name", "LoadingScene.SceneNumber"}, {"value", 3}})["value"],
        3);
    EXPECT_EQ(must(game, {{"cmd", "static"}, {"name", "LoadingScene.SceneNumber"}})["value"], 3);
    EXPECT_TRUE(
        must(game, {{"cmd", "static"}, {"name", "BriskoAds.banner_id"}})["value"].is_string());
    must(game, {{"cmd", "load"}, {"scene", "MainScene"}});
    EXPECT_TRUE(
        must(game, {{"cmd", "static"}, {"name", "AdsManager.instance"}})["value"].is_string());
}

// Music keeps playing with the sounds switched off; the effects are switched off.
TEST(DriverSight, ASoundSourceShowsWhetherItPlaysAndWhetherItIsSwitchedOff) {
    DriverKit game;
    must(game, {{"cmd", "load"}, {"scene", "MainScene"}});
    must(game, {{"cmd", "step"}, {"seconds", 0.5}});
    // Whole answers are kept, not just their fields, because "enabled" stands beside "fields"; the
    // path is added so a source can be addressed later.
    struct Sources {
        std::vector<json> music, effects;
    };
    auto sources = [&] {
        Sources out;
        const json paths = must(game, {{"cmd", "find"}, {"component", "AudioSource"}})["paths"];
        for (const json& path : paths) {
            json answer =
                must(game, {{"cmd", "get"}, {"path", path}, {"component", "AudioSource"}});
            answer["path"] = path;
            (answer["fields"]["music"].get<bool>() ? out.music : out.effects).push_back(answer);
        }
        return out;
    };
    auto switchedOff = [](const std::vector<json>& list) {
        int n = 0;
        // The comparison yields a bool, which adds 1 for each disabled source.
        for (const json& s : list) n += s["enabled"] == false;
        return n;
    };
    Sources before = sources();
    ASSERT_EQ(before.music.size(), 1u);
    ASSERT_FALSE(before.effects.empty());
    const json& music = before.music[0];
    EXPECT_EQ(music["fields"]["playing"], true) << music.dump();
    EXPECT_EQ(music["fields"]["mute"], false);
    EXPECT_FALSE(music["fields"]["clip"].get<std::string>().empty());
    EXPECT_TRUE(music["fields"]["volume"].is_number());
    EXPECT_EQ(switchedOff(before.effects), 0);
    // Sent with ask rather than must, since here a refusal is the expected answer.
    const json refused = game.ask({{"cmd", "set"},
                                   {"path", music["path"]},
                                   {"component", "AudioSource"},
                                   {"field", "playing"},
                                   {"value", false}});
    EXPECT_EQ(refused.value("error", ""), "field playing is read-only");

    must(game, {{"cmd", "tap"}, {"path", pathNamed(game, "SettingsButton")}});
    must(game, {{"cmd", "step"}, {"seconds", 1}});  // the panel opens
    // The switch is looked up only now, after the settings panel has had its second to open.
    must(game, {{"cmd", "tap"}, {"path", pathNamed(game, "SoundSwitch")}});
    must(game, {{"cmd", "step"}, {"seconds", 0.5}});
    Sources after = sources();
    ASSERT_EQ(after.music.size(), 1u);
    EXPECT_EQ(after.music[0]["fields"]["playing"], true) << after.music[0].dump();
    EXPECT_EQ(after.music[0]["enabled"], true);
    // At least one effect must be off; together with the count of 0 before the tap, this ties the
    // change to the switch.
    EXPECT_GT(switchedOff(after.effects), 0);
}

TEST(DriverSight, TheAddressesTheGameOpenedAreReported) {
    DriverKit game;
    must(game, {{"cmd", "load"}, {"scene", "MainScene"}});
    // An empty list at the start means the three entries below come from the taps, and they are
    // expected in tap order.
    EXPECT_EQ(must(game, {{"cmd", "opened"}})["opened"], json::array());
    for (const char* button : {"RateButton", "MoreGamesButton", "PrivacyButton"})
        must(game, {{"cmd", "tap"}, {"path", pathNamed(game, button)}});
    const json opened = must(game, {{"cmd", "opened"}})["opened"];
    ASSERT_EQ(opened.size(), 3u) << opened.dump();
    EXPECT_EQ(opened[0]["link"], "rate");
    EXPECT_EQ(opened[1]["link"], "more_games");
    EXPECT_EQ(opened[2]["link"], "privacy");
    EXPECT_EQ(opened[2]["address"], "https://counterrush.example/privacy");
}

TEST(DriverSight, AdvertRequestsShowTheirExtras) {
    DriverKit game;
    // From the game's own start, which sets the adverts up, to the main screen.
    must(game, {{"cmd", "step"}, {"seconds", 10}});
    const json requests = must(game, {{"cmd", "ads"}, {"action", "state"}})["requests"];
    // Without a request the loop would check nothing and the test would pass.
    ASSERT_FALSE(requests.empty());
    for (const json& r : requests) {
        EXPECT_TRUE(r["unit"].is_string()) << r.dump();
        EXPECT_EQ(r["extras"]["max_ad_content_rating"], "T") << r.dump();
    }
}

}  // namespace

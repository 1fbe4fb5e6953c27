#include "tools/bot/Replay.h"

#include <cstdio>
#include <sstream>

#include "app/InputLog.h"
#include "tools/bot/GameLink.h"

namespace bot {

using nlohmann::json;

namespace {

constexpr int kFormat = 1;

}  // namespace

json replayHeader(const std::string& dataDir, uint64_t seed, float dt) {
    return {{"replay", kFormat}, {"version", COUNTER_RUSH_VERSION}, {"levels", app::levelFileDigest(dataDir)},
            {"seed", seed}, {"dt", dt}};
}

std::string replayMismatch(const json& header, const std::string& dataDir) {
    if (!header.is_object() || header.value("replay", 0) != kFormat)
        return "this file is not a Counter Rush replay";
    if (header.value("version", std::string()) != COUNTER_RUSH_VERSION)
        return "this replay was recorded by version " + header.value("version", std::string("?")) +
               " of the game, this is version " COUNTER_RUSH_VERSION "; it cannot be played back";
    if (header.value("levels", std::string()) != app::levelFileDigest(dataDir))
        return "this replay was recorded against another level file than " + dataDir +
               "/JasonTesting.json (the levels have changed since); it cannot be played back";
    return "";
}

json storeSummary(GameLink& game) {
    json summary = json::object();
    auto read = [&](const std::string& key) {
        summary[key] = game.must({{"cmd", "pref_get"}, {"key", key}, {"type", "int"}})["value"];
    };
    for (const char* key : {"totalCoins", "totalGems", "totalXP", "subXP", "Level_Locking",
                            "t2Level_Locking", "t2lock"})
        read(key);
    for (int level = 1; level <= 40; ++level) {
        read("Level_Rating" + std::to_string(level));
        read("t2Level_Rating" + std::to_string(level));
    }
    return summary;
}

int playReplay(const std::string& file, const std::string& dataDir) {
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line)) {
        std::fprintf(stderr, "counter-rush-bot: cannot read the replay %s\n", file.c_str());
        return 2;
    }
    json header = json::parse(line, nullptr, false);
    if (std::string why = replayMismatch(header, dataDir); !why.empty()) {
        std::fprintf(stderr, "counter-rush-bot: %s: %s\n", file.c_str(), why.c_str());
        return 2;
    }
    LinkOptions options;
    options.dataDir = dataDir;
    options.seed = header["seed"];
    options.dt = header["dt"];
    GameLink game(options);
    json expected;
    for (int number = 2; std::getline(in, line); ++number) {
        json entry = json::parse(line, nullptr, false);
        if (entry.is_discarded()) {
            std::fprintf(stderr, "counter-rush-bot: %s line %d is not JSON\n", file.c_str(), number);
            return 2;
        }
        if (entry.contains("end")) {
            expected = entry["end"];
            break;
        }
        if (entry.value("frame", -1LL) != game.frame()) {
            std::fprintf(stderr, "counter-rush-bot: %s line %d: the game is at frame %lld, the input was at %lld; the replay no longer matches the game\n",
                         file.c_str(), number, game.frame(), entry.value("frame", -1LL));
            return 1;
        }
        json answer = game.ask(entry["input"]);
        if (!answer.value("ok", false)) {
            std::fprintf(stderr, "counter-rush-bot: %s line %d was refused (%s); the replay no longer matches the game\n",
                         file.c_str(), number, answer.value("error", std::string()).c_str());
            return 1;
        }
    }
    json reached = storeSummary(game);
    if (reached != expected) {
        std::printf("the replay ended with other store contents:\n recorded %s\n replayed %s\n",
                    expected.dump().c_str(), reached.dump().c_str());
        return 1;
    }
    std::printf("the replay reached the recorded store: %d coins, %d gems, experience level %d, levels %d and %d\n",
                reached["totalCoins"].get<int>(), reached["totalGems"].get<int>(), reached["totalXP"].get<int>(),
                reached["Level_Locking"].get<int>(), reached["t2Level_Locking"].get<int>());
    return 0;
}

}  // namespace bot

/*
 * Forks one process per campaign, lets them play at the same time, and turns their results into
 * complaints and figures. A child plays through its own GameLink and leaves its CampaignResult as
 * JSON in a shared temporary directory; the parent waits for the children, then reads the files
 * back in the order of the runs. balanceFaults judges one result in words, while findings merges
 * many into one JSON object keyed by restaurant and level. Both work on the rows alone and start
 * no game.
 */
#include "tools/bot/CampaignRuns.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "app/InputLog.h"

namespace bot {

using nlohmann::json;

// Field by field, both ways: what a campaign process hands back to the one that started it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LevelRow, restaurant, level, attempts, won, coins, target, stars, attemptCoins,
                                   timeUsed, levelTime, upgrades, bank, gems, xp)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CampaignResult, skill, seed, secondOnly, rows, secondOpenedAfter, replaysForDoor,
                                   spins, achievementsClaimed, rewardsClaimed, gameSeconds, log)

std::vector<CampaignResult> runCampaigns(const std::vector<CampaignRun>& runs, const LinkOptions& link,
                                         const CampaignOptions& options) {
    namespace fs = std::filesystem;
    // The parent's process id keeps two bots running at once out of each other's result files.
    const fs::path dir = fs::temp_directory_path() / ("counter-rush-bot-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::vector<pid_t> children;
    for (size_t i = 0; i < runs.size(); ++i) {
        // Text still buffered at the fork would be copied into the child and printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot start a campaign process");
        if (child > 0) {
            children.push_back(child);
            continue;
        }
        // Only the child gets here, and it must leave through _exit below: falling out of this
        // block would have it carry on the loop and fork campaigns of its own.
        int code = 0;
        try {
            Skill skill;
            skillNamed(runs[i].skill, skill);
            LinkOptions l = link;
            l.seed = runs[i].seed;
            l.recordFile = runs[i].recordFile;
            GameLink game(l);
            CampaignOptions o = options;
            o.seed = runs[i].seed;
            CampaignResult result = Campaign(game, skill, o).run();
            game.finishRecording();
            // The index in runs names the file, so the parent can match results to runs whichever
            // child ends first. The stream is a temporary, closed at the end of this statement and
            // so written out before _exit.
            std::ofstream(dir / (std::to_string(i) + ".json")) << json(result).dump();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "counter-rush-bot: %s campaign, seed %llu: %s\n", runs[i].skill.c_str(),
                         (unsigned long long)runs[i].seed, e.what());
            code = 1;
        }
        // _exit flushes no stdio buffers and runs no exit handlers inherited from the parent,
        // hence the flush by hand.
        std::fflush(nullptr);
        _exit(code);
    }
    int failed = 0;
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        // A child killed by a signal has no exit code, so it is counted as failed too.
        failed += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    std::vector<CampaignResult> results;
    // One failed child is enough to skip the reading: the caller gets all results or an exception.
    for (size_t i = 0; i < runs.size() && !failed; ++i) {
        std::ifstream in(dir / (std::to_string(i) + ".json"));
        // Parsing without exceptions turns an absent or cut-off file into a discarded value, so
        // the directory is still removed before the throw.
        json j = json::parse(in, nullptr, false);
        if (j.is_discarded()) ++failed;
        else results.push_back(j.get<CampaignResult>());
    }
    fs::remove_all(dir);
    if (failed) throw std::runtime_error(std::to_string(failed) + " campaign(s) could not run");
    return results;
}

std::vector<std::string> balanceFaults(const CampaignResult& c, int levels) {
    std::vector<std::string> faults;
    const bool tidy = c.skill == "tidy";
    std::map<int, int> played;
    for (const LevelRow& r : c.rows) {
        ++played[r.restaurant];
        const std::string where = c.skill + " player, seed " + std::to_string(c.seed) + ", restaurant " +
                                  std::to_string(r.restaurant) + " level " + std::to_string(r.level) + ": ";
        // A row gives one fault at most, a loss first. A win at attempt 4 is a fault for any skill
        // but tidy, which is judged by stars instead.
        if (!r.won)
            faults.push_back(where + "lost " + std::to_string(r.attempts) + " times (last " +
                             std::to_string(r.coins) + " of " + std::to_string(r.target) + " coins)");
        else if (!tidy && r.attempts > 3)
            faults.push_back(where + "won only at attempt " + std::to_string(r.attempts));
        else if (tidy && r.stars < 3)
            faults.push_back(where + std::to_string(r.stars) + " stars (" + std::to_string(r.coins) + " of " +
                             std::to_string(r.target) + " coins)");
    }
    // Rows count whether won or lost. A restaurant without rows reads as 0 here, so one that never
    // opened is reported as well.
    for (int restaurant : c.secondOnly ? std::vector<int>{2} : std::vector<int>{1, 2})
        if (played[restaurant] < levels)
            faults.push_back(c.skill + " player, seed " + std::to_string(c.seed) + ": restaurant " +
                             std::to_string(restaurant) + " reached only " + std::to_string(played[restaurant]) +
                             " of " + std::to_string(levels) + " levels");
    return faults;
}

json findings(const std::vector<CampaignResult>& results, const std::string& dataDir) {
    // The guests of each level go with its figures: the generator trusts the figures only for
    // a level that still has the guests they were measured with.
    std::ifstream file(dataDir + "/JasonTesting.json");
    // An unreadable level file is no error: the entries then go without their customers.
    const json levelFile = json::parse(file, nullptr, false);
    // restaurant -> level -> skill -> one list of attempt coins per campaign that got there
    std::map<int, std::map<int, json>> levels;
    for (const CampaignResult& c : results)
        for (const LevelRow& r : c.rows) {
            // The restaurant number indexes the file directly, the level one lower: restaurant 1,
            // level 3 reads [1][2].
            json& entry = levels[r.restaurant][r.level];
            entry["target"] = r.target;
            if (levelFile.is_array() && size_t(r.restaurant) < levelFile.size() &&
                size_t(r.level) <= levelFile[size_t(r.restaurant)].size())
                entry["customers"] = levelFile[size_t(r.restaurant)][size_t(r.level - 1)]["Customers"];
            // Two campaigns of one skill that earned 300 then 420, and 450, give
            // [[300,420],[450]].
            entry[c.skill].push_back(r.attemptCoins);
        }
    json out = {{"levels_digest", app::levelFileDigest(dataDir)}, {"seeds", json::array()},
                {"restaurants", json::object()}};
    // A seed shared by several skills is listed once.
    for (const CampaignResult& c : results)
        if (std::find(out["seeds"].begin(), out["seeds"].end(), c.seed) == out["seeds"].end())
            out["seeds"].push_back(c.seed);
    for (auto& [restaurant, byLevel] : levels)
        for (auto& [level, entry] : byLevel) out["restaurants"][std::to_string(restaurant)][std::to_string(level)] = entry;
    return out;
}

}  // namespace bot

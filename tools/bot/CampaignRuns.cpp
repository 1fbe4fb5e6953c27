/*
 * Builds lists of campaigns from skills and seeds, plays each one in a forked child, and collects
 * the results through JSON files in a temporary directory. The collected results then go one of
 * two ways: judgeBalance turns them into faults and figures, and findings turns them into
 * measurements grouped by restaurant and level. judgeBalance leans on firstTryRates for what was
 * measured and on designedFirstTry for what was intended. Those two tables differ in their index:
 * rates are stored at the level number, the curve at the level number less one.
 */
#include "tools/bot/CampaignRuns.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "app/desktop/InputLog.h"

namespace bot {

using nlohmann::json;

// Field by field, both ways: what a campaign process hands back to the one that started it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LevelRow, restaurant, level, attempts, won, coins, target, stars,
                                   firstStars, attemptCoins, timeUsed, levelTime, upgrades, bank,
                                   gems, xp)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CampaignResult, skill, seed, secondOnly, rows, secondOpenedAfter,
                                   replaysForDoor, spins, achievementsClaimed, rewardsClaimed,
                                   gameSeconds, log)

const std::vector<std::string>& populationSkills() {
    // These strings are more than labels: runOne looks the skill up by them, and judgeBalance and
    // firstTryRates compare against them literally, so a renamed skill must change there too.
    static const std::vector<std::string> skills = {"new", "middle", "tidy"};
    return skills;
}

// Gives 1 to count, and an empty list for a count of zero or less. It stays clear of heldOutSeeds,
// which starts at 1001, only while count is at most 1000.
std::vector<uint64_t> tuningSeeds(int count) {
    std::vector<uint64_t> seeds;
    for (int i = 1; i <= count; ++i) seeds.push_back(uint64_t(i));
    return seeds;
}

std::vector<uint64_t> heldOutSeeds(int count) {
    std::vector<uint64_t> seeds;
    for (int i = 0; i < count; ++i) seeds.push_back(1001 + uint64_t(i));
    return seeds;
}

// Crosses each skill with each seed, all seeds of one skill together. With replayDir "out", skill
// "middle" and seed 7 the replay goes to "out/middle-7.replay"; an empty replayDir leaves the name
// empty, which GameLink takes as no recording.
std::vector<CampaignRun> populationRuns(const std::vector<uint64_t>& seeds,
                                        const std::string& replayDir) {
    std::vector<CampaignRun> runs;
    for (const std::string& skill : populationSkills())
        for (uint64_t seed : seeds)
            runs.push_back({skill, seed,
                            replayDir.empty() ? std::string()
                                              : replayDir + "/" + skill + "-" +
                                                    std::to_string(seed) + ".replay"});
    return runs;
}

namespace {

// One campaign in a child process: its result as JSON into `out`; the process's exit code.
int runOne(const CampaignRun& run, const LinkOptions& link, const CampaignOptions& options,
           const std::filesystem::path& out) {
    // Nothing derived from std::exception may leave this function: the child was forked in the
    // middle of the parent's loop, so a failure has to become an exit code that the parent can
    // count.
    try {
        Skill skill;
        if (!skillNamed(run.skill, skill)) throw std::runtime_error("no skill named " + run.skill);
        // The shared options are copied so that the run's own seed and replay file can replace
        // theirs. The same seed goes to the game, the player and the campaign, which ties all
        // three to one number.
        LinkOptions l = link;
        l.seed = run.seed;
        l.recordFile = run.recordFile;
        GameLink game(l);
        CampaignOptions o = options;
        o.seed = run.seed;
        CampaignResult result = Campaign(game, playerOf(skill, run.seed), o).run();
        // This comes before the result is written because it throws when the replay could not be
        // stored; the campaign then counts as failed instead of leaving a result without its
        // replay.
        game.finishRecording();
        // The stream is a temporary, so the file is closed at the end of this statement, before
        // the child exits and the parent reads it.
        std::ofstream(out) << json(result).dump();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "counter-rush-bot: %s campaign, seed %llu: %s\n", run.skill.c_str(),
                     (unsigned long long)run.seed, e.what());
        return 1;
    }
}

}  // namespace

// Results come back in the order of runs, not in the order the children finish, because each child
// writes to a file named after its index. It is all or nothing: one failed campaign makes the
// whole call throw.
std::vector<CampaignResult> runCampaigns(const std::vector<CampaignRun>& runs,
                                         const LinkOptions& link, const CampaignOptions& options,
                                         int jobs) {
    namespace fs = std::filesystem;
    // The process id keeps two programs running at the same time out of each other's result files.
    const fs::path dir =
        fs::temp_directory_path() / ("counter-rush-bot-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    int failed = 0, running = 0;
    // Takes whichever child ends first, so a slow campaign does not hold up a free slot. A child
    // killed by a signal counts as failed just like one with a non-zero exit code.
    auto reap = [&] {
        int status = 0;
        if (::wait(&status) < 0) return;
        --running;
        failed += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    };
    // A jobs value below 1 is treated as 1. With 4 jobs and 10 runs, the fifth fork waits until
    // one of the first four has been reaped.
    for (size_t i = 0; i < runs.size(); ++i) {
        while (running >= std::max(1, jobs)) reap();
        // Output still sitting in the stdio buffers would be copied into the child by fork and
        // printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot start a campaign process");
        if (child == 0) {
            const int code = runOne(runs[i], link, options, dir / (std::to_string(i) + ".json"));
            // _exit flushes no stdio buffers, so this is done by hand. _exit itself is used so
            // that the child does not run the exit handlers and static destructors it inherited
            // from the parent.
            std::fflush(nullptr);
            _exit(code);
        }
        ++running;
    }
    while (running > 0) reap();
    std::vector<CampaignResult> results;
    // Not entered once a child has failed, and left at the first unreadable file, since a partial
    // list is never returned.
    for (size_t i = 0; i < runs.size() && !failed; ++i) {
        std::ifstream in(dir / (std::to_string(i) + ".json"));
        // With exceptions turned off, a missing or cut-off file gives a discarded value, which is
        // counted as a failure below.
        json j = json::parse(in, nullptr, false);
        if (j.is_discarded())
            ++failed;
        else
            results.push_back(j.get<CampaignResult>());
    }
    // Done before the throw, so the directory goes away whether or not the campaigns succeeded.
    fs::remove_all(dir);
    if (failed) throw std::runtime_error(std::to_string(failed) + " campaign(s) could not run");
    return results;
}

// The outer index is the restaurant number, so slot 0 stays empty. Within a restaurant, level n
// sits at n - 1.
std::vector<std::vector<double>> designedFirstTry(const std::string& dataDir) {
    std::ifstream file(dataDir + "/level-rules.json");
    const json rules = json::parse(file, nullptr, false);
    std::vector<std::vector<double>> curve(3);
    for (int restaurant : {1, 2}) {
        const json* shares = nullptr;
        // A missing or malformed file parses to a discarded value, which is not an object, so it
        // ends in the same exception as a missing curve. Each key is checked before use because a
        // const json may not be subscripted with an absent key.
        if (rules.is_object() && rules.contains("restaurants")) {
            const json& r = rules["restaurants"];
            const std::string key = std::to_string(restaurant);
            if (r.is_object() && r.contains(key) && r[key].is_object() &&
                r[key].contains("middle_first_try"))
                shares = &r[key]["middle_first_try"];
        }
        if (!shares || !shares->is_array())
            throw std::runtime_error(dataDir + "/level-rules.json: restaurant " +
                                     std::to_string(restaurant) + " has no middle_first_try curve");
        // A bad entry throws instead of being skipped, since skipping it would shift the later
        // levels onto the wrong shares. The file holds percentages: 85 becomes 0.85.
        for (const json& v : *shares) {
            if (!v.is_number())
                throw std::runtime_error(dataDir +
                                         "/level-rules.json: middle_first_try holds a non-number");
            curve[size_t(restaurant)].push_back(v.get<double>() / 100.0);
        }
    }
    return curve;
}

std::vector<std::vector<double>> firstTryRates(const std::vector<CampaignResult>& results,
                                               const std::string& skill, int levels) {
    // One slot more than there are levels, so that the level number is the index and slot 0 is
    // unused.
    std::vector<std::vector<int>> won(3, std::vector<int>(size_t(levels) + 1)), played = won;
    const bool tidy = skill == "tidy";
    for (const CampaignResult& c : results) {
        if (c.skill != skill) continue;
        for (const LevelRow& r : c.rows) {
            // Rows outside the table are dropped here, before their numbers serve as indices.
            if (r.level < 1 || r.level > levels || r.restaurant < 1 || r.restaurant > 2) continue;
            ++played[size_t(r.restaurant)][size_t(r.level)];
            // The condition adds 0 or 1. A win at the second attempt still counts as played, so it
            // lowers the rate.
            won[size_t(r.restaurant)][size_t(r.level)] +=
                r.won && r.attempts == 1 && (!tidy || r.firstStars == 3);
        }
    }
    // -1 sets a level nobody played apart from one played and never won, which holds 0. With 13
    // first-try wins in 20 campaigns the entry is 0.65.
    std::vector<std::vector<double>> rates(3, std::vector<double>(size_t(levels) + 1, -1));
    for (size_t t = 1; t <= 2; ++t)
        for (size_t n = 1; n <= size_t(levels); ++n)
            if (played[t][n]) rates[t][n] = double(won[t][n]) / played[t][n];
    return rates;
}

namespace {

std::string percent(double share) {
    return std::to_string(int(std::lround(100 * share))) + " %";
}

}  // namespace

// Works in three passes: each campaign's rows, then the new players as a group, then the middle
// player against the curve. Only faults decide the verdict; figures are there to be read.
BalanceJudgement judgeBalance(const std::vector<CampaignResult>& results,
                              const std::string& dataDir, int levels) {
    BalanceJudgement j;
    int newCampaigns = 0, newMissing = 0;
    for (const CampaignResult& c : results) {
        const std::string who = c.skill + " player, seed " + std::to_string(c.seed);
        // Counts rows per restaurant, lost levels included, for the check below that the campaign
        // got through all levels.
        std::map<int, int> reached;
        bool missed = false;
        for (const LevelRow& r : c.rows) {
            ++reached[r.restaurant];
            const std::string where = who + ", restaurant " + std::to_string(r.restaurant) +
                                      " level " + std::to_string(r.level) + ": ";
            if (!r.won) {
                // Lost six times is never allowed, whichever the skill.
                j.faults.push_back(where + "lost " + std::to_string(r.attempts) + " times (last " +
                                   std::to_string(r.coins) + " of " + std::to_string(r.target) +
                                   " coins)");
                missed = true;
            } else if (c.skill == "new" && r.attempts > 3) {
                // A figure and not a fault: a late win by one new player is tolerated, and only
                // the share of such campaigns is judged further down.
                j.figures.push_back(where + "won only at attempt " + std::to_string(r.attempts));
                missed = true;
            } else if (c.skill == "tidy" && r.stars < 3) {
                j.faults.push_back(where + std::to_string(r.stars) + " stars by attempt " +
                                   std::to_string(r.attempts) + " (" + std::to_string(r.coins) +
                                   " of " + std::to_string(r.target) + " coins)");
            }
        }
        // A campaign that plays only the second restaurant has no rows for the first, so that one
        // is not expected of it.
        for (int restaurant : c.secondOnly ? std::vector<int>{2} : std::vector<int>{1, 2})
            if (reached[restaurant] < levels) {
                j.faults.push_back(who + ": restaurant " + std::to_string(restaurant) +
                                   " reached only " + std::to_string(reached[restaurant]) + " of " +
                                   std::to_string(levels) + " levels");
                missed = true;
            }
        if (c.skill == "new") {
            ++newCampaigns;
            // Adds at most one per campaign, however many levels were missed.
            newMissing += missed;
        }
    }
    // What the second restaurant's door costs a new player in replays of finished levels.
    std::vector<int> doorReplays;
    for (const CampaignResult& c : results)
        if (c.skill == "new" && !c.secondOnly)
            doorReplays.push_back(c.secondOpenedAfter ? c.replaysForDoor : -1);
    if (!doorReplays.empty() && doorReplays.back() < 0) {
        j.figures.push_back("no new player bought the second restaurant");
    } else if (!doorReplays.empty()) {
        std::sort(doorReplays.begin(), doorReplays.end());
        // After the sort the -1 entries stand first, so index never is the smallest real value.
        // For -1, 4, 6, 9 never is 1, the least is 4, the median is at 1 + 3 / 2 = 2, which is 6,
        // and the most is 9. With an even number of buyers the upper of the two middle values is
        // taken.
        const long never = std::count(doorReplays.begin(), doorReplays.end(), -1);
        j.figures.push_back(
            "new players' replays to afford the second restaurant: least " +
            std::to_string(doorReplays[size_t(never)]) + ", median " +
            std::to_string(doorReplays[size_t(never) + (doorReplays.size() - size_t(never)) / 2]) +
            ", most " + std::to_string(doorReplays.back()) +
            (never ? " (" + std::to_string(never) + " never bought it)" : std::string()));
    }
    if (newCampaigns) {
        j.figures.push_back("new players who won every level within three tries: " +
                            std::to_string(newCampaigns - newMissing) + " of " +
                            std::to_string(newCampaigns) + " campaigns");
        // The 95 % test in whole numbers, free of rounding: with 20 campaigns, 19 good ones give
        // 380 against 380 and pass, while 18 give 360 and fail.
        if (20 * (newCampaigns - newMissing) < 19 * newCampaigns)
            j.faults.push_back("new players won every level within three tries in only " +
                               std::to_string(newCampaigns - newMissing) + " of " +
                               std::to_string(newCampaigns) + " campaigns (at least 95 % should)");
    }
    // The middle player against the designed curve. A share of twenty campaigns moves by about
    // ten points with luck alone, so the curve is held per episode (its levels pooled), and
    // every level is listed with its own figure.
    const auto curve = designedFirstTry(dataDir);
    const auto middle = firstTryRates(results, "middle", levels);
    const auto tidy = firstTryRates(results, "tidy", levels);
    std::ifstream rulesFile(dataDir + "/level-rules.json");
    const json rules = json::parse(rulesFile, nullptr, false);
    for (int t : {1, 2}) {
        std::string perLevel =
            "restaurant " + std::to_string(t) + ", middle first-try wins against the curve:";
        std::string tidyLine =
            "restaurant " + std::to_string(t) + ", tidy three stars at the first try:";
        // Stops at the shorter of the asked levels and the curve, since both tables are read here.
        for (int n = 1; n <= levels && size_t(n) <= curve[size_t(t)].size(); ++n) {
            if (middle[size_t(t)][size_t(n)] >= 0)
                perLevel += " " + std::to_string(n) + ":" +
                            std::to_string(int(std::lround(100 * middle[size_t(t)][size_t(n)]))) +
                            "/" +
                            std::to_string(int(std::lround(100 * curve[size_t(t)][size_t(n - 1)])));
            if (tidy[size_t(t)][size_t(n)] >= 0)
                tidyLine +=
                    " " + std::to_string(int(std::lround(100 * tidy[size_t(t)][size_t(n)])));
        }
        j.figures.push_back(perLevel);
        j.figures.push_back(tidyLine);
        const json& episodes = rules["restaurants"][std::to_string(t)]["episodes"];
        if (!episodes.is_array()) continue;
        for (const json& e : episodes) {
            // An episode without bounds gets 0 and 0, finds no usable level, and is passed over at
            // the count check.
            const int first = e.value("first", 0), last = e.value("last", 0);
            double measured = 0, designed = 0;
            int count = 0;
            for (int n = first; n <= last && n <= levels; ++n) {
                if (n < 1 || size_t(n) > curve[size_t(t)].size() ||
                    middle[size_t(t)][size_t(n)] < 0)
                    continue;
                // Both sums take in exactly the same levels, so a level nobody reached drops out
                // of the designed mean as well. Each level weighs the same, however many campaigns
                // played it.
                measured += middle[size_t(t)][size_t(n)];
                designed += curve[size_t(t)][size_t(n - 1)];
                ++count;
            }
            if (!count) continue;
            // Rates of 0.5, 0.6 and 0.7 give a mean of 0.6; against a designed mean of 0.75 that
            // is more than 0.10 short and becomes a fault.
            measured /= count, designed /= count;
            const std::string line = "restaurant " + std::to_string(t) + " levels " +
                                     std::to_string(first) + "-" + std::to_string(last) +
                                     ": middle players won " + percent(measured) +
                                     " at the first try, designed " + percent(designed);
            // Held from below: a level may not ask more of the middle player than designed. Above
            // the curve is where the new player's three tries bind the target; it is reported.
            if (measured < designed - 0.10)
                j.faults.push_back(line);
            else
                j.figures.push_back(
                    line + (measured > designed + 0.10 ? " (above: the new player binds)" : ""));
        }
    }
    return j;
}

// Rows from all campaigns are merged by restaurant and level. Next to the level's own data, each
// entry holds one list per skill name, with one array of attempt coins per campaign row.
json findings(const std::vector<CampaignResult>& results, const std::string& dataDir) {
    // The guests of each level go with its figures: the generator trusts the figures only for
    // a level that still has the guests they were measured with.
    std::ifstream file(dataDir + "/JasonTesting.json");
    const json levelFile = json::parse(file, nullptr, false);
    // restaurant -> level -> skill -> one list of attempt coins per campaign that got there
    std::map<int, std::map<int, json>> levels;
    for (const CampaignResult& c : results)
        for (const LevelRow& r : c.rows) {
            // Starts as null on first use; assigning by key turns it into an object. Later
            // campaigns overwrite the target but append their coins.
            json& entry = levels[r.restaurant][r.level];
            entry["target"] = r.target;
            // The level file is indexed by the restaurant number itself, but by level - 1 within
            // it. A level beyond the file keeps its coins and target and goes without guests.
            if (levelFile.is_array() && size_t(r.restaurant) < levelFile.size() &&
                size_t(r.level) <= levelFile[size_t(r.restaurant)].size()) {
                const json& level = levelFile[size_t(r.restaurant)][size_t(r.level - 1)];
                entry["customers"] = level["Customers"];
                entry["time"] = level["Time"];
                entry["patience"] = level["Customer Time"];
            }
            entry[c.skill].push_back(r.attemptCoins);
        }
    json out = {{"levels_digest", app::levelFileDigest(dataDir)},
                {"seeds", json::array()},
                {"restaurants", json::object()}};
    // Several skills usually share a seed, so each seed is listed once, in the order first met.
    for (const CampaignResult& c : results)
        if (std::find(out["seeds"].begin(), out["seeds"].end(), c.seed) == out["seeds"].end())
            out["seeds"].push_back(c.seed);
    // JSON object keys are strings, so the numbers are converted: level 10 of restaurant 2 is
    // found under "2", then "10".
    for (auto& [restaurant, byLevel] : levels)
        for (auto& [level, entry] : byLevel)
            out["restaurants"][std::to_string(restaurant)][std::to_string(level)] = entry;
    return out;
}

}  // namespace bot

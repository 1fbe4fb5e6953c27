// counter-rush-bot: the player bot. `level` plays one level for a prepared player; `campaign`
// plays from a fresh store through the real screens; `report` writes what campaigns of both
// skills found and `balance` judges the level file by them; `speed` times one campaign;
// `replay` plays a recorded one back.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/Restaurants.h"
#include "tools/bot/Campaign.h"
#include "tools/bot/CampaignRuns.h"
#include "tools/bot/GameLink.h"
#include "tools/bot/KitchenBot.h"
#include "tools/bot/Replay.h"
#include "tools/bot/Report.h"
#include "tools/bot/Skill.h"

namespace {

// Returns the exit code for a command line that cannot be used, so callers can write `return
// usage()`.
int usage() {
    std::fprintf(
        stderr,
        "usage: counter-rush-bot level --restaurant 1|2 --level N [--skill new|middle|tidy] "
        "[--prefs KEY=VALUE,...]\n"
        "       counter-rush-bot campaign [--skill new|middle|tidy] [--levels N]\n"
        "       counter-rush-bot report [--out DIR] [--levels N] [--seeds N] [--held-out N] "
        "[--jobs N] [--replays DIR]\n"
        "       counter-rush-bot speed [--skill new|middle|tidy]\n"
        "       counter-rush-bot replay --file FILE\n"
        "       counter-rush-bot balance [--levels N] [--held-out N] [--jobs N]\n"
        "campaign takes --record FILE and --tally FILE (its first hour: adverts, loading bars,\n"
        "  panels, stray taps); report keeps every campaign's replay in --replays DIR\n"
        "  (default build/replays: new-1.replay, middle-1.replay, tidy-1001.replay, ...)\n"
        "options everywhere: [--seed N] [--data DIR]; report's findings come from seeds 1 to "
        "--seeds (default 10),\n"
        "  report and balance judge the goal on seeds 1001 to 1000 + --held-out (default 20), "
        "--jobs at a time\n"
        "  (default: the machine's cores, at most 8); campaign and speed play the player of "
        "--seed\n"
        "level, campaign and speed also take the skill's settings one by one: [--reaction "
        "SECONDS]\n"
        "  [--per-tap SECONDS] [--reads-all 0|1] [--plan-ahead 0|1] [--mistakes SHARE]\n"
        "  [--hesitation SHARE] [--pause SECONDS]\n");
    return 2;
}

}  // namespace

// Reads the options into one map, prepares the skill and the link, then runs the one command
// named. Exit code 0 means done, 1 a failure or a missed goal and 2 a command line that made no
// sense; replay passes on its own code.
int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    // Only options with one default for all commands are filled in here. The others are looked up
    // with count(), because leaving them out has its own meaning in each command.
    std::map<std::string, std::string> opt{{"--skill", "new"},
                                           {"--seed", "1"},
                                           {"--data", "data"},
                                           {"--restaurant", "1"},
                                           {"--level", "1"}};
    // Names and values are taken in pairs. A last name without a value is dropped, a repeated
    // option keeps its last value, and an unknown one is stored but never read.
    for (int i = 2; i + 1 < argc; i += 2) opt[argv[i]] = argv[i + 1];
    bot::Skill skill;
    if (!bot::skillNamed(opt["--skill"], skill)) return usage();
    // A named skill is a starting point; each of its settings may be set on its own.
    if (opt.count("--reaction")) skill.reaction = std::atof(opt["--reaction"].c_str());
    // atof gives 0 for text that is not a number. The check below refuses that here, while for the
    // other settings 0 is a valid value.
    if (opt.count("--per-tap")) skill.perTap = std::atof(opt["--per-tap"].c_str());
    if (opt.count("--mistakes")) skill.mistakes = std::atof(opt["--mistakes"].c_str());
    if (opt.count("--hesitation")) skill.hesitation = std::atof(opt["--hesitation"].c_str());
    if (opt.count("--pause")) skill.pause = std::atof(opt["--pause"].c_str());
    // Only "1" switches this on; any other text, "true" included, switches it off.
    if (opt.count("--plan-ahead")) skill.planAhead = opt["--plan-ahead"] == "1";
    if (opt.count("--reads-all")) skill.readsEveryOrder = opt["--reads-all"] == "1";
    // Checked after the overrides, so it covers the settings however they were put together.
    // Mistakes and hesitation are shares from 0 to 1, and a tap has to take some time.
    if (skill.reaction < 0 || skill.perTap <= 0 || skill.mistakes < 0 || skill.mistakes > 1 ||
        skill.hesitation < 0 || skill.hesitation > 1 || skill.pause < 0)
        return usage();
    // Shared by all the commands that start a game. A seed that is not a number reads as 0.
    bot::LinkOptions link;
    link.dataDir = opt["--data"];
    link.seed = std::strtoull(opt["--seed"].c_str(), nullptr, 10);
    if (opt.count("--record")) link.recordFile = opt["--record"];
    if (opt.count("--tally")) link.tallyFile = opt["--tally"];
    try {
        if (command == "level") {
            bot::GameLink game(link);
            const int restaurant = std::atoi(opt["--restaurant"].c_str());
            const int level = std::atoi(opt["--level"].c_str());
            const catalogue::Restaurant* where = catalogue::restaurantByTable(restaurant);
            // A number that belongs to no restaurant in the catalogue gives null, which must be
            // caught before the lock key and scene are read from it.
            if (!where) return usage();
            // A player who has been through the lessons and opened the stations up to here.
            game.must({{"cmd", "pref_set"}, {"key", where->levelLockKey}, {"value", level}});
            // --prefs key=value,... : an upgraded kitchen, to see what an upgrade does to a level.
            std::string prefs = opt.count("--prefs") ? opt["--prefs"] : "";
            // Walks through the list by commas. "a=1,b=2" gives "a=1" from 0 to 3, then goes on at
            // 4; no further comma is found, so the end of the text closes "b=2" and the next
            // start, 8, ends the loop. A comma at the very end does no harm.
            for (size_t at = 0; at < prefs.size();) {
                size_t end = prefs.find(',', at);
                if (end == std::string::npos) end = prefs.size();
                const std::string pair = prefs.substr(at, end - at);
                const size_t eq = pair.find('=');
                // Pairs before the faulty one have been set by now, but the level is not played.
                if (eq == std::string::npos) return usage();
                // Values are stored as whole numbers; text that is not a number becomes 0.
                game.must({{"cmd", "pref_set"},
                           {"key", pair.substr(0, eq)},
                           {"value", std::atoi(pair.c_str() + eq + 1)}});
                at = end + 1;
            }
            // Loaded only after the lock and the prefs are set, so the level starts from the
            // prepared store.
            game.must({{"cmd", "load"}, {"scene", where->kitchenScene}, {"level", level}});
            // Plays with the skill's settings exactly as given. Unlike campaign and speed, it does
            // not draw a player around them from the seed.
            bot::KitchenBot player(game, skill);
            bot::LevelResult r = player.play(restaurant, link.seed);
            game.finishRecording();
            // Prints what happened and returns 0 for a lost level as well. The cast makes the
            // count match %llu whatever its own type is.
            std::printf("won %d coins %d/%d served %d/%d time %.1f/%.0f taps %d commands %llu\n",
                        r.won, r.coins, r.target, r.served, r.guests, r.timeUsed, r.levelTime,
                        r.taps, (unsigned long long)game.commands());
            return 0;
        }
        // Both commands play the held-out campaigns; balance stops after judging them, and report
        // goes on to the tuning ones. The skill options read above have no effect here, as the
        // populations come from populationRuns().
        if (command == "report" || command == "balance") {
            // Every skill of the population from a fresh store, over many seeds: one campaign's
            // luck is not the level's balance. The generator reads the tuning seeds' findings;
            // the goal is judged on held-out seeds it never read.
            const int tuning =
                std::max(1, std::atoi(opt.count("--seeds") ? opt["--seeds"].c_str() : "10"));
            // At least one, so zero, a negative number or text that is not a number still leaves a
            // campaign to judge.
            const int heldOut =
                std::max(1, std::atoi(opt.count("--held-out") ? opt["--held-out"].c_str() : "20"));
            // hardware_concurrency() may return 0 when the number of cores is unknown, hence the
            // lower bound. The limit of 8 holds for the default only; --jobs can ask for more.
            const int jobs = opt.count("--jobs")
                                 ? std::max(1, std::atoi(opt["--jobs"].c_str()))
                                 : int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
            bot::CampaignOptions options;
            if (opt.count("--levels")) options.levels = std::atoi(opt["--levels"].c_str());
            // The report's campaigns keep their replays, so a level it flags can be watched.
            const std::string replays =
                command == "report" ? (opt.count("--replays") ? opt["--replays"] : "build/replays")
                                    : "";
            const std::string out = opt.count("--out") ? opt["--out"] : "data";
            std::error_code made;
            // create_directories() also returns false for a directory that is already there, so
            // only an error code beside it counts as failure. For balance both names are empty and
            // nothing is made.
            for (const std::string& dir : {replays, command == "report" ? out : std::string()})
                if (!dir.empty() && !std::filesystem::create_directories(dir, made) && made) {
                    std::fprintf(stderr, "counter-rush-bot: cannot make %s: %s\n", dir.c_str(),
                                 made.message().c_str());
                    return 1;
                }
            // A steady clock, so a change of the system time cannot distort the duration. It
            // covers the held-out campaigns only.
            const auto started = std::chrono::steady_clock::now();
            const std::vector<bot::CampaignResult> held = bot::runCampaigns(
                bot::populationRuns(bot::heldOutSeeds(heldOut), replays), link, options, jobs);
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            // Kept for both commands: balance prints it, and report hands it on to the population
            // page.
            const bot::BalanceJudgement judged =
                bot::judgeBalance(held, link.dataDir, options.levels);
            if (command == "balance") {
                for (const std::string& line : judged.figures) std::printf("%s\n", line.c_str());
                for (const std::string& line : judged.faults)
                    std::printf("MISSED: %s\n", line.c_str());
                std::printf(
                    "%zu held-out campaigns in %.0f s, %d at a time: the balance goal is %s\n",
                    held.size(), seconds, jobs, judged.faults.empty() ? "met" : "not met");
                // The exit code carries the verdict, so a script can test the goal without reading
                // the output.
                return judged.faults.empty() ? 0 : 1;
            }
            // Played after the balance command has returned, since these campaigns serve only the
            // report.
            const std::vector<bot::CampaignResult> tuned = bot::runCampaigns(
                bot::populationRuns(bot::tuningSeeds(tuning), replays), link, options, jobs);
            std::string error;
            // The page for a skill shows one campaign, that of seed 1, because its file name has
            // no room for a seed. The other seeds count in the population page and the findings.
            for (const bot::CampaignResult& result : tuned) {
                if (result.seed != 1) continue;
                // The replay path is put together here, for example build/replays/tidy-1.replay,
                // and has to match the names under which the campaigns were recorded.
                if (!bot::writeReport(
                        result, out,
                        replays.empty() ? "" : replays + "/" + result.skill + "-1.replay",
                        &error)) {
                    std::fprintf(stderr, "counter-rush-bot: %s\n", error.c_str());
                    return 1;
                }
                std::printf("%s player: %zu levels, written to %s/balance-%s.md\n",
                            result.skill.c_str(), result.rows.size(), out.c_str(),
                            result.skill.c_str());
            }
            // The tuning campaigns are judged here for comparison only; the verdict printed at the
            // end is the held-out one.
            if (!bot::writePopulationReport(tuned, held,
                                            bot::judgeBalance(tuned, link.dataDir, options.levels),
                                            judged, link.dataDir, options.levels, out, &error)) {
                std::fprintf(stderr, "counter-rush-bot: %s\n", error.c_str());
                return 1;
            }
            const std::string findingsFile = out + "/balance-findings.json";
            std::ofstream findingsOut(findingsFile);
            // Made from the tuning campaigns alone. Adding the held-out ones would let the
            // generator fit the levels to the very seeds that judge them.
            findingsOut << bot::findings(tuned, link.dataDir).dump(1) << "\n";
            // Flushing first pushes out buffered text, so an error such as a full disk shows in
            // this test and not unseen when the stream closes.
            if (!findingsOut.flush()) {
                std::fprintf(stderr, "counter-rush-bot: cannot write %s\n", findingsFile.c_str());
                return 1;
            }
            std::printf(
                "findings of %zu tuning campaigns written to %s; the goal on %zu held-out ones: %s "
                "(%s/balance.md)\n",
                tuned.size(), findingsFile.c_str(), held.size(),
                judged.faults.empty() ? "met" : "not met", out.c_str());
            // Returns 0 even when the goal is missed: writing the report succeeded, and the
            // verdict is in its text. Use balance where the exit code should tell.
            return 0;
        }
        if (command == "replay") {
            // The file has no default. Of the other options only --data matters, as seed and frame
            // length come from the recording.
            if (!opt.count("--file")) return usage();
            return bot::playReplay(opt["--file"], link.dataDir);
        }
        if (command == "speed") {
            // The benchmark: a whole campaign's game time over the processor time it took.
            const std::clock_t start = std::clock();
            // Made after the clock is read, so starting the game counts towards the time.
            // std::clock() counts processor time for the whole process, not time spent waiting.
            bot::GameLink game(link);
            bot::CampaignOptions options;
            options.seed = link.seed;
            // The player is drawn from the same seed as the campaign, so a repeated run plays the
            // same player. --levels is not read here; the length is the default of
            // CampaignOptions.
            bot::CampaignResult result =
                bot::Campaign(game, bot::playerOf(skill, link.seed), options).run();
            const double cpu = double(std::clock() - start) / CLOCKS_PER_SEC;
            std::printf(
                "%zu levels, %.0f s of game time in %.2f s of CPU: %.0fx real time, %llu driver "
                "commands\n",
                result.rows.size(), result.gameSeconds, cpu, result.gameSeconds / cpu,
                (unsigned long long)game.commands());
            // Fails below 2000 times real time: 36000 s of game time pass in 15 s of processor
            // time (2400 times) but not in 20 s (1800 times).
            return result.gameSeconds / cpu >= 2000 ? 0 : 1;
        }
        if (command == "campaign") {
            bot::GameLink game(link);
            bot::CampaignOptions options;
            // The number of levels is set to 40 unless given; text that is not a number becomes 0.
            options.levels = std::atoi(opt.count("--levels") ? opt["--levels"].c_str() : "40");
            options.seed = link.seed;
            bot::Campaign campaign(game, bot::playerOf(skill, link.seed), options);
            bot::CampaignResult result = campaign.run();
            // Ends the recording before the store is queried for the summary below.
            game.finishRecording();
            for (const std::string& line : result.log) std::printf("%s\n", line.c_str());
            // Read from the game's store after the run, so they show where the player ended up and
            // not what the campaign counted along the way.
            for (const char* key : {"totalXP", "subXP", "subXP2", "totalGems", "totalCoins"})
                std::printf("%s %d\n", key,
                            game.must({{"cmd", "pref_get"}, {"key", key}, {"type", "int"}})["value"]
                                .get<int>());
            std::printf("levels %zu second after %d spins %d claims %d game %.0f s\n",
                        result.rows.size(), result.secondOpenedAfter, result.spins,
                        result.achievementsClaimed, result.gameSeconds);
            return 0;
        }
    } catch (const std::exception& e) {
        // An exception from any command ends here as a message and exit code 1 instead of
        // terminating the program.
        std::fprintf(stderr, "counter-rush-bot: %s\n", e.what());
        return 1;
    }
    // Reached only by a command name that matched none of the above.
    return usage();
}

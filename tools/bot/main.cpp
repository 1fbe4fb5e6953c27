// counter-rush-bot: the player bot. `level` plays one level for a prepared player; `campaign`
// plays from a fresh store through the real screens; `report` and `balance` judge the levels
// from campaigns; `speed` times one; `replay` plays a recorded one back.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tools/bot/Campaign.h"
#include "tools/bot/GameLink.h"
#include "tools/bot/KitchenBot.h"
#include "tools/bot/Replay.h"
#include "tools/bot/Report.h"
#include "tools/bot/Skill.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: counter-rush-bot level --restaurant 1|2 --level N [--skill new|tidy]\n"
                 "       counter-rush-bot campaign [--skill new|tidy] [--levels N]\n"
                 "       counter-rush-bot report [--out DIR] [--levels N]\n"
                 "       counter-rush-bot speed [--skill new|tidy]\n"
                 "       counter-rush-bot replay --file FILE\n"
                 "       counter-rush-bot balance\n"
                 "campaign and report take --record FILE (report: FILE-new, FILE-tidy, FILE-new-second, ...)\n"
                 "options everywhere: [--seed N] [--data DIR]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    std::map<std::string, std::string> opt{{"--skill", "new"}, {"--seed", "1"}, {"--data", "data"},
                                           {"--restaurant", "1"}, {"--level", "1"}};
    for (int i = 2; i + 1 < argc; i += 2) opt[argv[i]] = argv[i + 1];
    bot::Skill skill;
    if (!bot::skillNamed(opt["--skill"], skill)) return usage();
    bot::LinkOptions link;
    link.dataDir = opt["--data"];
    link.seed = std::strtoull(opt["--seed"].c_str(), nullptr, 10);
    if (opt.count("--record")) link.recordFile = opt["--record"];
    try {
        if (command == "level") {
            bot::GameLink game(link);
            const int restaurant = std::atoi(opt["--restaurant"].c_str());
            const int level = std::atoi(opt["--level"].c_str());
            // A player who has been through the lessons and opened the stations up to here.
            game.must({{"cmd", "pref_set"}, {"key", restaurant == 1 ? "Level_Locking" : "t2Level_Locking"}, {"value", level}});
            game.must({{"cmd", "load"}, {"scene", restaurant == 1 ? "FoodTruck" : "Table2New"}, {"level", level}});
            bot::KitchenBot player(game, skill, link.seed);
            bot::LevelResult r = player.play(restaurant);
            std::printf("won %d coins %d/%d served %d/%d time %.1f/%.0f taps %d commands %llu\n",
                        r.won, r.coins, r.target, r.served, r.guests, r.timeUsed, r.levelTime,
                        r.taps, (unsigned long long)game.commands());
            return 0;
        }
        if (command == "report") {
            // Both skills from a fresh store; the Markdown and plots go beside the level design.
            const std::string out = opt.count("--out") ? opt["--out"] : "data";
            // Each skill in a process of its own: the game keeps some state for the life of a
            // process, and a fresh store should meet a fresh game. They run side by side.
            std::vector<pid_t> children;
            // The second restaurant is played from a store where it was bought as well: a
            // campaign may never save the coins its door asks for.
            for (const char* run : {"new", "tidy", "new-second", "tidy-second"}) {
                const std::string name = std::string(run).substr(0, std::string(run).find('-'));
                const bool second = std::string(run).find("-second") != std::string::npos;
                const pid_t child = fork();
                if (child < 0) return 1;
                if (child > 0) {
                    children.push_back(child);
                    continue;
                }
                bot::Skill s;
                bot::skillNamed(name, s);
                if (!link.recordFile.empty()) link.recordFile += std::string("-") + run;
                bot::GameLink game(link);
                bot::CampaignOptions options;
                options.seed = link.seed;
                if (opt.count("--levels")) options.levels = std::atoi(opt["--levels"].c_str());
                options.secondOnly = second;
                bot::Campaign campaign(game, s, options);
                bot::CampaignResult result = campaign.run();
                game.finishRecording();
                std::string error;
                if (!bot::writeReport(result, out, &error)) {
                    std::fprintf(stderr, "counter-rush-bot: %s\n", error.c_str());
                    _exit(1);
                }
                std::printf("%s: %zu levels, written to %s/balance-%s.md\n", run, result.rows.size(),
                            out.c_str(), run);
                std::fflush(stdout);
                _exit(0);
            }
            int failed = 0;
            for (pid_t child : children) {
                int status = 0;
                waitpid(child, &status, 0);
                failed += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
            }
            return failed ? 1 : 0;
            return 0;
        }
        if (command == "balance") {
            // The goal over the whole shipped level file: a new player wins every level within
            // three attempts (the second restaurant from a store where it is bought, as its
            // door asks for more coins than the campaign saves), and a tidy player earns three
            // stars everywhere. Each campaign in a process of its own.
            struct Run {
                const char* skill;
                bool secondOnly;
            };
            std::vector<pid_t> children;
            for (Run run : {Run{"new", false}, Run{"new", true}, Run{"tidy", false}}) {
                const pid_t child = fork();
                if (child < 0) return 1;
                if (child > 0) {
                    children.push_back(child);
                    continue;
                }
                bot::Skill s;
                bot::skillNamed(run.skill, s);
                bot::GameLink game(link);
                bot::CampaignOptions options;
                options.seed = link.seed;
                options.secondOnly = run.secondOnly;
                bot::CampaignResult result = bot::Campaign(game, s, options).run();
                int failures = 0;
                std::map<int, int> played;
                for (const bot::LevelRow& r : result.rows) {
                    ++played[r.restaurant];
                    const bool bad = s.planAhead ? r.stars < 3 : (!r.won || r.attempts > 3);
                    if (!bad) continue;
                    ++failures;
                    std::printf("%s player, restaurant %d level %d: %s (%d attempts, %d of %d coins, %d stars)\n",
                                run.skill, r.restaurant, r.level, r.won ? "won" : "lost", r.attempts, r.coins,
                                r.target, r.stars);
                }
                for (int restaurant : run.secondOnly ? std::vector<int>{2} : std::vector<int>{1, 2})
                    if (played[restaurant] < 40 && !(s.planAhead == false && restaurant == 2 && !run.secondOnly)) {
                        ++failures;
                        std::printf("%s player: restaurant %d reached only %d of 40 levels\n", run.skill,
                                    restaurant, played[restaurant]);
                    }
                std::fflush(stdout);
                _exit(failures ? 1 : 0);
            }
            int failed = 0;
            for (pid_t child : children) {
                int status = 0;
                waitpid(child, &status, 0);
                failed += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
            }
            std::printf(failed ? "the balance goal is not met\n" : "the balance goal is met\n");
            return failed ? 1 : 0;
        }
        if (command == "replay") {
            if (!opt.count("--file")) return usage();
            return bot::playReplay(opt["--file"], link.dataDir);
        }
        if (command == "speed") {
            // The benchmark: a whole campaign's game time over the processor time it took.
            const std::clock_t start = std::clock();
            bot::GameLink game(link);
            bot::CampaignOptions options;
            options.seed = link.seed;
            bot::CampaignResult result = bot::Campaign(game, skill, options).run();
            const double cpu = double(std::clock() - start) / CLOCKS_PER_SEC;
            std::printf("%zu levels, %.0f s of game time in %.2f s of CPU: %.0fx real time, %llu driver commands\n",
                        result.rows.size(), result.gameSeconds, cpu, result.gameSeconds / cpu,
                        (unsigned long long)game.commands());
            return result.gameSeconds / cpu >= 2000 ? 0 : 1;
        }
        if (command == "campaign") {
            bot::GameLink game(link);
            bot::CampaignOptions options;
            options.levels = std::atoi(opt.count("--levels") ? opt["--levels"].c_str() : "40");
            options.seed = link.seed;
            bot::Campaign campaign(game, skill, options);
            bot::CampaignResult result = campaign.run();
            game.finishRecording();
            for (const std::string& line : result.log) std::printf("%s\n", line.c_str());
            for (const char* key : {"totalXP", "subXP", "subXP2", "totalGems", "totalCoins"})
                std::printf("%s %d\n", key, game.must({{"cmd", "pref_get"}, {"key", key}, {"type", "int"}})["value"].get<int>());
            std::printf("levels %zu second after %d spins %d claims %d game %.0f s\n", result.rows.size(),
                        result.secondOpenedAfter, result.spins, result.achievementsClaimed, result.gameSeconds);
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "counter-rush-bot: %s\n", e.what());
        return 1;
    }
    return usage();
}

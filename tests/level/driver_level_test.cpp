// The automation driver plays a kitchen level: the real binary, a script on stdin, the level's
// components read back by field name.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "LevelTestKit.h"

// POSIX leaves this declaration to the program. It passes the test's own environment on to the
// game.
extern char** environ;

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Runs the headless game on the script and returns its answers, one per line.
std::vector<json> drive(const std::vector<json>& script) {
    // The process ID in the name keeps test processes running at the same time out of each other's
    // files.
    fs::path dir = fs::temp_directory_path() / ("driver_level_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path in = dir / "in.txt", out = dir / "out.txt";
    {
        // The surrounding block closes the stream, so the whole script is on disk before the game
        // opens it.
        std::ofstream f(in);
        for (const auto& line : script) f << line.dump() << "\n";
    }
    // Named strings, because argv wants writable characters that stay alive through the spawn.
    std::string binary = COUNTER_RUSH_BINARY, mode = "--headless";
    char* argv[] = {binary.data(), mode.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
    // Answers go to a file rather than a pipe, so the game cannot stall on a full pipe while the
    // test waits for it to exit.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Log output is dropped to keep it out of the JSON lines.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    std::vector<json> answers;
    // posix_spawn returns an error number instead of setting errno. A failed start gives no
    // answers, which the caller's count check catches.
    if (spawned != 0) return answers;
    int status = 0;
    // Reading starts after the game has exited, when its output is complete. A script should end
    // with quit.
    waitpid(pid, &status, 0);
    std::ifstream f(out);
    // A line that is not JSON becomes a discarded value instead of throwing, so answers keep their
    // positions.
    for (std::string line; std::getline(f, line);)
        answers.push_back(json::parse(line, nullptr, false));
    fs::remove_all(dir);
    return answers;
}

TEST(DriverLevel, LoadsFoodTruckLevelTwoStepsAndReadsTheLevelByFieldName) {
    auto answers = drive({
        {{"cmd", "load"}, {"scene", "FoodTruck"}, {"level", 2}},
        {{"cmd", "step"}, {"seconds", 12}},
        {{"cmd", "get"}, {"path", "Table_Manager"}, {"component", "Table_Manager"}},
        {{"cmd", "get"}, {"path", "HUD"}, {"component", "Target"}, {"field", "targetCoins"}},
        {{"cmd", "get"}, {"path", "HUD"}, {"component", "OtherUI"}},
        {{"cmd", "find"}, {"component", "Customer"}},
        {{"cmd", "get"}, {"path", "Customers/Customer1"}, {"component", "Customer"}},
        {{"cmd", "static"}, {"name", "UpdateUIManager.CurrentLevelNumber"}},
        {{"cmd", "quit"}},
    });
    // Answers are matched to commands by position, nine for nine, so the count must hold before
    // any is indexed.
    ASSERT_EQ(answers.size(), 9u);
    for (const auto& a : answers) ASSERT_TRUE(a.value("ok", false)) << a.dump();
    const json& table = answers[2]["fields"];
    EXPECT_EQ(table["Current_Level"], 2);
    EXPECT_EQ(table["Table_Number"], 1);
    EXPECT_EQ(table["Total_Customers"], leveltest::shippedGuests(1, 2));
    EXPECT_EQ(table["Customer_Counter"], 1);  // the first customer came at 7 s, the next at 16 s
    EXPECT_EQ(table["tutorialLevels"], json({1, 4}));
    EXPECT_EQ(answers[3]["value"], leveltest::shippedTarget(1, 2));
    // By 12 s one guest has been sent, so the display shows one fewer than the level's total.
    EXPECT_EQ(answers[4]["fields"]["totalCustomers"],
              leveltest::shippedGuests(1, 2) - 1);  // still to come
    // The search lists the whole pool of six figures, although a single guest has been sent so
    // far.
    EXPECT_EQ(answers[5]["paths"].size(), 6u);
    const json& customer = answers[6]["fields"];
    EXPECT_EQ(customer["isWaiting"], true);
    EXPECT_EQ(customer["customerIds"], json({"T1_C1"}));
    EXPECT_EQ(customer["newStayTime"], leveltest::shippedPatience(1, 2) / 3.0);  // one order
    EXPECT_EQ(answers[7]["value"], 2);
}

}  // namespace

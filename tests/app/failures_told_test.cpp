// Failures that used to end as successes: a recording onto a disk that takes nothing, and a
// store named where no progress can be kept. Each says so and the run fails, before the player
// plays a run that is not being kept.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;
    std::string output;
};

// The game binary with these arguments and this input, stopped after 20 s if it runs on.
Outcome run(const std::string& arguments, const std::string& input = "") {
    const std::string command = "printf '%s\\n' '" + input +
                                "' | SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 20 " +
                                COUNTER_RUSH_BINARY + " " + arguments + " 2>&1";
    Outcome r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) r.output.append(buffer, n);
    const int status = pclose(pipe);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(FailuresTold, AStoreWhereNoProgressCanBeKeptIsRefusedBeforeAnythingIsAnswered) {
    const fs::path dir =
        fs::temp_directory_path() / ("failures_told_" + std::to_string(::getpid()));
    fs::create_directories(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    const std::pair<std::string, const char*> cases[] = {
        {(dir / "folder").string(), "is a folder"},
        {(dir / "fifo").string(), "is not a regular file"},
        {"/dev/null", "is not a regular file"},
    };
    for (const auto& [store, why] : cases) {
        SCOPED_TRACE(store);
        const Outcome r = run("--headless --store " + store,
                              R"({"cmd":"pref_set","key":"totalCoins","value":5})");
        EXPECT_EQ(r.code, 2) << r.output;
        EXPECT_NE(r.output.find("counter-rush: --store " + store + " " + why +
                                ": progress cannot be kept there"),
                  std::string::npos)
            << r.output;
        EXPECT_EQ(r.output.find("\"ok\":true"), std::string::npos) << r.output;
    }
    // A store file that does not exist yet is made, as always.
    const Outcome fresh = run("--headless --store " + (dir / "new.db").string(),
                              R"({"cmd":"pref_set","key":"totalCoins","value":5})");
    EXPECT_EQ(fresh.code, 0) << fresh.output;
    EXPECT_NE(fresh.output.find("\"ok\":true"), std::string::npos) << fresh.output;
    fs::remove_all(dir);
}

TEST(FailuresTold, ARecordingOntoAFullDiskSaysSoBeforeTheRunStarts) {
    const Outcome r = run("--memory-store --record /dev/full");
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.output.find("cannot write the recording /dev/full: No space left on device"),
              std::string::npos)
        << r.output;
}

}  // namespace

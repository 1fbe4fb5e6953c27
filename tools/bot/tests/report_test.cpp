// The balance report written where it is asked to be, into a folder it makes itself.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(BalanceReport, MakesTheFolderItIsToldToWriteInto) {
    const fs::path base = fs::temp_directory_path() / ("bot-report-" + std::to_string(::getpid()));
    // Nothing in the test creates `base`, so the command has to make all four levels, not just the
    // last one.
    const fs::path out = base / "not" / "there" / "yet";
    const std::string command = std::string(COUNTER_RUSH_BOT) +
                                " report --levels 1 --seeds 1 --held-out 1 --jobs 2" + " --data " +
                                COUNTER_RUSH_DATA_DIR + " --out " + out.string() + " --replays " +
                                (base / "replays").string() + " 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    // Drained to end of file before `pclose`, since a child with more to say than the pipe holds
    // would block or be cut off.
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    // A wait status, not an exit code: exit 1 typically arrives as 256, hence the macros below.
    const int status = pclose(pipe);
    // EXPECT, not ASSERT, so a failure still reaches the `remove_all` at the end.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    for (const char* file : {"balance.md", "balance-first-try.svg", "balance-findings.json",
                             "balance-new.md", "balance-middle.md", "balance-tidy.md"})
        EXPECT_TRUE(fs::exists(out / file)) << file << "\n" << output;
    fs::remove_all(base);
}

}  // namespace

// A bot campaign's replay watched in a window, as `counter-rush --replay FILE --from MARK` plays
// it: SDL's dummy video driver, a window of another size than the bot's view, the desktop's own
// loop hurrying to the mark and then running frame by frame to the recorded store.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/desktop/CommandReplay.h"
#include "app/desktop/DesktopGame.h"
#include "app/desktop/GameSetup.h"
#include "app/desktop/InputLog.h"

namespace {

namespace fs = std::filesystem;

class WatchReplay : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() / ("watch-replay-" + std::to_string(::getpid()));
    std::string data = COUNTER_RUSH_DATA_DIR;
    std::string file = (dir / "campaign.replay").string();

    void SetUp() override {
        fs::create_directories(dir);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        const std::string command = std::string(COUNTER_RUSH_BOT) +
                                    " campaign --levels 1 --record " + file + " --data " + data +
                                    " > /dev/null 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    }
    void TearDown() override {
        fs::remove_all(dir);
        SDL_Quit();
    }
};

TEST_F(WatchReplay, TheWindowHurriesToTheMarkThenPlaysOnToTheRecordedStore) {
    app::CommandReplay replay;
    std::string error;
    ASSERT_TRUE(replay.open(file, data, &error)) << error;
    const std::optional<size_t> mark = replay.findMark("R1-1");
    ASSERT_TRUE(mark) << replay.marksHint();
    const long long markFrame = replay.entries()[*mark].frame;
    ASSERT_GT(markFrame, 0) << "the campaign walks through the screens before its first level";

    // Half the bot's view in each direction: its presses must still land on the same things.
    auto window = app::DesktopWindow::create(data, &error, 600, 400);
    if (!window) GTEST_SKIP() << "no window on SDL's dummy video driver: " << error;
    app::Options options;
    options.memoryStore = true;
    options.seed = replay.seed();
    auto engine = app::makeBotEngine(options, app::Mode::Desktop, data, nullptr, replay.firstDay());
    ASSERT_TRUE(app::startGame(*engine, options, &error)) << error;
    app::CommandPlayback playback(replay, *engine, data, mark);
    app::DesktopGame game(*engine, *window, nullptr, std::nullopt);
    game.replay(&playback);

    // Bounded by turns, not by time: a replay that stalled fails instead of hanging.
    int turns = 0;
    while (playback.hurrying() && turns++ < 100000) ASSERT_TRUE(game.turn());
    ASSERT_FALSE(playback.hurrying());
    EXPECT_EQ(game.frames(), static_cast<uint64_t>(markFrame) + 1)
        << "the commands at the mark ran, and its frame";
    EXPECT_EQ(playback.marksMatched(), 1);
    ASSERT_TRUE(game.replaying());

    while (game.replaying() && turns++ < 100000) ASSERT_TRUE(game.turn());
    EXPECT_TRUE(playback.sameAsRecorded(*engine)) << playback.verdict(*engine);
    EXPECT_EQ(app::storeContents(*engine), replay.end());
    EXPECT_GE(replay.end()["Level_Rating1"].get<int>(), 1) << "the campaign won level 1";
    game.finish();
}

TEST_F(WatchReplay, AMarkTheReplayDoesNotHoldIsRefusedWithWhatItHolds) {
    const std::string command = std::string(COUNTER_RUSH_BINARY) + " --replay " + file +
                                " --from R1-40 --data " + data + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string output;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << output;
    EXPECT_NE(output.find("has no mark R1-40; it has 1 mark, from R1-1/1 to R1-1/1"),
              std::string::npos)
        << output;
}

}  // namespace

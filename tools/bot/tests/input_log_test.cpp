// The desktop's recorded inputs: what --record writes is what --replay plays, frame by frame,
// and a recording that no longer fits the game is refused with the reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/CommandReplay.h"
#include "app/GameSetup.h"
#include "app/InputLog.h"
#include "engine/Device.h"

namespace {

namespace fs = std::filesystem;

// Every test starts with its own headless engine and an existing temporary directory, which
// TearDown deletes, so no recording is carried from one test to the next.
class InputLog : public ::testing::Test {
  protected:
    // The process id keeps test processes that run at the same time from writing to each other's
    // recording.
    fs::path dir = fs::temp_directory_path() / ("input-log-" + std::to_string(::getpid()));
    std::string file = (dir / "run.replay").string();
    std::string data = COUNTER_RUSH_DATA_DIR;
    std::unique_ptr<eng::Engine> engine;

    void SetUp() override {
        fs::create_directories(dir);
        app::Options o;
        o.memoryStore = true;
        engine = app::makeEngine(o, app::Mode::Headless, data, nullptr, std::make_unique<eng::FakeDevice>());
    }
    void TearDown() override { fs::remove_all(dir); }

    // Writes three frames: none, two and one inputs before frames 0, 1 and 2. Each input is given
    // before the frame whose number it carries. The tests rely on these counts, on seed 42 and on
    // the frame lengths.
    void record() {
        app::InputRecorder r;
        std::string error;
        ASSERT_TRUE(r.open(file, data, 42, &error)) << error;
        r.frame(0, 0.0f);
        r.input(1, {"press", 0.5f, 0.25f, 0});
        r.input(1, {"release", 0.5f, 0.25f, 0});
        r.frame(1, 1.0f / 60);
        r.input(2, {"key", 0, 0, 10});
        r.frame(2, 0.02f);
        // Set before finish(), which takes the engine, so the recording ends with 120 coins; the
        // verdict checks compare against that number.
        engine->store().setInt("totalCoins", 120);
        r.finish(*engine);
    }
};

TEST_F(InputLog, RecordedInputsComeBackAtTheirFramesWithTheFrameLengths) {
    record();
    app::InputReplay replay;
    std::string error;
    ASSERT_TRUE(replay.open(file, data, &error)) << error;
    EXPECT_EQ(replay.seed(), 42u);
    ASSERT_EQ(replay.frames(), 3u);
    EXPECT_TRUE(replay.inputs(0).empty());
    ASSERT_EQ(replay.inputs(1).size(), 2u);
    EXPECT_EQ(replay.inputs(1)[0].kind, "press");
    EXPECT_FLOAT_EQ(replay.inputs(1)[1].y, 0.25f);
    EXPECT_FLOAT_EQ(replay.dt(1), 1.0f / 60);
    ASSERT_EQ(replay.inputs(2).size(), 1u);
    EXPECT_FLOAT_EQ(replay.inputs(2)[0].value, 10);
    EXPECT_TRUE(replay.done(3));

    // Nothing is played here: the engine still holds the 120 coins that record() left, so the
    // stores agree until the next line changes one value.
    EXPECT_NE(replay.verdict(*engine).find("reached the recorded store"), std::string::npos);
    engine->store().setInt("totalCoins", 119);
    const std::string differs = replay.verdict(*engine);
    EXPECT_NE(differs.find("totalCoins 120 recorded, 119 now"), std::string::npos) << differs;
}

TEST_F(InputLog, ARecordingThatNoLongerFitsTheGameIsRefusedWithTheReason) {
    record();
    std::ifstream in(file);
    std::string desktopHeader, rest, line;
    std::getline(in, desktopHeader);
    while (std::getline(in, line)) rest += line + "\n";
    // Built from the same data and seed as the desktop header, so each refusal below comes from
    // the one text that is swapped.
    const std::string botHeader = app::botReplayHeader(data, 42, 1.0f / 30, std::tm{}).dump();
    struct Case {
        std::string from, to;
        std::string reason;
    };
    const std::string digest = app::levelFileDigest(data);
    // The desktop's recordings and the bot's replays share their header and its check.
    for (const std::string& header : {desktopHeader, botHeader}) {
        SCOPED_TRACE(header);
        // Each `from` must occur in the header, since replace() throws when find() returns npos.
        // The last case swaps the whole header for other valid JSON.
        for (const Case& c : {Case{digest, "0000000000000000", "recorded against another level file"},
                              Case{COUNTER_RUSH_VERSION, "0.0.0-old", "recorded by version 0.0.0-old"},
                              Case{header, "{\"hello\":1}", "is not a Counter Rush replay"}}) {
            std::string h = header;
            h.replace(h.find(c.from), c.from.size(), c.to);
            // The temporary stream closes at the end of this statement, so the text is on disk
            // before open() reads it.
            std::ofstream(file) << h << "\n" << rest;
            std::string error;
            app::InputReplay desktop;
            app::CommandReplay bot;
            // Compares the unedited `header`, not `h`, to pick the reader that belongs to it.
            EXPECT_FALSE(header == botHeader ? bot.open(file, data, &error) : desktop.open(file, data, &error))
                << c.reason;
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
    // A driver command where a window input belongs (a campaign's line in a recording).
    std::ofstream(file) << desktopHeader << "\n{\"frame\":0,\"input\":{\"cmd\":\"step\"},\"x\":\"left\"}\n";
    app::InputReplay desktop;
    std::string error;
    EXPECT_FALSE(desktop.open(file, data, &error));
    EXPECT_NE(error.find("line 2 is unreadable"), std::string::npos) << error;
}

}  // namespace

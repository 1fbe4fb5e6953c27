// The desktop's recorded inputs: what --record writes is what --replay plays, frame by frame,
// and a recording that no longer fits the game is refused with the reason.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "app/desktop/CommandReplay.h"
#include "app/desktop/GameSetup.h"
#include "app/desktop/InputLog.h"
#include "engine/Device.h"

namespace {

namespace fs = std::filesystem;

// The fixture gives a test its own scratch directory, one replay path inside it and a headless
// engine whose store the recorder saves and the replay's verdict compares. record() leaves a small
// valid recording at that path. The tests then read it back as it stands, or take its header line
// and write a new file over the same path with one thing altered. TearDown removes the directory
// with whatever a test left there.
class InputLog : public ::testing::Test {
  protected:
    // The process id keeps test processes that run side by side out of each other's directories.
    fs::path dir = fs::temp_directory_path() / ("input-log-" + std::to_string(::getpid()));
    std::string file = (dir / "run.replay").string();
    std::string data = COUNTER_RUSH_DATA_DIR;
    std::unique_ptr<eng::Engine> engine;

    void SetUp() override {
        fs::create_directories(dir);
        app::Options o;
        o.memoryStore = true;
        engine = app::makeEngine(o, app::Mode::Headless, data, nullptr,
                                 std::make_unique<eng::FakeDevice>());
    }
    void TearDown() override { fs::remove_all(dir); }

    // Three frames: 0 without input, 1 with a press and a release, 2 with a key. A frame's inputs
    // are handed over before the frame call that gives its length. An ASSERT in here returns from
    // this helper only, so the calling test goes on after a failure.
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
        // The store changes after open and before finish, so 120 is part of the end state that
        // finish writes from the engine.
        engine->store().setInt("totalCoins", 120);
        ASSERT_TRUE(r.finish(*engine, &error)) << error;
    }
};

TEST_F(InputLog, RecordedInputsComeBackAtTheirFramesWithTheFrameLengths) {
    record();
    app::InputReplay replay;
    std::string error;
    ASSERT_TRUE(replay.open(file, data, &error)) << error;
    EXPECT_EQ(replay.seed(), 42u);
    // Frame 0 carried no input and a length of zero, yet it counts: frames 0, 1 and 2 make three.
    ASSERT_EQ(replay.frames(), 3u);
    EXPECT_TRUE(replay.inputs(0).empty());
    ASSERT_EQ(replay.inputs(1).size(), 2u);
    EXPECT_EQ(replay.inputs(1)[0].kind, "press");
    EXPECT_FLOAT_EQ(replay.inputs(1)[1].y, 0.25f);
    EXPECT_FLOAT_EQ(replay.dt(1), 1.0f / 60);
    ASSERT_EQ(replay.inputs(2).size(), 1u);
    EXPECT_FLOAT_EQ(replay.inputs(2)[0].value, 10);
    // Frames count from 0, so 3 is the first index past the end.
    EXPECT_TRUE(replay.done(3));

    // The engine still holds the 120 coins it had at finish, so the verdict must agree here. One
    // coin fewer, set next, has to turn the same call into a message with the key and both values.
    EXPECT_NE(replay.verdict(*engine).find("reached the recorded store"), std::string::npos);
    engine->store().setInt("totalCoins", 119);
    const std::string differs = replay.verdict(*engine);
    EXPECT_NE(differs.find("totalCoins 120 recorded, 119 now"), std::string::npos) << differs;
}

TEST_F(InputLog, ARecordingThatNoLongerFitsTheGameIsRefusedWithTheReason) {
    record();
    // The header is kept apart from the remaining lines so that each case can put a changed header
    // over the same body.
    std::ifstream in(file);
    std::string desktopHeader, rest, line;
    std::getline(in, desktopHeader);
    while (std::getline(in, line)) rest += line + "\n";
    const std::string botHeader = app::botReplayHeader(data, 42, 1.0f / 30, std::tm{}).dump();
    struct Case {
        std::string from, to;
        std::string reason;
    };
    // The digest comes from the same level file both headers were written for, so its text is
    // found inside each of them.
    const std::string digest = app::levelFileDigest(data);
    // The desktop's recordings and the bot's replays share their header and its check.
    for (const std::string& header : {desktopHeader, botHeader}) {
        SCOPED_TRACE(header);
        for (const Case& c :
             {Case{digest, "0000000000000000", "recorded against another level file"},
              Case{COUNTER_RUSH_VERSION, "0.0.0-old", "recorded by version 0.0.0-old"},
              Case{header, "{\"hello\":1}", "is not a Counter Rush replay"}}) {
            std::string h = header;
            // The text sought must be present: replace throws out_of_range when find returns npos.
            // In the third case the text is the header itself, so the entire line is replaced.
            h.replace(h.find(c.from), c.from.size(), c.to);
            // The unnamed stream is destroyed at the end of this statement, which flushes and
            // closes the file before a reader opens it. Under the bot's header the body is still a
            // desktop recording, so the error text checked below also shows that the header was
            // judged first.
            std::ofstream(file) << h << "\n" << rest;
            std::string error;
            app::InputReplay desktop;
            app::CommandReplay bot;
            EXPECT_FALSE(header == botHeader ? bot.open(file, data, &error)
                                             : desktop.open(file, data, &error))
                << c.reason;
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
    // A driver command where a window input belongs (a campaign's line in a recording).
    std::ofstream(file) << desktopHeader
                        << "\n{\"frame\":0,\"input\":{\"cmd\":\"step\"},\"x\":\"left\"}\n";
    app::InputReplay desktop;
    std::string error;
    EXPECT_FALSE(desktop.open(file, data, &error));
    EXPECT_NE(error.find("line 2: unreadable"), std::string::npos) << error;
}

// A disk that fills during the run: the recording's end says the run was not kept whole.
TEST_F(InputLog, ARecordingTheDiskStopsTakingEndsInAFailure) {
    app::InputRecorder r;
    std::string error;
    ASSERT_TRUE(r.open(file, data, 42, &error)) << error;
    // A file size limit stands in for the full disk: writes past it fail with EFBIG.
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default SIGXFSZ ends the process. It has to be ignored before the limit drops, so that a
    // write past the limit returns an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // The limit is the file's present size plus 64 bytes, so opening has already succeeded and the
    // failure falls among the frames. Only the soft limit is lowered; the hard one stays, which
    // lets the process raise the soft one again.
    small.rlim_cur = fs::file_size(file) + 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Ten thousand frames need far more than 64 bytes. frame() reports nothing to its caller here,
    // so the recorder has to remember the failed write until finish.
    for (uint64_t frame = 0; frame < 10000; ++frame) r.frame(frame, 1.0f / 60);
    // The result is held in a variable and checked only once the limit and the handler are back,
    // since the test's own output could be a file under the same limit.
    const bool kept = r.finish(*engine, &error);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(kept);
    EXPECT_EQ(error, "cannot write the recording " + file +
                         ": File too large; the run was not recorded whole");
}

// A replay is shared between players: it may carry input and frame lengths, nothing that
// writes a file, reaches the store or freezes the window. Any such line refuses the whole
// replay, naming the line, before a frame runs; so does a line that would crash or hang it.
TEST_F(InputLog, AReplayLineThatIsNotInputOrOutOfBoundsRefusesTheWholeFileNamingIt) {
    // Recorded only for its genuine desktop header; each case below overwrites the file.
    record();
    std::string desktopHeader;
    std::getline(std::ifstream(file) >> std::ws, desktopHeader);
    std::tm day{};
    // tm_year counts from 1900 and tm_mon, left at 0, means January, so with tm_mday set the
    // header gets a real calendar day.
    day.tm_year = 126;
    day.tm_mday = 5;
    const std::string botHeader = app::botReplayHeader(data, 42, 1.0f / 30, day).dump();
    // The brackets balance, so the value is well-formed JSON and only its depth of 100000 can be
    // the ground for refusing it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        const char* what;
        bool bot;
        std::string line;
        const char* reason;
    };
    // The bot flag picks both the header and the reader, and the reason is a fragment that the
    // error must contain. Bounds are tried just outside where they are exact: 1000001 frames
    // against a limit of 1000000, and key 13 against f12.
    const Case cases[] = {
        {"a screenshot", true, R"({"frame":0,"input":{"cmd":"screenshot","file":"victim.txt"}})",
         "\"screenshot\" is not input"},
        {"a store write", true,
         R"({"frame":0,"input":{"cmd":"pref_set","key":"totalCoins","value":1}})",
         "\"pref_set\" is not input"},
        {"a field write", true,
         R"({"frame":0,"input":{"cmd":"set","path":"a","component":"b","field":"c","value":1}})",
         "\"set\" is not input"},
        {"a scene load", true, R"({"frame":0,"input":{"cmd":"load","scene":"MainScene"}})",
         "\"load\" is not input"},
        {"a step past the driver's bound", true,
         R"({"frame":0,"input":{"cmd":"step","frames":1000001}})", "0 to 1000000 whole frames"},
        {"a step by seconds", true, R"({"frame":0,"input":{"cmd":"step","seconds":86400}})",
         "whole frames"},
        {"an end that is a string", true, R"({"end":"over"})", "not an object"},
        {"a mark whose store is a number", true, R"({"frame":0,"mark":"R1-1/1","store":7})",
         "not an object"},
        {"a value nested deep", true, R"({"frame":0,"input":{"cmd":"press","x":)" + deep + "}}",
         "unreadable"},
        {"a driver command in a recording", false,
         R"({"frame":0,"input":"screenshot","x":0,"y":0,"value":0})",
         "\"screenshot\" is not an input"},
        {"an end that is a string", false, R"({"end":"over"})", "not an object"},
        {"an hour-long frame", false, R"({"frame":0,"dt":3600})", "out of range"},
        {"a frame of no number", false, R"({"frame":0,"dt":"long"})", "out of range"},
        {"a key past f12", false, R"({"frame":0,"input":"key","x":0,"y":0,"value":13})",
         "not a function key"},
        {"a wheel turn past the driver's bound", false,
         R"({"frame":0,"input":"wheel","x":0.5,"y":0.5,"value":5000})", "out of range"},
        {"a point of no number", false, R"({"frame":0,"input":"press","x":"left","y":0})",
         "unreadable"},
        {"a value nested deep", false, R"({"frame":0,"input":"press","x":)" + deep + "}",
         "unreadable"},
    };
    for (const Case& c : cases) {
        // The format goes into the trace because some descriptions, such as the value nested deep,
        // appear once for each kind of file.
        SCOPED_TRACE(std::string(c.bot ? "bot replay: " : "recording: ") + c.what);
        // The bad line comes third, after a good one, and before more input.
        const std::string good = c.bot ? R"({"frame":0,"input":{"cmd":"press","x":10,"y":10}})"
                                       : R"({"frame":0,"dt":0.02})";
        std::ofstream(file) << (c.bot ? botHeader : desktopHeader) << "\n"
                            << good << "\n"
                            << c.line << "\n"
                            << good << "\n";
        std::string error;
        app::InputReplay desktop;
        app::CommandReplay bot;
        EXPECT_FALSE(c.bot ? bot.open(file, data, &error) : desktop.open(file, data, &error));
        EXPECT_NE(error.find(file + " line 3: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // Only one of the two readers was opened and the other is still empty, so both can be
        // checked without asking which. For the opened one this shows that the good second line
        // was not kept either.
        EXPECT_TRUE(bot.entries().empty());
        EXPECT_EQ(desktop.frames(), 0u);
    }
}

// A mark whose store names a key the game does not judge by parts the replay there, in words.
TEST_F(InputLog, AMarkWithAKeyTheStoreLacksPartsTheReplayThere) {
    std::tm day{};
    day.tm_year = 126;
    day.tm_mday = 5;
    std::ofstream(file) << app::botReplayHeader(data, 42, 1.0f / 30, day).dump() << "\n"
                        << R"({"frame":0,"mark":"R1-1/1","store":{"tovalCoins":0}})"
                        << "\n";
    app::CommandReplay replay;
    std::string error;
    // An unknown key is no format error: the file opens, and the difference shows only when
    // playback compares the store at the mark.
    ASSERT_TRUE(replay.open(file, data, &error)) << error;
    app::CommandPlayback playback(replay, *engine, data);
    // False from before() stops the replay at this frame; the verdict then tells why.
    EXPECT_FALSE(playback.before(0, *engine, 1200, 800));
    const std::string verdict = playback.verdict(*engine);
    // The recorded value is 0 on purpose: a lookup that gives 0 for a lacking key would find the
    // two equal, so absence has to be told apart from zero.
    EXPECT_NE(verdict.find("line 2: at mark R1-1/1 the store differs from the recording: "
                           "tovalCoins 0 recorded, absent now"),
              std::string::npos)
        << verdict;
}

// Header fields of the wrong types: refused as not a replay of this game, never thrown.
TEST_F(InputLog, AHeaderWithFieldsOfTheWrongTypesIsRefused) {
    const std::string digest = app::levelFileDigest(data);
    // Each header gets one check further than the one before: a wrong replay field, then a version
    // that is a number and is shown as "?", then a levels field that is an array, and last a
    // matching version and digest with a bad kind and scene.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"replay":"ng"})", "is not a Counter Rush replay"},
        {R"({"replay":1,"seed":1,"version":7})", "recorded by version ? of the game"},
        {R"({"replay":1,"seed":1,"version":")" COUNTER_RUSH_VERSION R"(","levels":[]})",
         "another level file"},
        {R"({"replay":1,"seed":1,"version":")" COUNTER_RUSH_VERSION R"(","levels":")" + digest +
             R"(","kind":5,"scene":3})",
         "damaged header"},
    };
    for (const auto& [header, why] : cases) {
        SCOPED_TRACE(header);
        std::ofstream(file) << header << "\n";
        std::string error;
        app::InputReplay desktop;
        EXPECT_FALSE(desktop.open(file, data, &error));
        EXPECT_NE(error.find(why), std::string::npos) << error;
        app::CommandReplay bot;
        // For the bot's reader only the refusal is checked, not its wording.
        EXPECT_FALSE(bot.open(file, data, &error));
    }
}

// A FIFO or a folder named as the replay is refused at once, never waited on.
TEST_F(InputLog, AReplayThatIsNoRegularFileIsRefusedWithoutWaiting) {
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here,
    // so a reader that simply opened the path would hang the test.
    const std::string fifo = (dir / "fifo.replay").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::pair<std::string, const char*> cases[] = {
        {fifo, "not a regular file (a FIFO, socket or device)"},
        {dir.string(), "a folder, not a file"}};
    for (const auto& [path, why] : cases) {
        SCOPED_TRACE(path);
        std::string error;
        app::InputReplay desktop;
        app::CommandReplay bot;
        EXPECT_FALSE(desktop.open(path, data, &error));
        // The message is compared whole, so both readers must word the refusal alike.
        EXPECT_EQ(error, "cannot read the replay " + path + ": " + why);
        EXPECT_FALSE(bot.open(path, data, &error));
        EXPECT_EQ(error, "cannot read the replay " + path + ": " + why);
    }
}

}  // namespace

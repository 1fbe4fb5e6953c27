// The headless driver as an outside test speaks to it: the real binary, a script on stdin,
// one JSON answer per line on stdout.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

// Each test builds a list of commands, runs the game as a separate process to its end, and then
// compares the parsed answers by their position in the list. Drive, driveText and start choose the
// command line, run starts the process with its three standard streams tied to files, and
// withAnswers turns stdout into JSON values. Since a run is over before its first answer is looked
// at, a test can't react to an answer in mid-run, and anything that depends on order has to be in
// the script. State passes from one run to the next only through a store file in the test's own
// folder. The environment declared here is handed on to the child unchanged.
extern char** environ;

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The exit code stays -1 when the process could not be started, and is 128 plus the signal number
// when a signal ended it. The answers stay empty after a bare run, because only withAnswers fills
// them.
struct Outcome {
    int exitCode = -1;
    std::string out, err;
    std::vector<json> answers;  // one per stdout line, for driver runs
};

// Declared ahead of the fixture because storeWith calls it from inside the class, while its body
// comes after.
void expectAllOk(const Outcome& r, size_t count);

// The fixture gives each test a folder of its own for the stream files, stores and pictures, so a
// test starts with no progress left by another one.
class DriverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart, and the test name keeps
        // tests within one process apart.
        dir_ = fs::temp_directory_path() /
               ("driver_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the game with these arguments and this text on stdin, to the end.
    Outcome run(const std::vector<std::string>& args, const std::string& input) {
        // The names are fixed, so a second run in the same test overwrites the files of the first.
        // That is harmless because run copies both outputs into the Outcome before it returns.
        const fs::path in = dir_ / "stdin.txt", out = dir_ / "stdout.txt",
                       err = dir_ / "stderr.txt";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the child opens the file for reading.
        std::ofstream(in) << input;
        std::vector<std::string> argv = {COUNTER_RUSH_BINARY};
        argv.insert(argv.end(), args.begin(), args.end());
        // These are pointers into the strings of argv, so argv must be complete before this point
        // and must outlive the spawn. Adding an argument later could move the strings and leave
        // the pointers dangling.
        std::vector<char*> cargs;
        for (auto& a : argv) cargs.push_back(a.data());
        // The argument array has no length of its own; the null pointer marks its end.
        cargs.push_back(nullptr);

        // Files stand in for pipes here. The parent can simply wait, and a child that writes a lot
        // never blocks on a full pipe that nobody is reading.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        // The call returns an error number instead of setting errno, and zero means that the child
        // was started. The path is used as given, without a search through PATH.
        int spawned = posix_spawn(&pid, cargs[0], &actions, nullptr, cargs.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        Outcome r;
        // ADD_FAILURE marks the test as failed without leaving the function, which a fatal
        // assertion could not do here because run returns a value. The caller gets an Outcome with
        // exit code -1 and no output.
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << COUNTER_RUSH_BINARY;
            return r;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // The exit status has meaning only after a normal exit. Otherwise the shell's convention
        // is used, so a crash with signal 11 gives 139 and can't be mistaken for the 0 or 2 that
        // the tests expect.
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        r.out = slurp(out);
        r.err = slurp(err);
        return r;
    }

    // A file that is empty or can't be opened gives an empty string, not an error.
    static std::string slurp(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    // The driver on the sample scene, with progress in memory.
    Outcome drive(const std::vector<json>& commands, std::vector<std::string> extra = {}) {
        std::string script;
        // Called without an indent, dump writes no line breaks and escapes those inside strings,
        // so each command takes exactly one line of the script.
        for (auto& c : commands) script += c.dump() + "\n";
        return driveText(script, std::move(extra));
    }
    // Takes the script as raw text, which lets a test send lines that no json value could produce,
    // such as broken JSON or a blank line.
    Outcome driveText(const std::string& script, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--headless", "--data", COUNTER_RUSH_DATA_DIR, "--scene",
                                         "Sample"};
        // Progress is kept in memory unless the caller names a store file, so the two options are
        // not passed together.
        if (std::find(extra.begin(), extra.end(), "--store") == extra.end())
            args.push_back("--memory-store");
        args.insert(args.end(), extra.begin(), extra.end());
        return withAnswers(run(args, script));
    }
    // The game started with exactly these arguments after --headless and --data, driven by
    // the commands.
    Outcome start(const std::vector<std::string>& args, const std::vector<json>& commands) {
        // Neither a scene nor a store is added here, unlike in driveText. Tests of the start-up
        // choices must pass the store option themselves and can leave the scene out.
        std::vector<std::string> all = {"--headless", "--data", COUNTER_RUSH_DATA_DIR};
        all.insert(all.end(), args.begin(), args.end());
        std::string script;
        for (auto& c : commands) script += c.dump() + "\n";
        return withAnswers(run(all, script));
    }
    static Outcome withAnswers(Outcome r) {
        std::istringstream lines(r.out);
        for (std::string line; std::getline(lines, line);) {
            // With exceptions turned off, a line that is not JSON comes back as a discarded value.
            // It is reported but still added to the answers, so the positions of the later answers
            // keep matching their commands.
            json j = json::parse(line, nullptr, false);
            EXPECT_FALSE(j.is_discarded()) << "not JSON: " << line;
            r.answers.push_back(j);
        }
        return r;
    }
    // A store file holding these values, as a returning player's.
    std::string storeWith(const std::string& key, int value) {
        // Key and value together form the name, for example Level_Locking6.db, so different values
        // get different files. Asking for the same pair again writes the same value into the same
        // file.
        const std::string file = (dir_ / (key + std::to_string(value) + ".db")).string();
        // The value is written by a complete run of the game through its own pref_set command, so
        // the test needs no knowledge of the file's format. That process has ended by the time the
        // path is returned.
        expectAllOk(
            drive({{{"cmd", "pref_set"}, {"key", key}, {"value", value}}}, {"--store", file}), 1);
        return file;
    }

    fs::path dir_;
};

// Every answer of a run that is expected to succeed throughout.
void expectAllOk(const Outcome& r, size_t count) {
    // A wrong count ends this function only, so the loop below is skipped while the calling test
    // carries on. The raw output is printed to show what was answered instead.
    ASSERT_EQ(r.answers.size(), count) << r.out;
    // An answer without an ok field counts as failed.
    for (auto& a : r.answers) EXPECT_EQ(a.value("ok", false), true) << a.dump();
}

TEST_F(DriverTest, ReportsAndLoadsScenesByNameAndIndex) {
    Outcome r = drive({{{"cmd", "scene"}},
                       {{"cmd", "load"}, {"scene", "Sample"}},
                       {{"cmd", "load"}, {"index", 2}},
                       {{"cmd", "load"}, {"scene", "NoSuchScene"}},
                       {{"cmd", "load"}, {"index", 99}}});
    ASSERT_EQ(r.answers.size(), 5u) << r.out;
    // The answers to scene and to load have the same shape, so one loop checks both the scene at
    // start and the one loaded by name.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(r.answers[i]["scene"], "Sample") << r.answers[i];
        EXPECT_EQ(r.answers[i]["index"], -1) << "the sample scene is reachable by name only";
    }
    EXPECT_EQ(r.answers[2]["scene"], "MainScene");
    EXPECT_EQ(r.answers[2]["index"], 2);
    EXPECT_EQ(r.answers[3]["ok"], false);
    EXPECT_NE(r.answers[3]["error"].get<std::string>().find("NoSuchScene"), std::string::npos);
    EXPECT_EQ(r.answers[4]["ok"], false);
    EXPECT_NE(r.answers[4]["error"].get<std::string>().find("index"), std::string::npos);
    // Two commands failed, yet the run ends with 0: a refused command is reported in its answer
    // and not in the exit code.
    EXPECT_EQ(r.exitCode, 0);
}

TEST_F(DriverTest, LoadingRebuildsTheScene) {
    // The text is changed first, so a load that merely kept the scene already open would still
    // show "changed". Loading the same scene by name has to bring back the original text.
    Outcome r = drive(
        {{{"cmd", "set"},
          {"path", "Canvas/Counter"},
          {"component", "Text"},
          {"field", "text"},
          {"value", "changed"}},
         {{"cmd", "load"}, {"scene", "Sample"}},
         {{"cmd", "get"}, {"path", "Canvas/Counter"}, {"component", "Text"}, {"field", "text"}}});
    expectAllOk(r, 3);
    EXPECT_EQ(r.answers[2]["value"], "Taps: 0");
}

TEST_F(DriverTest, GameTimeMovesOnlyOnStep) {
    const json coin = {{"cmd", "tree"}, {"path", "Coin"}};
    // With a step of 0.05, 0.35 seconds are seven frames and the last command adds three more. The
    // reported time is the running total, so it reads 0.35 and then 0.35 + 3 * 0.05 = 0.5.
    Outcome r = drive({coin,
                       {{"cmd", "tap"}, {"path", "Canvas/Button"}},
                       coin,
                       {{"cmd", "step"}, {"seconds", 0.35}},
                       coin,
                       {{"cmd", "step"}, {"frames", 3}}},
                      {"--dt", "0.05"});
    expectAllOk(r, 6);
    // Position is an array of x, y and z, so index 1 is the height. The comparison after the tap
    // is exact because nothing may have moved, while the times below get a small tolerance for
    // rounding.
    const float y0 = r.answers[0]["tree"]["position"][1];
    EXPECT_EQ(r.answers[2]["tree"]["position"][1].get<float>(), y0);  // a tap takes no time
    EXPECT_NEAR(r.answers[3]["time"].get<double>(), 0.35, 1e-5);
    EXPECT_GT(r.answers[4]["tree"]["position"][1].get<float>(), y0 + 0.1f);  // the coin bounces
    EXPECT_NEAR(r.answers[5]["time"].get<double>(), 0.5, 1e-5);
}

TEST_F(DriverTest, TreeShowsNamesFlagsPositionsAndComponents) {
    Outcome r = drive({{{"cmd", "tree"}}, {{"cmd", "tree"}, {"path", "Canvas/Button"}}});
    expectAllOk(r, 2);
    // Without a path the answer describes the whole scene with its roots as children; with a path
    // it describes that one object.
    const json& scene = r.answers[0]["tree"];
    EXPECT_EQ(scene["scene"], "Sample");
    std::vector<std::string> roots;
    for (auto& c : scene["children"]) roots.push_back(c["name"]);
    EXPECT_NE(std::find(roots.begin(), roots.end(), "Canvas"), roots.end());
    const json& button = r.answers[1]["tree"];
    EXPECT_EQ(button["name"], "Button");
    EXPECT_EQ(button["active"], true);
    EXPECT_EQ(button["position"].size(), 3u);
    // Comparing whole arrays fixes the order of the components as well as their names.
    EXPECT_EQ(button["components"], json({"Image", "BoxCollider", "Button"}));
    ASSERT_EQ(button["children"].size(), 1u);
    EXPECT_EQ(button["children"][0]["name"], "Label");
}

TEST_F(DriverTest, FindsByNameAndByComponentClassIncludingSubclasses) {
    Outcome r = drive({{{"cmd", "find"}, {"name", "Label"}},
                       {{"cmd", "find"}, {"component", "Button"}},
                       {{"cmd", "find"}, {"component", "Graphic"}},  // base of Image and Text
                       {{"cmd", "set"},
                        {"path", "Canvas/Button"},
                        {"component", "Image"},
                        {"field", "color"},
                        {"value", {1, 0, 0, 1}}},
                       {{"cmd", "find"}, {"name", "Nobody"}}});
    // All five must succeed, including the search for a name nobody has: finding nothing is a
    // valid answer with an empty list, not an error.
    expectAllOk(r, 5);
    EXPECT_EQ(r.answers[0]["paths"], json({"Canvas/Button/Label"}));
    EXPECT_EQ(r.answers[1]["paths"], json({"Canvas/Button"}));
    // Only the presence of these four is checked, so the sample scene can gain further graphics
    // without breaking the test. The button is among them through its Image.
    auto graphics = r.answers[2]["paths"].get<std::vector<std::string>>();
    for (const char* p : {"Background", "Canvas/Counter", "Canvas/Button", "Coin"})
        EXPECT_NE(std::find(graphics.begin(), graphics.end(), p), graphics.end()) << p;
    EXPECT_EQ(r.answers[4]["paths"], json::array());
}

TEST_F(DriverTest, GetsAndSetsFieldsByName) {
    const json counter = {{"path", "Canvas/Counter"}, {"component", "Text"}};
    // Copies the shared path and component and lays the extra keys over the copy, so the commands
    // below state only what differs.
    auto with = [&](json extra) {
        json c = counter;
        c.update(extra);
        return c;
    };
    // A get without a field answers with all fields under "fields", while a get with one answers
    // under "value". The last three are the refusals: a value of the wrong type, then an unknown
    // field on writing and on reading.
    Outcome r = drive({with({{"cmd", "get"}}),
                       with({{"cmd", "set"}, {"field", "fontSize"}, {"value", 0.6}}),
                       with({{"cmd", "get"}, {"field", "fontSize"}}),
                       with({{"cmd", "set"}, {"field", "fontSize"}, {"value", "big"}}),
                       with({{"cmd", "set"}, {"field", "noSuchField"}, {"value", 1}}),
                       with({{"cmd", "get"}, {"field", "noSuchField"}})});
    ASSERT_EQ(r.answers.size(), 6u) << r.out;
    EXPECT_EQ(r.answers[0]["fields"]["text"], "Taps: 0");
    EXPECT_TRUE(r.answers[0]["fields"].contains("color"));
    // The tolerance allows for a field held as a float, in which 0.6 becomes about 0.60000002.
    EXPECT_NEAR(r.answers[2]["value"].get<double>(), 0.6, 1e-6);
    for (int i : {3, 4, 5}) EXPECT_EQ(r.answers[i]["ok"], false) << r.answers[i];
    EXPECT_NE(r.answers[3]["error"].get<std::string>().find("fontSize"), std::string::npos);
    EXPECT_NE(r.answers[4]["error"].get<std::string>().find("noSuchField"), std::string::npos);
}

TEST_F(DriverTest, TappingTheButtonCountsThroughNormalInput) {
    const json text = {
        {"cmd", "get"}, {"path", "Canvas/Counter"}, {"component", "Text"}, {"field", "text"}};
    // The counter is read after each gesture, at answers 1, 3, 6 and 10, so a missing or doubled
    // click shows up at the gesture that caused it. The back key at the end is only checked for
    // being accepted.
    Outcome r = drive({{{"cmd", "tap"}, {"path", "Canvas/Button"}},
                       text,
                       {{"cmd", "tap"}, {"path", "Canvas/Button/Label"}},
                       text,
                       // Raw pointer: press on the button, release on it clicks...
                       {{"cmd", "press"}, {"path", "Canvas/Button"}},
                       {{"cmd", "release"}, {"path", "Canvas/Button"}},
                       text,
                       // ...dragged off before the release, it does not.
                       {{"cmd", "press"}, {"path", "Canvas/Button"}},
                       {{"cmd", "move"}, {"x", 100}, {"y", 700}},
                       {{"cmd", "release"}, {"x", 100}, {"y", 700}},
                       text,
                       {{"cmd", "key"}, {"key", "back"}}});
    expectAllOk(r, 12);
    EXPECT_EQ(r.answers[0]["hit"], "Canvas/Button");
    EXPECT_EQ(r.answers[1]["value"], "Taps: 1");
    EXPECT_EQ(r.answers[3]["value"], "Taps: 2");  // the label lies on the button
    EXPECT_EQ(r.answers[6]["value"], "Taps: 3");
    EXPECT_EQ(r.answers[10]["value"], "Taps: 3");
}

// The sample scene has no list, so a wheel turn there scrolls nothing and is no tap either.
TEST_F(DriverTest, AWheelTurnIsAnsweredWithWhatWasUnderThePoint) {
    // The point can be given as a path or as coordinates, and the notches may be negative or
    // fractional. The counter is read last to show that neither turn clicked the button.
    Outcome r = drive(
        {{{"cmd", "wheel"}, {"path", "Canvas/Button"}, {"notches", 2}},
         {{"cmd", "wheel"}, {"x", 600}, {"y", 400}, {"notches", -0.5}},
         {{"cmd", "get"}, {"path", "Canvas/Counter"}, {"component", "Text"}, {"field", "text"}}});
    expectAllOk(r, 3);
    EXPECT_EQ(r.answers[0]["hit"], "Canvas/Button");
    EXPECT_EQ(r.answers[1]["x"], 600);
    EXPECT_EQ(r.answers[1]["y"], 400);
    EXPECT_EQ(r.answers[2]["value"], "Taps: 0");
}

TEST_F(DriverTest, ReadsWritesAndClearsTheStore) {
    // The type is named on reading because a missing key has no value to take it from: it reads as
    // 0 for an int and as an empty text for a string.
    auto get = [](const char* key, const char* type) {
        return json{{"cmd", "pref_get"}, {"key", key}, {"type", type}};
    };
    // One key is cleared first and the whole store afterwards. Reading the name after each clear
    // tells the two forms of pref_clear apart.
    Outcome r = drive({{{"cmd", "pref_set"}, {"key", "totalCoins"}, {"value", 250}},
                       {{"cmd", "pref_set"}, {"key", "volume"}, {"value", 0.5}, {"type", "float"}},
                       {{"cmd", "pref_set"}, {"key", "name"}, {"value", "Ann"}},
                       get("totalCoins", "int"),
                       get("volume", "float"),
                       get("name", "string"),
                       {{"cmd", "pref_clear"}, {"key", "totalCoins"}},
                       get("totalCoins", "int"),
                       get("name", "string"),
                       {{"cmd", "pref_clear"}},
                       get("name", "string")});
    expectAllOk(r, 11);
    EXPECT_EQ(r.answers[3]["value"], 250);
    // 0.5 has an exact binary form, so it can be compared without a tolerance even after being
    // stored as a float.
    EXPECT_EQ(r.answers[4]["value"], 0.5);
    EXPECT_EQ(r.answers[5]["value"], "Ann");
    EXPECT_EQ(r.answers[7]["value"], 0);
    EXPECT_EQ(r.answers[7]["exists"], false);
    EXPECT_EQ(r.answers[8]["value"], "Ann");  // clearing one key keeps the others
    EXPECT_EQ(r.answers[10]["value"], "");
    EXPECT_EQ(r.answers[10]["exists"], false);
}

TEST_F(DriverTest, AStoreFileKeepsWritesForTheNextRun) {
    const std::string file = (dir_ / "progress.db").string();
    // The two runs are separate processes with only the file in common, so the value read by the
    // second must have reached the disk before the first ended.
    Outcome first =
        drive({{{"cmd", "pref_set"}, {"key", "totalCoins"}, {"value", 77}}}, {"--store", file});
    expectAllOk(first, 1);
    Outcome second = drive({{{"cmd", "pref_get"}, {"key", "totalCoins"}}}, {"--store", file});
    expectAllOk(second, 1);
    EXPECT_EQ(second.answers[0]["value"], 77);
}

TEST_F(DriverTest, ScreenshotWritesAPngOfTheAskedSize) {
    const std::string custom = (dir_ / "small.png").string();
    const std::string standard = (dir_ / "default.png").string();
    // The first picture has a given size, the second relies on the default of 1200 by 800, and the
    // third goes to a folder that does not exist and must be refused.
    Outcome r =
        drive({{{"cmd", "screenshot"}, {"file", custom}, {"width", 320}, {"height", 200}},
               {{"cmd", "screenshot"}, {"file", standard}},
               {{"cmd", "screenshot"}, {"file", (dir_ / "no" / "such" / "x.png").string()}}});
    ASSERT_EQ(r.answers.size(), 3u) << r.out;
    struct Case {
        std::string file;
        uint32_t width, height;
    };
    for (const Case& c : {Case{custom, 320, 200}, Case{standard, 1200, 800}}) {
        std::ifstream in(c.file, std::ios::binary);
        // 24 bytes reach just past the size: 8 of signature, 4 of chunk length, 4 of chunk name,
        // then 4 each for width and height. A missing or shorter file yields fewer bytes and stops
        // the test at the count below.
        std::vector<unsigned char> head(24);
        in.read(reinterpret_cast<char*>(head.data()), 24);
        ASSERT_EQ(in.gcount(), 24) << c.file;
        const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        EXPECT_TRUE(std::equal(signature, signature + 8, head.begin())) << c.file;
        EXPECT_EQ(std::string(head.begin() + 12, head.begin() + 16), "IHDR");
        // PNG stores numbers with the highest byte first. A width of 320 is the bytes 0, 0, 1, 64,
        // which gives 1 * 256 + 64. The casts come before the shifts so that a high top byte can't
        // overflow a signed int.
        auto be32 = [&](int at) {
            return uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 |
                   uint32_t(head[at + 2]) << 8 | uint32_t(head[at + 3]);
        };
        EXPECT_EQ(be32(16), c.width);
        EXPECT_EQ(be32(20), c.height);
    }
    EXPECT_EQ(r.answers[2]["ok"], false);
}

// Each bad line gets an error that names the problem, and the next line is still answered.
TEST_F(DriverTest, BadLinesAreAnsweredAndTheDriverGoesOn) {
    // Each entry pairs a line with a piece of text its error must contain. Only that piece is
    // compared, so the rest of the wording is free to change.
    const struct {
        std::string line;
        std::string mentions;
    } cases[] = {
        {"this is not json", "malformed JSON"},
        {"{\"cmd\":\"scene\"", "malformed JSON"},
        {"[1,2,3]", "object"},
        {"{\"nocmd\":1}", "cmd"},
        {"{\"cmd\":42}", "cmd"},
        {"{\"cmd\":\"fly\"}", "unknown command fly"},
        {"{\"cmd\":\"tap\"}", "path"},
        {"{\"cmd\":\"tap\",\"path\":\"Canvas/Nope\"}", "Canvas/Nope"},
        {"{\"cmd\":\"get\",\"path\":\"Coin\",\"component\":\"Rocket\"}", "Rocket"},
        {"{\"cmd\":\"get\",\"path\":\"Coin\"}", "component"},
        {"{\"cmd\":\"step\"}", "seconds"},
        {"{\"cmd\":\"step\",\"seconds\":-1}", "seconds"},
        {"{\"cmd\":\"press\"}", "x"},
        {"{\"cmd\":\"wheel\",\"x\":600,\"y\":400}", "notches"},
        {"{\"cmd\":\"wheel\",\"path\":\"Canvas/Button\",\"notches\":1e9}", "notches"},
        {"{\"cmd\":\"key\",\"key\":\"home\"}", "home"},
        {"{\"cmd\":\"pref_get\",\"key\":\"a\",\"type\":\"bool\"}", "type"},
        {"{\"cmd\":\"pref_set\",\"key\":\"a\",\"value\":\"x\",\"type\":\"int\"}", "value"},
        {"{\"cmd\":\"static\",\"name\":\"Nobody.field\"}", "Nobody.field"},
        {"{\"cmd\":\"screenshot\"}", "file"},
    };
    std::string script;
    for (auto& c : cases) script += c.line + "\n";
    script += "\n{\"cmd\":\"scene\"}\n";  // a blank line is skipped
    Outcome r = driveText(script);
    // One answer for each bad line plus one for the closing scene command. An answer to the blank
    // line would make the count one too high.
    ASSERT_EQ(r.answers.size(), std::size(cases) + 1) << r.out;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const json& a = r.answers[i];
        // The default is true here, the reverse of expectAllOk, so an answer that leaves out ok
        // fails the check instead of passing as a refusal.
        EXPECT_EQ(a.value("ok", true), false) << cases[i].line;
        EXPECT_NE(a.value("error", std::string()).find(cases[i].mentions), std::string::npos)
            << cases[i].line << " -> " << a.dump();
    }
    EXPECT_EQ(r.answers.back()["scene"], "Sample");
    EXPECT_EQ(r.exitCode, 0);
}

TEST_F(DriverTest, EndsOnQuitOrAtTheEndOfInput) {
    // The scene command after quit is there to stay unanswered: a driver that read on would give
    // two answers instead of one.
    Outcome quit = drive({{{"cmd", "quit"}}, {{"cmd", "scene"}}});
    EXPECT_EQ(quit.exitCode, 0);
    expectAllOk(quit, 1);  // nothing after quit is read
    Outcome eof = drive({{{"cmd", "scene"}}});
    EXPECT_EQ(eof.exitCode, 0);
    expectAllOk(eof, 1);
}

TEST_F(DriverTest, CommandLineHelpVersionAndMistakes) {
    // Run is called directly, without the headless and data options that the other helpers add, so
    // each entry is the complete command line. Mistakes end with 2, including a scene name that
    // does not exist, which is refused at start-up and not in an answer.
    const struct {
        std::vector<std::string> args;
        int exitCode;
        std::string says;
    } cases[] = {
        {{"--help"}, 0, "--headless"},
        {{"--version"}, 0, "counter-rush "},
        {{"--frobnicate"}, 2, "--frobnicate"},
        {{"--level"}, 2, "--level"},
        {{"--dt", "zero"}, 2, "--dt"},
        {{"--headless", "--memory-store", "--scene", "Nowhere"}, 2, "Nowhere"},
    };
    for (auto& c : cases) {
        Outcome r = run(c.args, "");
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args[0];
        // Help and version answer on stdout, mistakes are explained on stderr.
        const std::string& said = c.exitCode == 0 ? r.out : r.err;
        EXPECT_NE(said.find(c.says), std::string::npos) << c.args[0] << ": " << said;
    }
}

TEST_F(DriverTest, WithoutASceneTheGameOpensAtTheStartScene) {
    // No scene is passed, so the first answer shows the game's own choice. The four seconds of
    // game time between the two scene commands have to cover both scene changes.
    Outcome r = start({"--memory-store"},
                      {{{"cmd", "scene"}}, {{"cmd", "step"}, {"seconds", 4}}, {{"cmd", "scene"}}});
    expectAllOk(r, 3);
    EXPECT_EQ(r.answers[0]["scene"], "StartScene");
    EXPECT_EQ(r.answers[0]["index"], 0);
    // It hands on to the loading screen, which opens the main screen.
    EXPECT_EQ(r.answers[2]["scene"], "MainScene");
}

TEST_F(DriverTest, AKitchenSceneWithoutALevelPlaysTheHighestUnlockedOne) {
    // Each kitchen has its own key for the highest unlocked level: Level_Locking for FoodTruck and
    // t2Level_Locking for Table2New. The entries with a level option ask for one equal to the
    // highest and one below it, and both are played as asked.
    const struct {
        const char* scene;
        const char* highestKey;
        int highest;
        std::vector<std::string> level;
        int plays;
    } cases[] = {
        {"FoodTruck", "Level_Locking", 6, {}, 6},
        {"Table2New", "t2Level_Locking", 5, {}, 5},
        {"FoodTruck", "Level_Locking", 6, {"--level", "6"}, 6},
        {"Table2New", "t2Level_Locking", 5, {"--level", "2"}, 2},
        // A stored level outside the restaurant's levels is held to them.
        {"FoodTruck", "Level_Locking", 99, {}, 40},
        {"Table2New", "t2Level_Locking", 0, {}, 1},
    };
    for (const auto& c : cases) {
        // The checks below are shared by all entries, so the trace names the one that failed.
        SCOPED_TRACE(std::string(c.scene) + " with " + c.highestKey + " " +
                     std::to_string(c.highest));
        std::vector<std::string> args = {"--store", storeWith(c.highestKey, c.highest), "--scene",
                                         c.scene};
        args.insert(args.end(), c.level.begin(), c.level.end());
        // The level is read in two places, from the static value and from the field of the table
        // manager in the scene. Both must agree, which catches a choice that reached only one of
        // them.
        const json level = {{"cmd", "static"}, {"name", "UpdateUIManager.CurrentLevelNumber"}};
        const json playing = {{"cmd", "get"},
                              {"path", "Table_Manager"},
                              {"component", "Table_Manager"},
                              {"field", "Current_Level"}};
        Outcome r =
            start(args, {{{"cmd", "scene"}}, {{"cmd", "step"}, {"seconds", 0.5}}, level, playing});
        expectAllOk(r, 4);
        EXPECT_EQ(r.answers[0]["scene"], c.scene);
        EXPECT_EQ(r.answers[2]["value"], c.plays);
        EXPECT_EQ(r.answers[3]["value"], c.plays);
    }
}

TEST_F(DriverTest, ALockedLevelOrALevelWithoutAKitchenIsRefused) {
    // The first three ask for one level above the highest unlocked, the nearest one that must be
    // refused. With 40 unlocked, level 41 is also reported as locked. The last two name a scene
    // that is not a kitchen, or no scene at all.
    const struct {
        const char* highestKey;
        int highest;
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {"Level_Locking",
         6,
         {"--scene", "FoodTruck", "--level", "7"},
         "level 7 of FoodTruck is still locked: the highest unlocked level is 6"},
        {"t2Level_Locking",
         2,
         {"--scene", "Table2New", "--level", "3"},
         "level 3 of Table2New is still locked: the highest unlocked level is 2"},
        {"Level_Locking",
         40,
         {"--scene", "FoodTruck", "--level", "41"},
         "level 41 of FoodTruck is still locked: the highest unlocked level is 40"},
        {"Level_Locking", 6, {"--scene", "WorldScene", "--level", "2"}, "--level needs a kitchen"},
        {"Level_Locking", 6, {"--level", "2"}, "--level needs a kitchen"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--store", storeWith(c.highestKey, c.highest)};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(c.args.back());
        // A scene command is waiting on stdin, so a game that started in spite of the bad level
        // would answer it. The empty list of answers shows that the refusal came first.
        Outcome r = start(args, {{{"cmd", "scene"}}});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_TRUE(r.answers.empty()) << "the game ran: " << r.out;
    }
}

}  // namespace

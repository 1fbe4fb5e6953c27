// A bot campaign's replay played back by the bot binary: the same store at every level
// attempt's mark and at the end, the first mark named where a replay parts from its recording,
// and a refusal in words once the level file has changed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;
    std::string output;
};

Outcome run(const std::string& arguments) {
    const std::string command = std::string(COUNTER_RUSH_BOT) + " " + arguments + " 2>&1";
    Outcome r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) r.output.append(buffer, n);
    const int status = pclose(pipe);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class BotReplay : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() / ("bot-replay-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(BotReplay, ACampaignReplaysToTheSameStoreAndAChangedLevelFileIsRefused) {
    const std::string data = COUNTER_RUSH_DATA_DIR;
    const std::string replay = (dir / "campaign.replay").string();
    Outcome recorded = run("campaign --levels 2 --record " + replay + " --data " + data);
    ASSERT_EQ(recorded.code, 0) << recorded.output;

    Outcome played = run("replay --file " + replay + " --data " + data);
    EXPECT_EQ(played.code, 0) << played.output;
    EXPECT_NE(played.output.find("reached the recorded store"), std::string::npos) << played.output;
    EXPECT_NE(played.output.find("each of its 2 marks"), std::string::npos) << played.output;

    // The recording says the second level began otherwise than the game will: with a coin more,
    // or with a key of the store (one no summary of progress would read) the game never wrote.
    const std::string mark = "\"mark\":\"R1-2/1\",\"store\":{";
    struct Alteration {
        const char* name;
        std::function<void(std::string& line, size_t store)> edit;
        const char* named;
    };
    const Alteration alterations[] = {
        {"coin",
         [](std::string& line, size_t store) {
             const size_t coins = line.find("\"totalCoins\":", store) + 13;
             line.replace(coins, line.find(',', coins) - coins,
                          std::to_string(std::stoi(line.substr(coins)) + 1));
         },
         "totalCoins"},
        {"key",
         [&](std::string& line, size_t store) {
             line.insert(store + mark.size(), "\"AWordNeverStored\":1,");
         },
         "AWordNeverStored"},
    };
    for (const Alteration& a : alterations) {
        const fs::path altered = dir / (std::string(a.name) + ".replay");
        {
            std::ifstream original(replay);
            std::ofstream out(altered);
            for (std::string line; std::getline(original, line);) {
                if (const size_t at = line.find(mark); at != std::string::npos) a.edit(line, at);
                out << line << "\n";
            }
        }
        Outcome parted = run("replay --file " + altered.string() + " --data " + data);
        EXPECT_EQ(parted.code, 1) << a.name << ": " << parted.output;
        EXPECT_NE(
            parted.output.find(
                std::string("at mark R1-2/1 the store differs from the recording: ") + a.named),
            std::string::npos)
            << a.name << ": " << parted.output;
    }

    // The same game with one level's target changed.
    const fs::path changed = dir / "data";
    fs::create_directories(changed);
    std::ifstream in(data + "/JasonTesting.json");
    std::stringstream levels;
    levels << in.rdbuf();
    std::string text = levels.str();
    const size_t at = text.find("\"Coins\": ");
    ASSERT_NE(at, std::string::npos);
    text.insert(at + 9, "1");
    std::ofstream(changed / "JasonTesting.json") << text;

    Outcome refused = run("replay --file " + replay + " --data " + changed.string());
    EXPECT_EQ(refused.code, 2) << refused.output;
    EXPECT_NE(refused.output.find("recorded against another level file"), std::string::npos)
        << refused.output;
}

// A replay shared by someone else: one line asking for a screenshot over a file of the
// viewer's is refused with the line named, before anything runs, and the file is untouched.
// A level played from a set-up store keeps that setup in its header, not as commands.
TEST_F(BotReplay, AReplayCarriesInputOnlyAndALevelsSetupRidesInItsHeader) {
    const std::string data = COUNTER_RUSH_DATA_DIR;
    const std::string replay = (dir / "level.replay").string();
    Outcome recorded = run("level --restaurant 1 --level 3 --prefs totalCoins=500 --record " +
                           replay + " --data " + data);
    ASSERT_EQ(recorded.code, 0) << recorded.output;
    std::ifstream in(replay);
    std::string header, body, line;
    std::getline(in, header);
    EXPECT_NE(header.find(R"("store":{"Level_Locking":3,"totalCoins":500})"), std::string::npos)
        << header;
    EXPECT_NE(header.find(R"("scene":"FoodTruck")"), std::string::npos) << header;
    for (int number = 2; std::getline(in, line); ++number) {
        EXPECT_EQ(line.find("pref_set"), std::string::npos) << "line " << number;
        EXPECT_EQ(line.find("\"load\""), std::string::npos) << "line " << number;
        body += line + "\n";
    }
    Outcome played = run("replay --file " + replay + " --data " + data);
    EXPECT_EQ(played.code, 0) << played.output;
    EXPECT_NE(played.output.find("reached the recorded store"), std::string::npos) << played.output;
    // A disk that takes nothing fails the run instead of passing for a kept replay.
    Outcome full = run("level --restaurant 1 --level 3 --record /dev/full --data " + data);
    EXPECT_EQ(full.code, 1) << full.output;
    EXPECT_NE(full.output.find("cannot write the replay /dev/full: No space left on device"),
              std::string::npos)
        << full.output;

    const fs::path victim = dir / "notes.txt";
    std::ofstream(victim) << "my notes\n";
    std::ofstream(dir / "hostile.replay")
        << header << "\n{\"frame\":0,\"input\":{\"cmd\":\"screenshot\",\"file\":\""
        << victim.string() << "\",\"width\":16,\"height\":16}}\n"
        << body;
    Outcome refused = run("replay --file " + (dir / "hostile.replay").string() + " --data " + data);
    EXPECT_EQ(refused.code, 2) << refused.output;
    EXPECT_NE(refused.output.find("hostile.replay line 2: \"screenshot\" is not input"),
              std::string::npos)
        << refused.output;
    std::ifstream kept(victim);
    std::string notes;
    std::getline(kept, notes);
    EXPECT_EQ(notes, "my notes");
}

}  // namespace

// Data files that are not files: a folder, a FIFO or a device where the tips, the achievements
// or the level file belong. The game starts, reaches its menu and plays on with the message a
// broken file gets; it never waits on a FIFO and never tries to read a folder as a file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/shared/SimulatedAds.h"
#include "engine/Engine.h"
#include "engine/RegularFile.h"
#include "rewards/EntryCatalogue.h"
#include "tests/app/DriverSession.h"

namespace {

namespace fs = std::filesystem;

enum class Kind { Folder, Fifo, Device };

// The shipped data, each entry linked in, but `name` replaced by something that is no file.
struct DataCopy {
    fs::path dir = fs::temp_directory_path() /
                   ("data_files_test_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    DataCopy(const std::string& name, Kind kind) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const auto& e : fs::directory_iterator(COUNTER_RUSH_DATA_DIR))
            if (e.path().filename() != name)
                fs::create_symlink(e.path(), dir / e.path().filename());
        const fs::path at = dir / name;
        if (kind == Kind::Folder) fs::create_directories(at / "inside");
        if (kind == Kind::Fifo) {
            EXPECT_EQ(::mkfifo(at.c_str(), 0600), 0);
        }
        if (kind == Kind::Device) fs::create_symlink("/dev/zero", at);
    }
    ~DataCopy() { fs::remove_all(dir); }
};

const char* kindName(Kind k) {
    return k == Kind::Folder ? "folder" : k == Kind::Fifo ? "FIFO" : "device";
}

const char* const kFiles[] = {"tips.json", "achievements.json", "JasonTesting.json"};

TEST(DataFiles, AFolderFifoOrDeviceInPlaceOfADataFileLeavesTheGamePlayable) {
    for (const char* name : kFiles)
        for (Kind kind : {Kind::Folder, Kind::Fifo, Kind::Device}) {
            SCOPED_TRACE(std::string(name) + " as a " + kindName(kind));
            DataCopy data(name, kind);
            DriverSession game({"--headless", "--memory-store", "--data", data.dir.string()});
            ASSERT_TRUE(game.started());
            EXPECT_TRUE(game.ask({{"cmd", "step"}, {"seconds", 8}}).value("ok", false));
            EXPECT_EQ(game.ask({{"cmd", "scene"}}).value("scene", ""), "MainScene");
            // A level either plays or shows the level message; the game answers on.
            game.ask({{"cmd", "load"}, {"scene", "FoodTruck"}, {"level", 1}});
            EXPECT_TRUE(game.ask({{"cmd", "step"}, {"seconds", 1}}).value("ok", false));
            EXPECT_EQ(game.finish(), 0);
        }
}

// What each reader is told, to put in the message a broken file gets.
TEST(DataFiles, TheProblemIsNamedAsABrokenFilesIs) {
    struct Case {
        Kind kind;
        const char* problem;
    };
    for (const Case& c : {Case{Kind::Folder, "a folder, not a file"},
                          Case{Kind::Fifo, "not a regular file (a FIFO, socket or device)"},
                          Case{Kind::Device, "not a regular file (a FIFO, socket or device)"}}) {
        SCOPED_TRACE(kindName(c.kind));
        DataCopy data("achievements.json", c.kind);
        eng::EngineConfig config;
        config.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
        config.dataDir = data.dir.string();
        eng::Engine e(std::move(config));
        std::string problem;
        EXPECT_FALSE(e.resources().text("achievements", &problem));
        EXPECT_EQ(problem, c.problem);
        const rewards::EntryCatalogue catalogue = rewards::loadEntryCatalogue();
        ASSERT_EQ(catalogue.problems.size(), 1u);
        EXPECT_EQ(catalogue.problems[0], (data.dir / "achievements.json").string() + ": " +
                                             c.problem + "; the achievements panel has no entries");
    }
    // Past the bound, a file is refused before it is read.
    const fs::path big =
        fs::temp_directory_path() / ("data_files_big_" + std::to_string(::getpid()));
    fs::create_directories(big);
    fs::resize_file((std::ofstream(big / "tips.json"), big / "tips.json"),
                    eng::kMaxDataFileBytes + 1);
    std::string problem;
    EXPECT_FALSE(
        eng::readRegularFile((big / "tips.json").string(), eng::kMaxDataFileBytes, &problem));
    EXPECT_EQ(problem, "larger than " + std::to_string(eng::kMaxDataFileBytes) + " bytes");
    fs::remove_all(big);
}

}  // namespace

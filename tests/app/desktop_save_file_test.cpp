// The desktop's save file: under its fixed name in the documents folder, said on screen, read
// back by Import; a link or a folder at that name is never written through.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/desktop/DesktopDevice.h"

namespace {

namespace fs = std::filesystem;

// Checks DesktopDevice's keepSaveFile and pickSaveFile against a real folder on disk. The fixture
// points XDG_DOCUMENTS_DIR at a temporary folder before each test and puts the variable back
// afterwards, so the user's own documents stay out of it. Each test then compares what the device
// returned with what the folder holds.
class DesktopSaveFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time in separate folders.
        dir_ = fs::temp_directory_path() / ("save_file_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const char* old = std::getenv("XDG_DOCUMENTS_DIR");
        // Copied before setenv, which may invalidate the pointer getenv returned. If the variable
        // was unset, old_ stays empty and TearDown unsets it again.
        if (old) old_ = old;
        setenv("XDG_DOCUMENTS_DIR", dir_.c_str(), 1);
    }
    void TearDown() override {
        if (old_)
            setenv("XDG_DOCUMENTS_DIR", old_->c_str(), 1);
        else
            unsetenv("XDG_DOCUMENTS_DIR");
        fs::remove_all(dir_);
    }
    std::optional<std::string> pick(std::string* problem) {
        std::optional<std::string> got;
        // The callback writes to locals by reference, so pick relies on the device calling it
        // before pickSaveFile returns.
        device_.pickSaveFile([&](std::optional<std::string> bytes, std::string why) {
            got = bytes;
            *problem = why;
        });
        return got;
    }
    fs::path file() const { return dir_ / "counter-rush-save.json"; }

    app::DesktopDevice device_;
    fs::path dir_;
    std::optional<std::string> old_;
};

TEST_F(DesktopSaveFile, IsKeptUnderItsNameSaidOnScreenAndReadBack) {
    std::string problem;
    EXPECT_FALSE(pick(&problem)) << "nothing exported yet";
    EXPECT_NE(problem.find(file().string()), std::string::npos)
        << "the message names the file: " << problem;
    EXPECT_EQ(device_.keepSaveFile("first", &problem), file().string());
    EXPECT_EQ(device_.keepSaveFile("second", &problem), file().string())
        << "a later export replaces it";
    EXPECT_EQ(pick(&problem), "second");
    EXPECT_FALSE(fs::exists(file().string() + ".new")) << "no half-written file is left";
}

TEST_F(DesktopSaveFile, ALinkAtItsNameIsReplacedNotWrittenThrough) {
    const fs::path elsewhere = dir_ / "elsewhere.txt";
    std::ofstream(elsewhere) << "not the game's";
    fs::create_symlink(elsewhere, file());
    std::string problem;
    EXPECT_EQ(device_.keepSaveFile("save", &problem), file().string()) << problem;
    // is_symlink looks at the entry itself and does not follow it, so this proves the link is
    // gone.
    EXPECT_FALSE(fs::is_symlink(file()));
    std::ifstream kept(elsewhere);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not the game's");
}

TEST_F(DesktopSaveFile, AFolderAtItsNameIsSaidNotOverwritten) {
    fs::create_directories(file());
    std::string problem;
    // An empty path is the sign of failure; the reason arrives in problem.
    EXPECT_EQ(device_.keepSaveFile("save", &problem), "");
    EXPECT_FALSE(problem.empty());
    EXPECT_TRUE(fs::is_directory(file()));
    EXPECT_FALSE(pick(&problem)) << "a folder is no save file";
}

}  // namespace

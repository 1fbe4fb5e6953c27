// Where a screenshot may land: a plain file or a new name; never through or over a link, FIFO
// or folder someone put at the name, nor through a planted file beside it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "DriverKit.h"

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool isPng(const fs::path& p) {
    return slurp(p).rfind("\x89PNG", 0) == 0;
}

TEST(ScreenshotTarget, OnlyPlainFilesAreWrittenAndNothingBesideThemIsFollowed) {
    const fs::path dir = fs::temp_directory_path() / ("shot_target_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path victim = dir / "victim.txt";
    std::ofstream(victim) << "keep me";
    DriverKit game;
    auto shoot = [&](const fs::path& file) {
        return game.ask(
            {{"cmd", "screenshot"}, {"file", file.string()}, {"width", 64}, {"height", 48}});
    };

    fs::create_symlink(victim, dir / "link.png");
    ASSERT_EQ(mkfifo((dir / "fifo.png").c_str(), 0600), 0);
    fs::create_directory(dir / "folder.png");
    for (const char* name : {"link.png", "fifo.png", "folder.png"}) {
        const auto answer = shoot(dir / name);
        EXPECT_FALSE(answer.value("ok", true)) << name << ": " << answer.dump();
        EXPECT_NE(answer.value("error", "").find("not a regular file"), std::string::npos)
            << answer.dump();
    }
    EXPECT_TRUE(fs::is_symlink(dir / "link.png"));
    EXPECT_TRUE(fs::is_fifo(dir / "fifo.png"));
    EXPECT_TRUE(fs::is_directory(dir / "folder.png"));

    // A link planted where the old code put its partial file.
    fs::create_symlink(victim, dir / "shot.png.tmp");
    std::ofstream(dir / "old.png") << "an older picture";
    for (const char* name : {"shot.png", "old.png"}) {
        const auto answer = shoot(dir / name);
        EXPECT_TRUE(answer.value("ok", false)) << name << ": " << answer.dump();
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / name))) << name;
        EXPECT_TRUE(isPng(dir / name)) << name;
    }
    EXPECT_EQ(slurp(victim), "keep me");
    size_t entries = 0;
    for (auto& e : fs::directory_iterator(dir)) ++entries, (void)e;
    EXPECT_EQ(entries, 7u) << "no partial file is left behind";
    fs::remove_all(dir);
}

}  // namespace

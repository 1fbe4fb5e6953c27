// A real desktop run with taps, recorded with --record and played back with --replay: level 1
// of the first restaurant, lesson and all, won by mouse clicks that reach DesktopGame the way
// SDL events do (pushed onto SDL's queue, read by the window), on SDL's dummy video driver.
// The run is recorded in a process of its own, as --record is, so the replay meets a game as
// fresh as the recording did; the replay then plays in a window of another size.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop/DesktopDevice.h"
#include "app/desktop/DesktopGame.h"
#include "app/desktop/GameSetup.h"
#include "app/desktop/InputLog.h"
#include "app/shared/Driver.h"
#include "engine/Collider.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr float kDt = 1.0f / 30;
constexpr uint64_t kSeed = 11;
const char* const kLesson[] = {"bBreadtut", "bPattytutTap", "bPattytutDrag", "orderServeTut"};
constexpr int kDone = 2;  // a lesson step the player has finished

app::Options levelOne() {
    app::Options o;
    o.memoryStore = true;
    o.seed = kSeed;
    o.scene = "FoodTruck";
    o.level = 1;
    return o;
}

// A player at the window: looks at the game through the driver's read-only commands, and
// acts only by mouse clicks pushed to SDL, one turn of the desktop loop after each.
class WindowPlayer {
  public:
    WindowPlayer(eng::Engine& engine, app::DesktopWindow& window, app::DesktopGame& game)
        : engine_(engine), window_(window), game_(game), look_(engine, {}) {}

    json ask(const json& command) {
        json answer = look_.handleCommand(command);
        if (!answer.value("ok", false))
            throw std::runtime_error(command.dump() + " -> " + answer.dump());
        return answer;
    }
    json fields(const std::string& path, const std::string& component) {
        return ask({{"cmd", "get"}, {"path", path}, {"component", component}})["fields"];
    }
    std::vector<std::string> find(const json& query) { return ask(query)["paths"]; }
    bool shown(const std::string& path) {
        for (const std::string& p :
             find({{"cmd", "find"}, {"name", path.substr(path.rfind('/') + 1)}}))
            if (p == path) return true;
        return false;
    }
    int pref(const std::string& key) { return ask({{"cmd", "pref_get"}, {"key", key}})["value"]; }

    void turns(int n) {
        for (int i = 0; i < n; ++i)
            if (!game_.turn()) throw std::runtime_error("the window closed");
        ++looks_;
        if (looks_ > 20000) throw std::runtime_error("the level was never decided");
    }

    // A left click at a point of the world, in window points as SDL reports the mouse.
    void click(float wx, float wy) {
        const SDL_Rect view = window_.viewport();
        const eng::Vec2 at = engine_.camera().worldToScreen({wx, wy, 0});
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = static_cast<Sint32>(at.x + float(view.x));
            e.button.y = static_cast<Sint32>(at.y + float(view.y));
            SDL_PushEvent(&e);
            turns(1);
        }
        turns(2);
    }
    // The middle of the object's touch area, as a finger aims.
    void touch(const std::string& path) {
        eng::GameObject* o = engine_.world().findPath(path);
        if (!o) throw std::runtime_error("no " + path);
        eng::Vec3 at = o->position();
        if (auto* box = o->get<eng::BoxCollider>()) {
            const eng::Box b = box->worldBox();
            at = {(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2, 0};
        }
        click(at.x, at.y);
    }
    void until(const std::function<bool()>& done, const std::string& what) {
        for (int i = 0; !done(); ++i) {
            if (i > 600) throw std::runtime_error("waited in vain for " + what);
            turns(3);
        }
    }

    std::optional<std::string> first(const std::string& component,
                                     const std::function<bool(const json&)>& test) {
        for (const std::string& path : find({{"cmd", "find"}, {"component", component}}))
            if (test(fields(path, component))) return path;
        return std::nullopt;
    }
    std::vector<std::string> openOrders() {
        std::vector<std::string> open;
        const json seated = fields("Customer_Manager", "Customer_Manager")["customerOnTable"];
        for (const std::string c : seated) {
            const json customer = fields(c, "Customer");
            if (customer["isWaiting"].get<bool>())
                for (const std::string id : customer["customerIds"]) open.push_back(id);
        }
        return open;
    }
    bool lessonRunning() {
        for (const char* key : kLesson)
            if (pref(key) != kDone) return true;
        return false;
    }

    void serveBurger() {
        touch("Kitchen/BurgerBread");
        const auto plate = first("BurgerPlate", [](const json& p) {
            return p["Plate_is_Busy"].get<bool>() && !p["MainItem1"].get<bool>();
        });
        if (!plate) throw std::runtime_error("the bread went to no plate");
        touch("Kitchen/BurgerPatty");
        const auto patty =
            first("BurgerPatty", [](const json& p) { return p["isCooking"].get<bool>(); });
        if (!patty) throw std::runtime_error("the patty went to no stove");
        until([&] { return fields(*patty, "BurgerPatty")["isCooked"].get<bool>(); },
              *patty + " cooked");
        touch(*patty);
        touch(*plate);
    }
    void serveCoffee() {
        auto full = [&] {
            return first("Coffee", [](const json& c) { return c["IsClickAble"].get<bool>(); });
        };
        until([&] { return full().has_value(); }, "a full cup");
        touch(*full());
    }

    // The lesson by following its hand, then each waiting customer in turn, until a result.
    bool playLevel() {
        for (;;) {
            if (shown("Panels/LevelComplete")) return true;
            if (shown("Panels/LevelFail")) return false;
            // A lesson or a hint shows a hand; it stands half a unit above what it points at.
            const auto hands = find({{"cmd", "find"}, {"name", "HandPointer"}});
            if (!hands.empty()) {
                const eng::Vec3 at = engine_.world().findPath(hands[0])->position();
                click(at.x, at.y - 0.5f);
                turns(3);
                continue;
            }
            if (lessonRunning()) {
                turns(2);
                continue;
            }
            const auto open = openOrders();
            if (open.empty()) {
                turns(2);
                continue;
            }
            if (open[0] == "T1_A1")
                serveBurger();
            else if (open[0] == "T1_C1")
                serveCoffee();
            else
                throw std::runtime_error("no recipe for " + open[0]);
            turns(3);
        }
    }

  private:
    eng::Engine& engine_;
    app::DesktopWindow& window_;
    app::DesktopGame& game_;
    app::Driver look_;
    int looks_ = 0;
};

class DesktopReplay : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() / ("desktop-replay-" + std::to_string(::getpid()));
    std::string data = COUNTER_RUSH_DATA_DIR;
    std::string recording = (dir / "run.replay").string();
    std::string outcome = (dir / "outcome.json").string();

    void SetUp() override {
        fs::create_directories(dir);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    void TearDown() override { fs::remove_all(dir); }

    // What `counter-rush --record FILE --scene FoodTruck --level 1 --seed 11` does, with the
    // player's clicks; the store it ended with goes to `outcome`.
    [[noreturn]] void recordInChild() {
        json out;
        try {
            std::string error;
            auto window = app::DesktopWindow::create(data, &error, 600, 400);
            if (!window) throw std::runtime_error("no window: " + error);
            const app::Options o = levelOne();
            app::InputRecorder recorder;
            if (!recorder.open(recording, data, kSeed, &error, o.scene, o.level))
                throw std::runtime_error(error);
            auto engine = app::makeEngine(o, app::Mode::Desktop, data, nullptr,
                                          std::make_unique<app::DesktopDevice>());
            if (!app::startGame(*engine, o, &error)) throw std::runtime_error(error);
            app::DesktopGame game(*engine, *window, nullptr, kDt);
            game.record(&recorder);
            WindowPlayer player(*engine, *window, game);
            out["won"] = player.playLevel();
            player.turns(60);  // the result panel grows in and the stars are kept
            game.finish();
            out["store"] = app::storeContents(*engine);
        } catch (const std::exception& e) {
            out["error"] = e.what();
        }
        std::ofstream(outcome) << out.dump();
        _exit(0);
    }
};

TEST_F(DesktopReplay, ALevelWonByClicksReplaysToTheSameCoinsStarsAndStore) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) recordInChild();
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the recording run crashed";
    std::ifstream in(outcome);
    const json recorded = json::parse(in, nullptr, false);
    ASSERT_TRUE(recorded.is_object()) << "the recording run wrote no outcome";
    ASSERT_FALSE(recorded.contains("error")) << recorded["error"];
    ASSERT_TRUE(recorded["won"].get<bool>()) << "the clicks did not win level 1";
    const json& store = recorded["store"];
    ASSERT_GT(store["totalCoins"].get<int>(), 0);
    ASSERT_GE(store["Level_Rating1"].get<int>(), 1);

    // `counter-rush --replay FILE`, in a window half as big again.
    app::InputReplay replay;
    std::string error;
    ASSERT_TRUE(replay.open(recording, data, &error)) << error;
    EXPECT_EQ(replay.scene(), "FoodTruck");
    EXPECT_EQ(replay.level(), 1);
    auto window = app::DesktopWindow::create(data, &error, 900, 600);
    ASSERT_TRUE(window) << error;
    app::Options o = levelOne();
    o.seed = replay.seed();
    auto engine = app::makeEngine(o, app::Mode::Desktop, data, nullptr,
                                  std::make_unique<app::DesktopDevice>());
    ASSERT_TRUE(app::startGame(*engine, o, &error)) << error;
    app::DesktopGame game(*engine, *window, nullptr, std::nullopt);
    game.replay(&replay);
    for (uint64_t turns = 0; game.replaying() && turns <= replay.frames(); ++turns)
        ASSERT_TRUE(game.turn());
    EXPECT_FALSE(game.replaying());
    EXPECT_EQ(app::storeContents(*engine), store);
    EXPECT_NE(replay.verdict(*engine).find("reached the recorded store"), std::string::npos)
        << replay.verdict(*engine);
    game.finish();
}

}  // namespace

// Progress carried from one device to another as a player carries it: exported on one game,
// pasted into the settings panel of another (two real headless games, each its own store and
// clock), looked at, replaced, and put back with "Undo import"; and the spin wheel's wait
// arriving on a device in another time zone or with a wrong clock.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/DriverSession.h"

namespace {

using nlohmann::json;

// Plays whole headless games through JSON commands and compares what each one stores. Device wraps
// one DriverSession, and its helpers go through ask, which fails the test when a command is
// refused. A test fills in preferences, takes the phone's exported code, hands it to the computer
// by the import panel or the import command, then reads the keys back. Steps of game time between
// taps matter, because panels pop in and scenes change over several frames.
const std::string kPanels = "ScreenPanels/";
const std::string kImport = kPanels + "ImportPanelLayer/ImportPanel/";

// Two of these in one test are two separate games; progress reaches the other one only through the
// code that the test hands over itself.
class Device {
  public:
    Device()
        : game_({"--headless", "--memory-store", "--data", COUNTER_RUSH_DATA_DIR, "--seed", "3"}) {}

    // An answer without "ok" counts as a failure. The failure is recorded without stopping the
    // test, so callers still get the answer and may find the field they want missing.
    json ask(const json& command) {
        json answer = game_.ask(command);
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    void set(const std::string& key, const json& value) {
        ask({{"cmd", "pref_set"}, {"key", key}, {"value", value}});
    }
    // An int key that isn't stored reads as 0; the first test leans on this to see that a key is
    // gone.
    json pref(const std::string& key, const char* type = "int") {
        return ask({{"cmd", "pref_get"}, {"key", key}, {"type", type}})["value"];
    }
    void step(double seconds) { ask({{"cmd", "step"}, {"seconds", seconds}}); }
    void tap(const std::string& path) {
        // The answer names what the tap landed on, so a panel lying over the control shows up as a
        // different path.
        EXPECT_EQ(ask({{"cmd", "tap"}, {"path", path}})["hit"], path) << "something covers it";
    }
    std::string text(const std::string& path) {
        return ask(
            {{"cmd", "get"}, {"path", path}, {"component", "Text"}, {"field", "text"}})["value"];
    }
    // Find goes by bare name, which controls in several panels may share, so the full path is
    // looked for among the results. Without a slash rfind gives npos, and npos + 1 wraps to 0: the
    // whole path is then the name.
    bool shown(const std::string& path) {
        const std::string name = path.substr(path.rfind('/') + 1);
        const json found = ask({{"cmd", "find"}, {"name", name}});
        for (const auto& p : found["paths"])
            if (p == path) return true;
        return false;
    }
    void load(const char* scene) {
        ask({{"cmd", "load"}, {"scene", scene}});
        step(0.5);
    }
    // The settings button, then Import, each given time to pop in.
    void openImport() {
        tap(kPanels + "SettingsButton");
        step(2.2);
        tap(kPanels + "SettingsLayer/SettingsPanel/TransferRow/ImportButton");
        step(0.6);
    }
    // The clipboard has to be filled before the tap, and the panel must already be open with its
    // choices showing.
    void paste(const std::string& text) {
        ask({{"cmd", "clipboard"}, {"text", text}});
        tap(kImport + "Choices/PasteButton");
    }
    // The exported file is itself JSON text inside the answer, hence the second parse. Comparing
    // the parsed objects ignores the order of their keys.
    json contents() {
        return json::parse(ask({{"cmd", "export"}})["file"].get<std::string>())["keys"];
    }

  private:
    DriverSession game_;
};

// Mixes ints, a string, a float and names with spaces and punctuation, so a transfer that loses a
// type or a name shows. Gems and XP are the same on every device; coins, level and stars tell them
// apart.
void makeProgress(Device& d, int coins, int locking, int stars) {
    d.set("totalCoins", coins);
    d.set("totalGems", 7);
    d.set("totalXP", 4);
    d.set("Level_Locking", locking);
    d.set("Level_Rating1", stars);
    d.set("Tips Collector", 321);
    d.set("Claimed_Good Day!", "True");
    d.set("a key of a later version", 2.5);
}

TEST(SaveTransfer, APastedCodeIsShownAskedAboutReplacesEverythingAndCanBeUndoneOnce) {
    Device phone, computer;
    makeProgress(phone, 4321, 9, 3);
    phone.load("MainScene");
    const std::string code = phone.ask({{"cmd", "export"}})["code"];
    // Taken after the scene has loaded and with no step since the code was exported, so both
    // describe the same state.
    const json carried = phone.contents();

    makeProgress(computer, 15, 2, 1);
    computer.set("cakeupdate", 2);  // only the computer has it: it must go
    computer.load("WorldScene");
    const json own = computer.contents();
    computer.openImport();
    EXPECT_FALSE(computer.shown(kImport + "Choices/UndoButton")) << "nothing to undo yet";
    computer.paste(code);
    const std::string summary = computer.text(kImport + "Question/Summary");
    EXPECT_NE(summary.find("Food Truck: level 9, 3 stars"), std::string::npos) << summary;
    EXPECT_NE(summary.find("4321 coins, 7 gems, XP level 4"), std::string::npos) << summary;
    EXPECT_EQ(computer.contents(), own) << "nothing changes before the player answers";

    computer.tap(kImport + "Question/ReplaceButton");
    computer.step(0.1);
    EXPECT_EQ(computer.ask({{"cmd", "scene"}})["scene"], "MainScene") << "the game starts over";
    EXPECT_EQ(computer.contents(), carried)
        << "every key as the phone had it, nothing of the computer's";
    EXPECT_EQ(computer.pref("cakeupdate"), 0);
    EXPECT_EQ(computer.pref("a key of a later version", "float"), 2.5);

    // The game has started over since the import, so the undo has to outlive a change of scene.
    computer.openImport();
    ASSERT_TRUE(computer.shown(kImport + "Choices/UndoButton"));
    computer.tap(kImport + "Choices/UndoButton");
    computer.step(0.1);
    EXPECT_EQ(computer.contents(), own) << "the replaced progress is back";
    computer.openImport();
    EXPECT_FALSE(computer.shown(kImport + "Choices/UndoButton")) << "once only";
}

TEST(SaveTransfer, ARefusedCodeIsSaidInThePanelAndTouchesNothing) {
    Device phone, computer;
    makeProgress(phone, 800, 5, 2);
    std::string code = phone.ask({{"cmd", "export"}})["code"];
    makeProgress(computer, 15, 2, 1);
    computer.load("MainScene");
    const json own = computer.contents();
    computer.openImport();
    struct Case {
        std::string pasted;
        const char* said;
    };
    std::string typo = code;
    // Picks a letter that differs from the one there: an 'A' becomes 'B', anything else becomes
    // 'A'.
    typo[2] = typo[2] == 'A' ? 'B' : 'A';
    const Case cases[] = {
        {typo, "mistyped"},
        {code.substr(0, code.size() - 6), "mistyped"},
        {"Dear diary, today I cooked 40 burgers.", "has no"},
        {"{\"game\":\"Counter Rush\",\"format\":1,\"keys\":{\"totalGems\":{\"int\":-1}}}",
         "\"totalGems\" is -1"},
    };
    // The panel isn't reopened between cases, so each refusal must leave the paste button within
    // reach for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        computer.paste(c.pasted);
        EXPECT_NE(computer.text(kImport + "Message").find(c.said), std::string::npos)
            << computer.text(kImport + "Message");
        EXPECT_FALSE(computer.shown(kImport + "Question/ReplaceButton"))
            << "nothing to replace with";
    }
    EXPECT_EQ(computer.contents(), own);
}

TEST(SaveTransfer, TheWheelsWaitArrivesAsAnInstantWhateverTheOtherClockSays) {
    constexpr int kWait = 10 * 3600;  // of the phone's wait, left when it exports
    constexpr int kDay = 24 * 3600;
    struct Case {
        const char* what;
        int offset;       // the computer's time zone, seconds ahead of UTC
        long long wrong;  // how far the computer's clock is off, seconds
        int left;         // wait left on the computer; 0: the wheel is ready
    };
    // The wait left is the phone's less what the computer's clock says has passed, capped at a
    // day. Two hours fast: 36000 - 7200 = 28800. Three days slow: 36000 + 259200 = 295200, cut to
    // 86400.
    const Case cases[] = {
        {"same instant, nine hours behind the phone's zone", -5 * 3600, 0, kWait},
        {"same instant, five hours ahead of it", 14 * 3600, 0, kWait},
        {"a clock two hours fast counts the two hours", 9 * 3600, 2 * 3600, kWait - 2 * 3600},
        {"a clock three days slow waits one full wait, no more", 9 * 3600, -3 * kDay, kDay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Device phone, computer;
        // This sets only the zone, and the clock's reading is local time. The computer's advance
        // below is therefore its offset less nine hours plus its error: 14 hours ahead with no
        // error gives 50400 - 32400 + 0 = 18000 seconds.
        phone.ask({{"cmd", "clock"}, {"utcOffset", 9 * 3600}});
        const std::string now = phone.ask({{"cmd", "clock"}})["millis"];
        phone.set("isTimerRunningForSpinWheel", 1);
        phone.set("SpinWheelTimeToStore", kWait);
        phone.set("SpinWheelTimeInMiliSecondsToStore", now);
        const std::string code = phone.ask({{"cmd", "export"}})["code"];

        // Both clocks started from this machine's; the computer's reads its own zone.
        computer.ask({{"cmd", "clock"},
                      {"advance", c.offset - 9 * 3600 + c.wrong},
                      {"utcOffset", c.offset}});
        // The computer's own wheel counts down its own wait on screen while the import lands.
        computer.set("isTimerRunningForSpinWheel", 1);
        // 500 is far from every expected wait, so a running countdown that wrote over the imported
        // one would be noticed.
        computer.set("SpinWheelTimeToStore", 500);
        computer.set("SpinWheelTimeInMiliSecondsToStore",
                     computer.ask({{"cmd", "clock"}})["millis"]);
        computer.load("WorldScene");
        computer.ask({{"cmd", "import"}, {"code", code}});
        EXPECT_EQ(computer.pref("isTimerRunningForSpinWheel"), c.left > 0 ? 1 : 0);
        // The slack of two seconds takes up the time that passes between the phone's reading and
        // this one.
        EXPECT_NEAR(computer.pref("SpinWheelTimeToStore").get<int>(), c.left, 2);
        computer.load("WorldScene");
        const json button =
            computer.ask({{"cmd", "get"}, {"path", "SpinWheel"}, {"component", "TimeHandler"}});
        // A wait of 36000 seconds is 10 hours, but a second later the whole hours left are 9,
        // hence the tolerance of one.
        EXPECT_NEAR(button["fields"]["hourForCountDown"].get<int>(), c.left / 3600, 1);
    }
}

}  // namespace

#pragma once
// Plays a level select's upgrade screen headless on the whole game: opens the level select for
// the player the test describes, taps its upgrades button, tabs and rows through normal input,
// turns the wheel over a list to bring a row into view, and steps game time.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"

class TableUpgrade;
class UpgradeManager;
class UpdateUIManager;
namespace catalogue {
struct Item;
}
using UpgradeRow = catalogue::Item;

namespace upgradetest {

inline constexpr float kFrame = 1.0f / 60.0f;

using Keys = std::map<std::string, int>;

class UpgradeScreen : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override { engine_.reset(); }

    // Stores the keys, opens that restaurant's level select (0 first, 1 second) and runs a frame.
    void openLevelSelect(int restaurant, const Keys& keys = {});
    // The same, then taps the upgrades button.
    void openUpgrades(int restaurant, const Keys& keys = {});

    void step(float seconds);
    void tap(eng::GameObject* o);
    void tap(const std::string& path) { tap(at(path)); }
    eng::GameObject* at(const std::string& path) const;

    UpgradeManager* manager() const;
    UpdateUIManager* ui() const;
    // The row of that class on the screen.
    TableUpgrade* row(const std::string& className) const;
    // Shows the row's tab and turns the wheel over its list until the row is in view.
    void bringIntoView(TableUpgrade* r);
    // Taps the row's upgrade button, as a player who scrolled to it.
    void buy(TableUpgrade* r);
    void buy(const std::string& className) { buy(row(className)); }

    bool offerShown() const;
    bool panelShown() const;
    static bool shown(const eng::Ref<eng::Text>& t);
    static std::string text(const eng::Ref<eng::Text>& t);
    // Every int key of the store with its value.
    static Keys snapshot();
    // The keys whose values differ between two snapshots.
    static Keys changed(const Keys& before, const Keys& after);

    std::unique_ptr<eng::Engine> engine_;
};

// The figure a row shows at `level` when its screen has just opened: the level's own, or the
// scene's where the table leaves it.
struct Figures {
    int coins, gems, xp, quantity, advantage;
};
Figures freshFigures(const UpgradeRow& r, int level);

}  // namespace upgradetest

#pragma once
// The end of a level: on a win the stars, the unlock of the next level, the coins banked and the
// level-complete panel; on a loss the level-failed panel with game time stopped. Its buttons
// leave the kitchen.
#include "catalogue/Restaurants.h"
#include "catalogue/SceneTravel.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

class TableUIManager;

class LevelComplete : public eng::Component {
    ENG_COMPONENT(LevelComplete, eng::Component)
  public:
    eng::Ref<TableUIManager> tableUIManager;
    eng::Ref<eng::GameObject> levelComplete;
    eng::Ref<eng::GameObject> LevelPassObj;
    eng::Ref<eng::GameObject> levelFail;
    eng::Ref<eng::GameObject> levelFailObj;
    int targetCoins = 0;
    int earnedCoins = 0;
    int earnedTip = 0;
    int servedCustomers = 0;
    int totalCustomers = 0;
    int CurrentLevel = 0;
    eng::Ref<eng::GameObject> levelcompleteParts;
    eng::Ref<eng::GameObject> allLevelsDoneObj;
    // Beside the stars of a level won in relaxed mode.
    eng::Ref<eng::GameObject> relaxedBadge;
    int totalLevels = 40;
    int nextLevelScene = 2;
    int replayScene = 2;
    int menuScene = 1;
    bool doubleCallStop = false;

    static constexpr float kPanelGrowSeconds = 1.5f;
    static constexpr int kWorldMapScene = SceneTravel::kWorldMapNumber;

    void fields(eng::FieldIO& io) override;
    // The lost panel stops game time; however the level is left, the next scene gets it back.
    void OnDestroy() override;

    void WinLevel();
    void LoseLevel();
    void Next_Level();
    void ReplayLevel();
    void Menu();
    void Home();
    void rate_us();

    // Star bar fill and rating for coins d over the target; the first restaurant's first three
    // levels always earn three stars.
    struct Stars {
        float fill;
        int rating;
    };
    static Stars starsFor(int d, bool firstRestaurant, int level);
    // A result panel is open: the level is over.
    bool shown() const;

  private:
    void levelcompleteFor(const catalogue::Restaurant& here);
    void figuresFromHud();
    void leave(int sceneNumber, bool countsForAds);
};

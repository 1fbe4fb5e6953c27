#pragma once
// The achievements and missions panel of a level select, beside the currency display: two
// tabs of entries. Pressing a tab (or the button that opens the panel on a tab) recomputes the
// goals that follow coins, XP and upgrades, refreshes every entry and shows the panel; entries
// ready to claim move to the top of their tab and claimed ones to the bottom.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"

class Achievment;
class UpdateUIManager;

class AchievmentAndMissionManager : public eng::Component {
    ENG_COMPONENT(AchievmentAndMissionManager, eng::Component)
  public:
    eng::Ref<UpdateUIManager> updateUIManager;
    std::vector<eng::Ref<eng::GameObject>> achievmentsAndMissions;     // tab pages [0], [1]
    std::vector<eng::Ref<eng::GameObject>> achievmentsAndMissionsBts;  // first child: the label
    std::vector<std::string> whiteAndBlackSprites;  // [0] the other tab, [1] the tab shown
    std::vector<eng::Ref<eng::Image>> achievmentsAndMissionsImages;
    std::vector<eng::Ref<Achievment>> achivemnets;  // both tabs, in refresh order
    eng::Ref<eng::GameObject> AceivementOpen;       // the panel, in its blocking layer
    // On the button that opens the panel: how many goals wait to be claimed, hidden at none.
    eng::Ref<eng::GameObject> readyBadge;
    eng::Ref<eng::Text> readyCount;

    static constexpr float kOpenSeconds = 0.2f;

    // The badge is right from the screen's first frame.
    void Start() override;
    void clickOnEnableMode(int number);
    void loadMissionsAndAchievments();
    // Every goal brought up to date, and the badge with them.
    void refreshEntries();
    int readyToClaim() const;
    void closeAcheivement();
    void pushUpCompletedAchiements();
    void pushDownCompletedAchiements();
    // A claimed reward: the currency display shows it with the burst and chime of a level-up.
    void showReward(int coins, int gems);

    // The tab shown (0 or 1), or -1 while the panel is closed.
    int shownTab() const;

    void fields(eng::FieldIO& io) override;

  private:
    void showReadyBadge();
};

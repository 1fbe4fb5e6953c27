#pragma once
// One entry of the achievements and missions panel: a goal's name, description, reward,
// progress bar and claim button. Its progress is the count stored under its name, or, for the
// play-time entry, whatever was last put into currentStatus. An entry moves from in progress to
// ready (claim button shown, moved to the top of its tab) to claimed (for good, moved down).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"

class AchievmentAndMissionManager;

class Achievment : public eng::Component {
    ENG_COMPONENT(Achievment, eng::Component)
  public:
    eng::Ref<AchievmentAndMissionManager> achievmentAnMissionManager;
    eng::Ref<eng::GameObject> claimButton;
    eng::Ref<eng::Text> nameOfAcievmentOrMission, discription, statusText;
    std::vector<eng::Ref<eng::Text>> gemsAndCoindReward;  // [0] gems, [1] coins
    eng::Ref<eng::Image> filler;
    std::vector<std::string> nameAndDiscription;  // [0] the goal's name and key, [1] description
    bool isClaimed = false;
    int gemsReward = 0;
    int coinsReward = 0;
    float currentStatus = 0;
    float total = 1;
    bool isReadyToClaim = false;
    bool isuseLocalforcurrentStatus = false;
    // The goal counts seconds; a player reads its progress in whole minutes ("16/60 min").
    bool countsSeconds = false;

    // The card behind the entry and the stamp of a claimed one: their looks follow the state.
    eng::Ref<eng::Image> card;
    eng::Ref<eng::GameObject> claimedMark;
    std::string cardSp = "achievement_row";
    std::string readySp = "achievement_row_ready";
    std::string claimedSp = "achievement_row_claimed";

    static constexpr const char* kClaimedPrefix = "Claimed_";

    const std::string& name() const;
    void updateAchievments();
    void clickOnClaimButton();

    // "progress/target" as a player reads it, in minutes for a goal that counts seconds.
    std::string progressText(float progress) const;
    // A number as a player reads it: 12, not 12.0; 0.5 stays 0.5.
    static std::string shortest(float value);

    void fields(eng::FieldIO& io) override;

  private:
    void showLook();
};

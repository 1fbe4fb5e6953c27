#pragma once
// A restaurant's level select, run as the scene is created: it turns the highest unlocked level
// into unlocks (before any other object of the scene starts, so the upgrade screen reads the
// new lock keys), opens the buttons of the levels reached with their stars, marks the highest,
// and scrolls the list so that level is in view. T1LevelManager and T2LevelManager differ only
// in the restaurant they read.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace catalogue {
struct Restaurant;
}

class LevelSelectManager : public eng::Component {
    ENG_COMPONENT(LevelSelectManager, eng::Component)
  public:
    // One child per level in level order; each has 0 the number text, 1 the star holder whose
    // first child is the star image (fill shows the stars) and second the relaxed badge, 2 the
    // lock icon.
    eng::Ref<eng::GameObject> LevelBtsParent;
    eng::Ref<eng::GameObject> CommingSoonBoard;
    eng::Ref<eng::GameObject> upgradesBt;  // first restaurant only
    // Horizontal position of the list for each highest unlocked level (entry k - 1 for k).
    std::vector<float> T1ScrollPoses;
    std::string HighlightSp;
    eng::Ref<eng::GameObject> T1ScrollingObj;
    // Button pictures of an open and a locked level.
    std::string OpenSp, LockedSp;

    static constexpr float kBannerHideDelay = 0.5f;
    // Star fills of ratings 1, 2 and 3.
    static constexpr float kStarFills[] = {0.3f, 0.65f, 1.0f};

    void fields(eng::FieldIO& io) override;
    void Awake() override;

    void Level_LocksChk();
    // The restaurant's highest unlocked level as stored.
    int highestUnlocked() const;
    // 1 first restaurant, 2 second (the unlock tables' numbering).
    virtual int restaurant() const { return 1; }
    const catalogue::Restaurant& row() const;

    // Gives a button its picture; while that picture's art is missing, a block tinted for its
    // role (open, locked, highlighted), so the row stays readable.
    void showPicture(eng::GameObject* button, const std::string& picture) const;
    eng::Color standInTint(const std::string& picture) const;

  protected:
    void unlockPass();
    void ScrollRectSetting();
};

#pragma once
#include "screens/LevelSelectManager.h"

// The first restaurant's level select ("Level_Locking", "Level_Rating<n>").
class T1LevelManager : public LevelSelectManager {
    ENG_COMPONENT(T1LevelManager, LevelSelectManager)
  public:
    int restaurant() const override { return 1; }
    void T1ScrollRectSetting() { ScrollRectSetting(); }
};

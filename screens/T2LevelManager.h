#pragma once
#include "screens/LevelSelectManager.h"

// The second restaurant's level select ("t2Level_Locking", "t2Level_Rating<n>").
class T2LevelManager : public LevelSelectManager {
    ENG_COMPONENT(T2LevelManager, LevelSelectManager)
  public:
    int restaurant() const override { return 2; }
    void T2ScrollRectSetting() { ScrollRectSetting(); }
};

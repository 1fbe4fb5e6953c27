#pragma once
// The rest of the level HUD: the countdown, the customers still to come, the experience display,
// and pausing and resuming the game.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Routine.h"

class TableUIManager;

class OtherUI : public eng::Component {
    ENG_COMPONENT(OtherUI, eng::Component)
  public:
    eng::Ref<TableUIManager> tableUIManager;
    eng::Ref<eng::Text> customerCountText;
    int totalCustomers = 0;
    eng::Ref<eng::Text> timerText;
    eng::Ref<eng::GameObject> pausePannel;  // its third child's first child shows the bank
    eng::Ref<eng::Text> SubXptxt;
    eng::Ref<eng::Text> MainXptxt;
    bool timerStop = false;
    int minutes = 0;
    int seconds = 0;
    // Some of the level ran in relaxed mode: its result carries the relaxed badge.
    bool playedRelaxed = false;

    void fields(eng::FieldIO& io) override;
    void Start() override;
    // What the clock shows while relaxed mode holds it.
    static constexpr const char* kRelaxedClock = "Relaxed";
    // The pause panel stops game time; leaving the level by any way gives it back.
    void OnDestroy() override;

    void CustomerCountSet(int customer);
    void CustomerCountGet();
    void playTimer(int Secs);
    // The countdown's full length, shown before it starts so the clock never reads as run out.
    void showTimeLeft(int secs);
    void AddXptoUI(int xpGot);
    void PauseGame();
    void ResumeGame();

    // "m:s" without leading zeros: 125 s is "2:5".
    static std::string timeText(int secs);

  private:
    eng::Routine countdown(int secs);
    void showXp();
};

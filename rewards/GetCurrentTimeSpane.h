#pragma once
// On the play-time entry: each time the entry comes into view it takes the seconds played in
// this run from the goal handler and refreshes itself. The refresh waits for the frame's update,
// since refreshing may reorder the list while its objects are still being switched on.
#include "engine/Component.h"

class GetCurrentTimeSpane : public eng::Component {
    ENG_COMPONENT(GetCurrentTimeSpane, eng::Component)
  public:
    void OnEnable() override { pending_ = true; }
    void Update(float dt) override;

  private:
    bool pending_ = false;
};

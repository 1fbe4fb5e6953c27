#pragma once

namespace eng {

// Game time. Scale 0 freezes everything that runs on it: delays, routines, tweens, updates' dt.
struct Clock {
    double time = 0;      // game seconds since the engine started
    double realTime = 0;  // unscaled seconds
    float timeScale = 1;
    float deltaTime = 0;  // this frame, scaled
    float unscaledDeltaTime = 0;
    long frameCount = 0;
};

}  // namespace eng

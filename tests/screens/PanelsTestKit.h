#pragma once
// Plays the screens around the kitchens headless with their settings panel and pop-up layer:
// the scenes stand in the game's list order, each screen other than the start and loading
// screens holds a button of its own behind the panels and a few effect sources, and the test
// taps the real objects, presses the back key and steps game time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "screens/PopUpScript.h"
#include "screens/Setting.h"

namespace panelstest {

inline constexpr float kFrame = 1.0f / 60.0f;

class Screens : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override { engine_.reset(); }

    // Loads the scene at that list position and runs its first frame.
    void open(int position);
    void step(float seconds);
    void tap(const std::string& path);
    void back();

    eng::GameObject* at(const std::string& path) const;
    Setting* settings() const;
    PopUpScript* popUps() const;
    eng::AudioSource* music() const;
    eng::AudioSource* source(const std::string& path) const;
    eng::RecordingAudio& recorder() const;
    eng::FakeDevice& device() const;
    int heard(const std::string& clip) const;
    // Plays a screen's effect: whether it was heard. Forgets what sounded before.
    bool audible(eng::AudioSource* effect) const;
    // Taps the screen's own button in the corner, which counts its clicks.
    int screenClicks() const { return screenClicks_; }

    // Opens the settings panel and waits until it has popped in.
    void openSettings();

    std::unique_ptr<eng::Engine> engine_;
    int screenClicks_ = 0;
};

}  // namespace panelstest

#pragma once
// A short message for the player in place of a level that cannot be played, with the way back.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"

class LevelMessage : public eng::Component {
    ENG_COMPONENT(LevelMessage, eng::Component)
  public:
    eng::Ref<eng::GameObject> panel;
    eng::Ref<eng::Text> messageText;
    int backScene = 1;  // where the way back leads (the restaurant's level select)

    static constexpr const char* kLevelUnreadable =
        "Sorry, this level could not be loaded.\nPlease go back and try another one.";

    void fields(eng::FieldIO& io) override {
        io("panel", panel)("messageText", messageText)("backScene", backScene);
    }
    void Show(const std::string& text);
    bool showing() const;
    void Back();
};

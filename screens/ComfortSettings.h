#pragma once
// The comfort panel: switches for large text, relaxed mode, calm motion and the colour-blind
// palette, each kept in the store the moment it is pressed. The settings panel and the pause
// panel open it.
//
// Layout it relies on: the panel sits in a blocking layer (screens/ModalLayer.h).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"

class ComfortSettings : public eng::Component {
    ENG_COMPONENT(ComfortSettings, eng::Component)
  public:
    struct Row {
        const char* key;  // its switch in the store
        const char* label;
    };
    // The panel's rows, top to bottom.
    static const std::vector<Row>& rows();

    eng::Ref<eng::GameObject> panel;
    std::vector<eng::Ref<eng::Image>> switches;  // one per row, in the order of rows()
    std::string on_sp = "switch_plain_on";
    std::string off_sp = "switch_plain_off";

    static constexpr float kOpenSeconds = 0.6f;
    static constexpr float kCloseSeconds = 0.25f;

    void fields(eng::FieldIO& io) override;
    void Start() override;

    void OpenPanel();
    void ClosePanel();
    void Toggle(size_t row);

  private:
    void showSwitches();
};

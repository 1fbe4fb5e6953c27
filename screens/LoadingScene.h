#pragma once
// The loading screen between scenes: a bar that fills in about 3.3 s with one tip on it, an
// interstitial advert half way when the counters say one is due, then the scene its number
// stands for. Callers store the number in SceneNumber and load the scene "LoadingScene".
#include <string>
#include <vector>

#include "catalogue/SceneTravel.h"
#include "engine/Component.h"
#include "engine/Graphics.h"

class LoadingScene : public eng::Component {
    ENG_COMPONENT(LoadingScene, eng::Component)
  public:
    // The scene the bar leads to; the scene travel keeps it for the whole run.
    static inline int& SceneNumber = SceneTravel::pendingSceneNumber;

    eng::Ref<eng::Text> tipText;
    eng::Ref<eng::Image> LoadingBar;
    float LoadingTime = 0.3f;  // fill per second
    bool barFilled = false;
    eng::Ref<eng::Text> percentageText;
    bool interstitialLoaded = false;
    std::vector<std::string> tipsList;

    void fields(eng::FieldIO& io) override;
    void Start() override;
    void Update(float dt) override;

    // The main screen and the quiet level select never offer an advert on the way.
    static bool offersInterstitial(int sceneNumber);

  private:
    void tryInterstitial();
    void goToNextScene();
};

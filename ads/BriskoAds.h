#pragma once
// The one door to adverts for the rest of the game. Until the advert controller arrives, every
// call goes straight to the engine's SDK; its callers do not change when it does.
#include <string>

#include "engine/Component.h"

class BriskoAds : public eng::Component {
    ENG_COMPONENT(BriskoAds, eng::Component)
public:
    enum BannerPosition {
        TopSmart = 0,
        BottomSmart = 1,
        TopLeft = 2,
        TopCcenter = 3,
        TopRight = 4,
        BottomLeft = 5,
        BottomRight = 6,
        BottomCenter = 7,
    };

    static void Hide_Banner();
    static void ShowBanner(BannerPosition pos);
    static void Show_Interstatial();
};

#include "ads/BriskoAds.h"

#include <cstdio>

#include "engine/Engine.h"

void BriskoAds::Hide_Banner() {
    if (eng::hasEngine()) eng::engine().ads().hideBanner();
}

void BriskoAds::ShowBanner(BannerPosition pos) {
    if (pos < TopSmart || pos > BottomCenter) {
        std::fprintf(stderr, "Default Banner\n");
        return;
    }
    eng::engine().ads().showBanner(static_cast<int>(pos));
}

void BriskoAds::Show_Interstatial() {
    auto& ads = eng::engine().ads();
    if (ads.isLoaded(eng::AdFormat::Interstitial)) ads.show(eng::AdFormat::Interstitial);
}

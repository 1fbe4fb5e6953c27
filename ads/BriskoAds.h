#pragma once
// The one door to adverts for the rest of the game: static calls that reach the run's advert
// controller when there is one and do nothing otherwise. As a component it carries the advert
// identifiers, the build's settings unless a scene gives others, and publishes them when it
// starts.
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

    BriskoAds();

    std::string AndroidAppID;
    std::string AndroidBannerID;
    std::string AndroidInterstatialID;
    std::string AndroidRewardedID;
    std::string IOSAppID;
    std::string IOSBannerID;
    std::string IOSInterstatialID;
    std::string IOSRewardedID;
    std::string AndroidSecondNetworkID;  // a second advert network's, which no request uses
    std::string IOSSecondNetworkID;

    // The identifiers in use. They hold the build's Android settings from the first moment, so a
    // screen opened without the start scene still asks for real units.
    static std::string app_id;
    static std::string banner_id;
    static std::string interstatial_id;
    static std::string rewarded_id;
    static std::string second_network_id;

    void Start() override;
    void fields(eng::FieldIO& io) override;

    static void Hide_Banner();
    static void ShowBanner(BannerPosition pos);
    static void Show_Interstatial();
};

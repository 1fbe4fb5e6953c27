/*
 * Holds the advert identifiers and passes static calls on to the live AdsManager. The shared
 * strings begin with the build's Android values; a component's Start then replaces them with its
 * own fields. AdsManager reads the banner and interstitial strings at the moment of each request.
 */
#include "ads/BriskoAds.h"

#include <cstdio>

#include "ads/AdSettings.h"
#include "ads/AdsManager.h"

std::string BriskoAds::app_id = COUNTER_RUSH_ADS_ANDROID_APP_ID;
std::string BriskoAds::banner_id = COUNTER_RUSH_ADS_ANDROID_BANNER_ID;
std::string BriskoAds::interstatial_id = COUNTER_RUSH_ADS_ANDROID_INTERSTITIAL_ID;
std::string BriskoAds::rewarded_id = COUNTER_RUSH_ADS_ANDROID_REWARDED_ID;
std::string BriskoAds::second_network_id = COUNTER_RUSH_ADS_ANDROID_SECOND_NETWORK_ID;

// Every field gets its build value here, so the component has usable identifiers even if nothing
// is read into it through fields.
BriskoAds::BriskoAds()
    : AndroidAppID(COUNTER_RUSH_ADS_ANDROID_APP_ID),
      AndroidBannerID(COUNTER_RUSH_ADS_ANDROID_BANNER_ID),
      AndroidInterstatialID(COUNTER_RUSH_ADS_ANDROID_INTERSTITIAL_ID),
      AndroidRewardedID(COUNTER_RUSH_ADS_ANDROID_REWARDED_ID),
      IOSAppID(COUNTER_RUSH_ADS_IOS_APP_ID),
      IOSBannerID(COUNTER_RUSH_ADS_IOS_BANNER_ID),
      IOSInterstatialID(COUNTER_RUSH_ADS_IOS_INTERSTITIAL_ID),
      IOSRewardedID(COUNTER_RUSH_ADS_IOS_REWARDED_ID),
      AndroidSecondNetworkID(COUNTER_RUSH_ADS_ANDROID_SECOND_NETWORK_ID),
      IOSSecondNetworkID(COUNTER_RUSH_ADS_IOS_SECOND_NETWORK_ID) {}

// The keys are separate from the member names, so a member can be renamed while its key stays as
// it is.
void BriskoAds::fields(eng::FieldIO& io) {
    io("AndroidAppID", AndroidAppID)("AndroidBannerID", AndroidBannerID)(
        "AndroidInterstatialID", AndroidInterstatialID)("AndroidRewardedID", AndroidRewardedID)(
        "IOSAppID", IOSAppID)("IOSBannerID", IOSBannerID)("IOSInterstatialID", IOSInterstatialID)(
        "IOSRewardedID", IOSRewardedID)("AndroidSecondNetworkID", AndroidSecondNetworkID)(
        "IOSSecondNetworkID", IOSSecondNetworkID);
}

// The game ships its Android identifiers; the iOS ones wait for an iOS build.
void BriskoAds::Start() {
    // These strings are shared by the whole program, so the last component to start decides them.
    // Adverts requested earlier keep the identifier they were requested with.
    app_id = AndroidAppID;
    banner_id = AndroidBannerID;
    interstatial_id = AndroidInterstatialID;
    rewarded_id = AndroidRewardedID;
    second_network_id = AndroidSecondNetworkID;
}

void BriskoAds::Hide_Banner() {
    if (AdsManager* ads = AdsManager::instance.alive()) ads->Hide_Banner();
}

void BriskoAds::ShowBanner(BannerPosition pos) {
    AdsManager* ads = AdsManager::instance.alive();
    // Each case returns, with or without a manager. The message after the switch is reached only
    // by a value outside the enumeration, such as a cast 8.
    switch (pos) {
        case TopSmart:
            if (ads) ads->Banner_Top_Smart();
            return;
        case BottomSmart:
            if (ads) ads->Banner_Bottom_Smart();
            return;
        case TopLeft:
            if (ads) ads->Banner_Top_Left();
            return;
        case TopCcenter:
            if (ads) ads->Banner_Top_Center();
            return;
        case TopRight:
            if (ads) ads->Banner_Top_Right();
            return;
        case BottomLeft:
            if (ads) ads->Banner_Bottom_Left();
            return;
        case BottomRight:
            if (ads) ads->Banner_Bottom_Right();
            return;
        case BottomCenter:
            if (ads) ads->Banner_Bottom_Center();
            return;
    }
    std::fprintf(stderr, "Default Banner\n");
}

void BriskoAds::Show_Interstatial() {
    if (AdsManager* ads = AdsManager::instance.alive()) ads->show_interstatial();
}

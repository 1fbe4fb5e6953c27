#pragma once
// The advert identifiers are settings of the build: the CMake cache variables COUNTER_RUSH_ADS_*
// (the advert network's public test identifiers unless a release build sets its own) arrive here
// as defines.
#if !defined(COUNTER_RUSH_ADS_ANDROID_APP_ID) || !defined(COUNTER_RUSH_ADS_ANDROID_REWARDED_ID) || \
    !defined(COUNTER_RUSH_ADS_ANDROID_REWARDED_INTERSTITIAL_ID)
#error "the advert identifiers come from the build: configure with CMake"
#endif

/*
 * Decides whether an interstitial may show at a given game time, refusing at the first rule
 * broken.
 */
#include "ads/InterstitialCap.h"

bool InterstitialCap::allows(double now, bool levelWon, double lastInterstitial,
                             double lastRewarded) const {
    if (afterFirstWin && !levelWon) return false;
    // With 120 between, a first interstitial is refused at 119 and passes at 120.
    if (now - (lastInterstitial < 0 ? 0 : lastInterstitial) < secondsBetween) return false;
    if (lastRewarded >= 0 && now - lastRewarded < secondsAfterRewarded) return false;
    return true;
}

#pragma once
// How often an interstitial may interrupt play. The loading screen's counters say when one is
// due; these rules say when one may show at all, as advert networks require of the apps they
// serve: none before the player's first won level, a stretch of play between two of them (and
// from the launch), and none straight after a rewarded video the player chose to watch. Every
// rule is on by default; 0 or false turns one off.
struct InterstitialCap {
    bool afterFirstWin = true;
    float secondsBetween = 120;        // of game time: pauses, adverts and the background stop it
    float secondsAfterRewarded = 120;  // likewise, from the close of a rewarded video

    // Game times of the last interstitial and rewarded video (negative: none yet this run); the
    // run's start counts as the last interstitial's.
    bool allows(double now, bool levelWon, double lastInterstitial, double lastRewarded) const;
};

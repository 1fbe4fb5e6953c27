/*
 * Gives each link the game may open its web address and the short name used in the driver's
 * "opened" answer.
 */
#include "app/shared/KnownAddress.h"

namespace app {

const char* knownAddress(eng::KnownAddress where) {
    // Without a default case compilers can warn when a new link is missing here; knownAddressName
    // needs the same new case.
    switch (where) {
        case eng::KnownAddress::StorePage:
            return "https://play.google.com/store/apps/details?id=com.counterrush.game";
        case eng::KnownAddress::MakerPage:
            return "https://play.google.com/store/apps/developer?id=Counter+Rush+Games";
        case eng::KnownAddress::PrivacyPolicy:
            return "https://counterrush.example/privacy";
    }
    return nullptr;
}

const char* knownAddressName(eng::KnownAddress where) {
    switch (where) {
        case eng::KnownAddress::StorePage:
            return "rate";
        case eng::KnownAddress::MakerPage:
            return "more_games";
        case eng::KnownAddress::PrivacyPolicy:
            return "privacy";
    }
    return "?";
}

}  // namespace app

/*
 * Matches names exactly, including case. The result of openLink says only that the name was known,
 * not that the device managed to open the page.
 */
#include "screens/Links.h"

#include "engine/Engine.h"

namespace screens {

std::optional<eng::KnownAddress> knownAddress(std::string_view link) {
    if (link == kStorePageLink) return eng::KnownAddress::StorePage;
    if (link == kMakerPageLink) return eng::KnownAddress::MakerPage;
    if (link == kPrivacyPolicyLink) return eng::KnownAddress::PrivacyPolicy;
    return std::nullopt;
}

bool openLink(std::string_view link) {
    auto where = knownAddress(link);
    if (where) eng::engine().device().open(*where);
    return where.has_value();
}

}  // namespace screens

#pragma once
// The links the screens may open, by the name a scene gives them. A name decides only which of
// the device's fixed addresses opens; any other value opens nothing, so no scene value, typo or
// stored text ever becomes an address.
#include <optional>
#include <string_view>

#include "engine/Device.h"

namespace screens {

inline constexpr const char* kStorePageLink = "store_page";
inline constexpr const char* kMakerPageLink = "maker_page";
inline constexpr const char* kPrivacyPolicyLink = "privacy_policy";

std::optional<eng::KnownAddress> knownAddress(std::string_view link);
// Opens the link through the device; false (and nothing opened) for an unknown name.
bool openLink(std::string_view link);

}  // namespace screens

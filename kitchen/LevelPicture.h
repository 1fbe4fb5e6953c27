#pragma once
// The entry of a picture list for an upgrade level, or null when the list has none: a look
// that is missing from the scene leaves the current picture as it is.
#include <string>
#include <vector>

inline const std::string* levelPicture(const std::vector<std::string>& list, int level) {
    if (level < 0 || static_cast<size_t>(level) >= list.size()) return nullptr;
    return &list[static_cast<size_t>(level)];
}

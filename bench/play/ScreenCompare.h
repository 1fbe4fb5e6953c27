#pragma once
// Two screenshots compared pixel by pixel: the same picture within a small tolerance.
#include <string>

namespace bench {

struct Difference {
    bool sameSize = false;
    double meanLevels = 0;     // mean absolute difference per channel, 0..255
    double farFraction = 0;    // share of pixels with a channel off by more than `near`
    int maxLevels = 0;
};

// False with *error when either file cannot be read.
bool compareScreens(const std::string& a, const std::string& b, int near, Difference* out,
                    std::string* error);

}  // namespace bench

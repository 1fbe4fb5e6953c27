#pragma once
// Two screenshots compared pixel by pixel: the same picture within a small tolerance.
#include <string>

namespace bench {

struct Difference {
    bool sameSize = false;
    double meanLevels = 0;  // mean of each pixel's largest channel difference, 0..255
    // Share of pixels with a channel off by more than `near` from every pixel around the same
    // place in the other picture (a pixel's shift is forgiven), and the largest such distance.
    double farFraction = 0;
    int maxLevels = 0;
};

// False with *error when either file cannot be read.
bool compareScreens(const std::string& a, const std::string& b, int near, Difference* out,
                    std::string* error);

}  // namespace bench

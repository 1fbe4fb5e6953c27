#pragma once
// Balances and counters that stop at the int limits instead of wrapping round: a player with
// every coin there is keeps every coin, never a negative fortune.
#include <algorithm>
#include <climits>

namespace eng {

// a + b held to the int range (b is wide so that a product such as level * 100 fits too).
constexpr int addSaturated(int a, long long b) {
    const long long sum =
        static_cast<long long>(a) +
        std::clamp(b, static_cast<long long>(INT_MIN) * 2, static_cast<long long>(INT_MAX) * 2);
    return static_cast<int>(
        std::clamp(sum, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

// value += b, held to the int range.
constexpr int& addSaturatedTo(int& value, long long b) {
    return value = addSaturated(value, b);
}

}  // namespace eng

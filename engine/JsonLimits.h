#pragma once
// Guards for JSON that comes from outside the program (driver lines, the level file): how deep
// it may nest, and whether a number fits the C++ type it is read into. nlohmann-json parses
// any depth without trouble, but copying or comparing a deeply nested value recurses once per
// level and runs out of stack; and get<int>() of 1e300 is undefined behaviour.
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng {

// Deep enough for every command and level file we have (the level file nests four deep), far
// below what a copy needs to exhaust the stack even under AddressSanitizer.
constexpr int kMaxJsonDepth = 64;

// The deepest nesting of arrays and objects in the text (brackets inside strings do not count).
// Stops counting once past limit, so a hostile text costs one pass at most.
int jsonNestingDepth(std::string_view text, int limit = kMaxJsonDepth);

// Parses text that must nest no deeper than kMaxJsonDepth; throws nlohmann::json::parse_error
// for bad JSON and std::runtime_error ("nested deeper than 64 levels") for deep JSON.
nlohmann::json parseBoundedJson(std::string_view text);

// Whether the number v fits T without wrapping or undefined behaviour. Not a number: true
// (nlohmann's own type check answers those).
template <class T>
bool numberFits(const nlohmann::json& v) {
    if (!v.is_number()) return true;
    if constexpr (std::is_same_v<T, bool>) {
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        using L = std::numeric_limits<T>;
        if (v.is_number_unsigned())
            return v.get<unsigned long long>() <= static_cast<unsigned long long>(L::max());
        if (v.is_number_integer()) {
            const long long n = v.get<long long>();
            if constexpr (std::is_unsigned_v<T>)
                return n >= 0 && static_cast<unsigned long long>(n) <= L::max();
            else
                return n >= static_cast<long long>(L::min()) &&
                       n <= static_cast<long long>(L::max());
        }
        // A fraction is cut toward zero; the whole part must lie inside the range.
        const double d = v.get<double>();
        return std::isfinite(d) && d > static_cast<double>(L::min()) - 1.0 &&
               d < static_cast<double>(L::max()) + 1.0;
    } else if constexpr (std::is_floating_point_v<T>) {
        const double d = v.get<double>();
        return std::isfinite(d) &&
               std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max());
    } else {
        return true;
    }
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// v.get<T>(), refusing numbers that do not fit T (also inside lists) with std::out_of_range.
template <class T>
T getChecked(const nlohmann::json& v) {
    if constexpr (std::is_arithmetic_v<T>) {
        if (!numberFits<T>(v))
            throw std::out_of_range("the number " + v.dump() + " is out of range");
    } else if constexpr (IsVector<T>::value) {
        if (v.is_array()) {
            T out;
            out.reserve(v.size());
            for (const auto& e : v) out.push_back(getChecked<typename T::value_type>(e));
            return out;
        }
    }
    return v.get<T>();
}

}  // namespace eng

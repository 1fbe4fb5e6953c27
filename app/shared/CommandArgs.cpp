/*
 * Reads typed fields out of a command's JSON and throws CommandError naming the field when it is
 * absent or unfit. The required readers all fetch through value(). The optional ones return
 * nothing only when has() is false, so a field that is present but wrong still throws.
 */
#include "app/shared/CommandArgs.h"

#include <climits>
#include <cmath>

namespace app {

// The reference points into json_ and is good only as long as this object.
const nlohmann::json& CommandArgs::value(const char* key) const {
    auto it = json_.find(key);
    if (it == json_.end()) throw CommandError(std::string("missing field ") + key);
    return *it;
}

std::string CommandArgs::string(const char* key) const {
    const auto& v = value(key);
    if (!v.is_string()) throw CommandError(std::string("field ") + key + " must be a string");
    return v.get<std::string>();
}

std::optional<std::string> CommandArgs::optionalString(const char* key) const {
    if (!has(key)) return std::nullopt;
    return string(key);
}

double CommandArgs::number(const char* key) const {
    const auto& v = value(key);
    if (!v.is_number()) throw CommandError(std::string("field ") + key + " must be a number");
    double d = v.get<double>();
    if (!std::isfinite(d)) throw CommandError(std::string("field ") + key + " must be finite");
    return d;
}

std::optional<double> CommandArgs::optionalNumber(const char* key) const {
    if (!has(key)) return std::nullopt;
    return number(key);
}

long long CommandArgs::integer(const char* key, long long min, long long max) const {
    const auto& v = value(key);
    // The test is on the JSON type, so 3.0 is refused although its value is whole.
    if (!v.is_number_integer())
        throw CommandError(std::string("field ") + key + " must be a whole number");
    auto outOfRange = [&] {
        return CommandError(std::string("field ") + key + " must be between " +
                            std::to_string(min) + " and " + std::to_string(max));
    };
    // Such a value would turn negative in the conversion below: 18446744073709551615 would become
    // -1 and could pass a range that includes -1.
    if (v.is_number_unsigned() &&
        v.get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX))
        throw outOfRange();
    long long n = v.get<long long>();
    if (n < min || n > max) throw outOfRange();
    return n;
}

std::optional<long long> CommandArgs::optionalInteger(const char* key, long long min,
                                                      long long max) const {
    if (!has(key)) return std::nullopt;
    return integer(key, min, max);
}

}  // namespace app

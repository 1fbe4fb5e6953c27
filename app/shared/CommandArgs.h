#pragma once
// Typed access to the fields of one driver command. A missing or mistyped field throws
// CommandError with a message that names the field.
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

namespace app {

class CommandError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class CommandArgs {
  public:
    explicit CommandArgs(const nlohmann::json& command) : json_(command) {}

    bool has(const char* key) const { return json_.contains(key); }
    const nlohmann::json& value(const char* key) const;  // any type, but present

    std::string string(const char* key) const;
    std::optional<std::string> optionalString(const char* key) const;
    double number(const char* key) const;
    std::optional<double> optionalNumber(const char* key) const;
    // A whole number within [min, max].
    long long integer(const char* key, long long min, long long max) const;
    std::optional<long long> optionalInteger(const char* key, long long min, long long max) const;

  private:
    const nlohmann::json& json_;
};

}  // namespace app

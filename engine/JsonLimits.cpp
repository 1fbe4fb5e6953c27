/*
 * Measures nesting with a plain scan before parsing, so text that is too deep is refused before
 * any JSON value is built.
 */
#include "engine/JsonLimits.h"

#include <stdexcept>

namespace eng {

int jsonNestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With limit 2, "[[[[" returns 3 at the third bracket, leaving the rest unread.
            if (++depth > deepest && (deepest = depth) > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Stray closing brackets never take the depth below zero; malformed text is left for
            // the parser to reject.
            --depth;
        }
    }
    return deepest;
}

nlohmann::json parseBoundedJson(std::string_view text) {
    if (jsonNestingDepth(text) > kMaxJsonDepth)
        throw std::runtime_error("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    return nlohmann::json::parse(text);
}

}  // namespace eng

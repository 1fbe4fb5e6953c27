#pragma once
// Every sound the game ships. soundgen writes data/sounds/<name>.wav for each entry, and the game
// and its tests use this list to find out what should exist and which clips are meant to loop.
#include <array>
#include <cstddef>
#include <string_view>

namespace soundgen {

struct ClipInfo {
    std::string_view name;
    bool loops;  // written so that the last sample runs straight into the first
};

inline constexpr std::array<ClipInfo, 20> kClips{{
    {"customer_alert", false}, {"place", false},     {"sizzle", true},
    {"burn", false},           {"coin", false},      {"click", false},
    {"pour", false},           {"trash", false},     {"serve", false},
    {"angry", false},          {"win", false},       {"lose", false},
    {"star", false},           {"popup", false},     {"reward", false},
    {"unlock", false},         {"whoosh", false},    {"music_foodtruck", true},
    {"music_table2", true},    {"music_menu", true},
}};

inline constexpr std::array<std::string_view, kClips.size()> kClipNames = [] {
    std::array<std::string_view, kClips.size()> names{};
    for (std::size_t i = 0; i < kClips.size(); ++i) names[i] = kClips[i].name;
    return names;
}();

constexpr const ClipInfo* findClip(std::string_view name) {
    for (const ClipInfo& clip : kClips)
        if (clip.name == name) return &clip;
    return nullptr;
}

}  // namespace soundgen

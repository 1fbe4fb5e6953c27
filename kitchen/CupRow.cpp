/*
 * Finds a cup's price key, experience and hint key by scanning a fixed table for its class name; a
 * name without a row yields null.
 */
#include "kitchen/CupRow.h"

#include <array>

#include "progress/Preferences.h"

namespace {

const std::array<CupRow, 3> kRows{{
    {"Coffee", "coffeeprice", Preferences::coffeexp, "coffeeTut"},
    {"T2IceCream", "t2IceCreamprice", Preferences::t2IceCreamxp, "t2Icecreamtut"},
    {"T2Juice", "T2Juiceprice", Preferences::T2Juicexp, "T2Juicetut"},
}};

}  // namespace

const CupRow* findCupRow(std::string_view className) {
    for (const auto& row : kRows)
        if (className == row.className) return &row;
    return nullptr;
}

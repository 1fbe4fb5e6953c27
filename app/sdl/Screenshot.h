#pragma once
// A frame rendered to a PNG file without any display: SDL's software renderer on a surface.
#include <string>

#include "engine/DrawList.h"

namespace app {

// The list is letterboxed into width x height pixels as a window of that size would show it.
// The file appears complete or not at all. On failure returns false and says why in *error.
bool writeScreenshot(const eng::DrawList& list, int width, int height, const std::string& dataDir,
                     const std::string& pngPath, std::string* error);

}  // namespace app

#pragma once
// A frame rendered to a PNG file without any display. Each backend brings its own writer (the
// desktop's draws with SDL's software renderer on a surface) and hands it to the driver.
#include <string>

#include "engine/DrawList.h"

namespace app {

// The list is letterboxed into width x height pixels as a window of that size would show it.
// The file appears complete or not at all. On failure returns false and says why in *error.
bool writeScreenshot(const eng::DrawList& list, int width, int height, const std::string& dataDir,
                     const std::string& pngPath, std::string* error);
using ScreenshotWriter = decltype(&writeScreenshot);

}  // namespace app

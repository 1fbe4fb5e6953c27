#pragma once
// Swaps an image's picture. While a picture's art is missing the image shows a block tinted
// for it instead, so the state still reads; the image's alpha is kept either way.
#include <string>

#include "engine/Graphics.h"

namespace rewards {

void showPicture(eng::Image* image, const std::string& picture, eng::Color standIn);

}  // namespace rewards

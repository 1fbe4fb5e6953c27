#pragma once
#include <string>

#include "Sound.h"

namespace soundgen {

// Writes 16-bit PCM at kRate, mono or stereo. Returns false when the file cannot be written.
bool writeWav(const std::string& path, const Sound& sound);

}  // namespace soundgen

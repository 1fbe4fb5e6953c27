/*
 * Writes a sound as a RIFF/WAVE file: a fixed header, then the samples as 16-bit integers, left
 * before right in each frame. The sizes in the header are worked out from the frame count
 * beforehand, so the stream never has to seek back.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundgen {
namespace {

// RIFF is little-endian whatever the host is.
void put16(std::ofstream& out, std::uint16_t v) {
    // Low byte first: 0x1234 goes out as 0x34, 0x12.
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(b, 2);
}
void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

std::uint16_t toPcm(float s) {
    // Clamping first keeps loud samples from wrapping round. Full scale is symmetric, so -1
    // becomes -32767 and -32768 is never produced.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
}

}  // namespace

bool writeWav(const std::string& path, const Sound& sound) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const std::uint16_t channels = sound.stereo() ? 2 : 1;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(sound.frames() * channels * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 100 stereo frames give 400 data bytes and
    // 436 here.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, channels);
    put32(out, kRate);
    put32(out, kRate * channels * 2);
    put16(out, static_cast<std::uint16_t>(channels * 2));
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (std::size_t i = 0; i < sound.frames(); ++i) {
        put16(out, toPcm(sound.left[i]));
        // The right channel must hold at least frames() samples.
        if (sound.stereo()) put16(out, toPcm(sound.right[i]));
    }
    return static_cast<bool>(out);
}

}  // namespace soundgen

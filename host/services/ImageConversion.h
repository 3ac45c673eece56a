#pragma once
// The reference host's image conversion: an uncompressed Windows bitmap
// (.bmp) becomes a PNG next to it. Other formats are shown by browsers as
// they are and need none.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  ///< three bytes per pixel, rows from the top
};

/// Decodes an uncompressed bitmap (1, 4, 8, 24 or 32 bits per pixel). False
/// for anything else (compressed, damaged, too large).
bool decodeBmp(std::string_view bytes, RgbImage& out);
/// A PNG of the image (8-bit RGB, stored without compression).
std::string encodePng(const RgbImage& image);

}  // namespace host

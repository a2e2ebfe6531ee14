#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace mv {

// Picture files through SDL_image: PNG and JPEG in and out, as tightly packed RGBA rows, top row
// first.
struct DecodedPicture {
    std::vector<unsigned char> rgba;
    int width = 0;
    int height = 0;
};

// False (and a log line) when the bytes are no picture SDL_image reads.
bool decodePicture(const unsigned char* data, size_t length, DecodedPicture& picture);
// Writes `rgba` (width × height pixels) as PNG or JPEG (quality 90); with `dropAlpha` the pixels
// are laid over black first. False (and a log line) when the file cannot be written.
bool encodePicture(const std::string& fullPath, const unsigned char* rgba, int width, int height, bool jpeg,
                   bool dropAlpha);
// What SDL keeps for a thread that decoded (its error text): a thread SDL did not start calls this
// before it ends, or that memory is lost with it.
void releaseCodecThreadState();

}  // namespace mv

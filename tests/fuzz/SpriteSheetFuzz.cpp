// A sprite sheet's property list, read by the frame cache over a real one-pixel picture.
#include <unistd.h>

#include <fstream>

#include "FuzzSupport.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

// Both paths are set once at start. The sheet is rewritten for each input, while the picture stays
// the same.
std::string g_sheet;
std::string g_picture;

// A 1 x 1 RGBA PNG.
const unsigned char kOnePixel[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00,
    0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0x0f, 0x04, 0x00, 0x09, 0xfb, 0x03,
    0xfd, 0xfb, 0x5e, 0x6b, 0x2b, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    // The process id keeps fuzzers running side by side from overwriting each other's files.
    const std::string stem = "/tmp/marloven-fuzz-sheet-" + std::to_string(::getpid());
    g_sheet = stem + ".plist";
    g_picture = stem + ".png";
    std::ofstream(g_picture, std::ios::binary)
        .write(reinterpret_cast<const char*>(kOnePixel), sizeof kOnePixel);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        // The inner scope closes the stream, which flushes it; otherwise the cache could read a
        // file that is not yet fully written.
        std::ofstream sheet(g_sheet, std::ios::binary | std::ios::trunc);
        sheet.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    mv::SpriteFrameCache& cache = mv::SpriteFrameCache::getInstance();
    (void)cache.addSpriteFramesWithFile(g_sheet, g_picture);
    // The cache is shared by all runs and the sheet's path never changes, so frames left here
    // would mix with those of the next input.
    cache.removeSpriteFramesFromFile(g_sheet);
    cache.removeUnusedSpriteFrames();
    fuzz::drainAutoreleased();
    return 0;
}

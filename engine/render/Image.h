#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"

namespace mv {

// A decoded picture in memory: 8-bit RGBA with straight (not premultiplied) alpha, `width` × `height`
// pixels, 4 bytes a pixel, rows top first, no padding between rows.
class Image : public Ref {
public:
    // An empty image (0 × 0), auto-released.
    static Image* create();

    Image() = default;

    // A PNG or JPEG asset found through FileUtils; false (and a log line) when missing or broken.
    [[nodiscard]] bool initWithImageFile(std::string_view assetName);
    // PNG or JPEG bytes in memory.
    [[nodiscard]] bool initWithImageData(const unsigned char* data, size_t length);
    // `length` must be width × height × 4.
    [[nodiscard]] bool initWithRawData(const unsigned char* rgba, size_t length, int width, int height);
    void initWithColor(int width, int height, Color4B fill);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    bool isEmpty() const { return m_width == 0 || m_height == 0; }
    const unsigned char* getData() const { return m_pixels.data(); }
    unsigned char* getMutableData() { return m_pixels.data(); }
    size_t getDataLen() const { return m_pixels.size(); }

    // Column x, row y counted from the top; (0, 0, 0, 0) outside the picture.
    Color4B getPixel(int x, int y) const;
    void setPixel(int x, int y, Color4B color);

    enum class Format { PNG, JPEG };
    // Writes a PNG, or a JPEG when the name ends in ".jpg" or ".jpeg" (JPEG has no alpha: pixels
    // are laid over black). `toRGB` drops the alpha of a PNG as well. Missing folders are created.
    [[nodiscard]] bool saveToFile(const std::string& fullPath, bool toRGB = false) const;
    [[nodiscard]] bool saveToFile(const std::string& fullPath, Format format, bool toRGB) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<unsigned char> m_pixels;
};

}  // namespace mv

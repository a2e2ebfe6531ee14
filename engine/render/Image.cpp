/*
 * Fills an Image from an asset, from encoded bytes, from raw RGBA or with one colour, gives access
 * to single pixels, and writes the result as PNG or JPEG. Loading by name goes through
 * initWithImageData, and decoding and encoding are left to the codec functions. The pixel access
 * relies on m_pixels holding width × height × 4 bytes.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/sdl/ImageCodec.h"

namespace mv {
namespace {
// Compares from the last character backwards and lowers only `text`, so `tail` must be given in
// lower case: "A.JPG" ends with ".jpg".
bool endsWith(std::string_view text, std::string_view tail) {
    if (text.size() < tail.size())
        return false;
    return std::equal(tail.rbegin(), tail.rend(), text.rbegin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}
}  // namespace

Image* Image::create() {
    auto* image = new Image();
    image->autorelease();
    return image;
}

bool Image::initWithImageFile(std::string_view assetName) {
    std::vector<unsigned char> bytes = FileUtils::getInstance().getDataFromFile(assetName);
    if (bytes.empty())
        return false;  // FileUtils has logged the missing name
    if (!initWithImageData(bytes.data(), bytes.size())) {
        logError("Image: '%.*s' is not a picture we can read", static_cast<int>(assetName.size()),
                 assetName.data());
        return false;
    }
    return true;
}

bool Image::initWithImageData(const unsigned char* data, size_t length) {
    // Decodes into a local first, so that bytes that fail to decode leave the picture held before
    // untouched.
    DecodedPicture picture;
    if (!decodePicture(data, length, picture))
        return false;
    m_width = picture.width;
    m_height = picture.height;
    m_pixels = std::move(picture.rgba);
    return true;
}

bool Image::initWithRawData(const unsigned char* rgba, size_t length, int width, int height) {
    // The product is taken in size_t, since width × height × 4 could overflow an int. A 2 × 3
    // picture needs exactly 24 bytes; more is refused as well as less.
    if (!rgba || width <= 0 || height <= 0 ||
        length != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        logWarn("Image: raw data of %zu bytes does not make %d x %d RGBA pixels", length, width, height);
        return false;
    }
    m_width = width;
    m_height = height;
    m_pixels.assign(rgba, rgba + length);
    return true;
}

void Image::initWithColor(int width, int height, Color4B fill) {
    // A negative side counts as 0, which leaves an empty picture.
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_pixels.resize(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4);
    for (size_t i = 0; i < m_pixels.size(); i += 4) {
        m_pixels[i] = fill.r;
        m_pixels[i + 1] = fill.g;
        m_pixels[i + 2] = fill.b;
        m_pixels[i + 3] = fill.a;
    }
}

Color4B Image::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return {0, 0, 0, 0};
    // In a picture 4 wide, (2, 1) is pixel 1 × 4 + 2 = 6 and starts at byte 24.
    const unsigned char* p =
        m_pixels.data() +
        (static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Color4B color) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    unsigned char* p = m_pixels.data() +
                       (static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4;
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

bool Image::saveToFile(const std::string& fullPath, bool toRGB) const {
    bool jpeg = endsWith(fullPath, ".jpg") || endsWith(fullPath, ".jpeg");
    return saveToFile(fullPath, jpeg ? Format::JPEG : Format::PNG, toRGB);
}

bool Image::saveToFile(const std::string& fullPath, Format format, bool toRGB) const {
    if (isEmpty()) {
        logError("Image: nothing to save to '%s'", fullPath.c_str());
        return false;
    }
    std::error_code error;
    std::filesystem::path parent = std::filesystem::path(fullPath).parent_path();
    // A bare file name has no parent to create. The error code keeps a failure here from throwing;
    // the result then rests on encodePicture.
    if (!parent.empty())
        std::filesystem::create_directories(parent, error);
    const bool jpeg = format == Format::JPEG;
    return encodePicture(fullPath, m_pixels.data(), m_width, m_height, jpeg, jpeg || toRGB);
}

}  // namespace mv

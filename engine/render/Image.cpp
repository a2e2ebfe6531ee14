#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace mv {
namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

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
    if (!data || length == 0 || length > static_cast<size_t>(INT32_MAX))
        return false;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(length));
    SurfacePtr decoded(rw ? IMG_Load_RW(rw, 1) : nullptr);
    if (!decoded) {
        logWarn("Image: decoding failed: %s", IMG_GetError());
        return false;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        return false;
    m_width = rgba->w;
    m_height = rgba->h;
    m_pixels.resize(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4);
    const auto* src = static_cast<const unsigned char*>(rgba->pixels);
    for (int row = 0; row < m_height; ++row) {
        std::memcpy(m_pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(m_width) * 4,
                    src + static_cast<size_t>(row) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(m_width) * 4);
    }
    return true;
}

bool Image::initWithRawData(const unsigned char* rgba, size_t length, int width, int height) {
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
    bool jpeg = format == Format::JPEG;
    bool dropAlpha = jpeg || toRGB;
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, dropAlpha ? 24 : 32,
                                       dropAlpha ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        logError("Image: no surface to save '%s': %s", fullPath.c_str(), SDL_GetError());
        return false;
    }
    auto* dst = static_cast<unsigned char*>(surface->pixels);
    for (int row = 0; row < m_height; ++row) {
        const unsigned char* src =
            m_pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(m_width) * 4;
        unsigned char* out = dst + static_cast<size_t>(row) * static_cast<size_t>(surface->pitch);
        if (!dropAlpha) {
            std::memcpy(out, src, static_cast<size_t>(m_width) * 4);
            continue;
        }
        for (int x = 0; x < m_width; ++x, src += 4, out += 3) {
            // Laid over black: what is left of a pixel is its colour times its alpha.
            out[0] = static_cast<unsigned char>(src[0] * src[3] / 255);
            out[1] = static_cast<unsigned char>(src[1] * src[3] / 255);
            out[2] = static_cast<unsigned char>(src[2] * src[3] / 255);
        }
    }
    std::error_code error;
    std::filesystem::path parent = std::filesystem::path(fullPath).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, error);
    int result = jpeg ? IMG_SaveJPG(surface.get(), fullPath.c_str(), 90)
                      : IMG_SavePNG(surface.get(), fullPath.c_str());
    if (result != 0) {
        logError("Image: could not write '%s': %s", fullPath.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace mv

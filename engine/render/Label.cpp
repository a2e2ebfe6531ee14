#include "engine/render/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/render/FontCache.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace mv {
namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr renderText(TTF_Font* font, const std::string& text, SDL_Color color, Uint32 wrap) {
    SurfacePtr raw(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, wrap));
    if (!raw)
        return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

int wrappedAlign(TextHAlignment h) {
    switch (h) {
        case TextHAlignment::CENTER:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextHAlignment::RIGHT:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextHAlignment::LEFT:
            break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}
}  // namespace

Label* Label::createWithTTF(std::string_view text, std::string_view fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new Label();
    if (!label->init()) {
        label->release();
        return nullptr;
    }
    label->setAnchorPoint({0.5f, 0.5f});
    label->m_text = text;
    label->m_fontFile = fontFile;
    label->m_fontSize = fontSize;
    label->m_dimensions = dimensions;
    label->m_hAlignment = hAlignment;
    label->m_vAlignment = vAlignment;
    label->refresh();
    label->autorelease();
    return label;
}

void Label::setString(std::string_view text) {
    if (text == m_text)
        return;
    m_text = text;
    refresh();
}

void Label::setFontFile(std::string_view fontFile) {
    m_fontFile = fontFile;
    refresh();
}

void Label::setFontSize(float size) {
    m_fontSize = size;
    refresh();
}

void Label::setTextColor(const Color4B& color) {
    m_textColor = color;
    refresh();
}

void Label::enableOutline(const Color4B& color, int size) {
    m_outlineColor = color;
    m_outline = std::max(size, 0);
    refresh();
}

void Label::disableEffect() {
    m_outline = 0;
    refresh();
}

void Label::setDimensions(float width, float height) {
    m_dimensions = {std::max(width, 0.0f), std::max(height, 0.0f)};
    refresh();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    m_hAlignment = h;
    m_vAlignment = v;
    refresh();
}

void Label::refresh() {
    m_texture = nullptr;
    m_textSize = {};
    // Text is drawn at the view's pixels per design unit (rounded to a quarter), so that it stays
    // sharp on large frames; sizes below are in those pixels.
    float scale = 1;
    if (View* view = Director::getInstance().getView())
        scale = std::max(1.0f, std::round(view->getScaleX() * 4.0f) / 4.0f);
    const int outline = static_cast<int>(std::lround(static_cast<float>(m_outline) * scale));
    TTF_Font* font = m_text.empty() ? nullptr
                                    : FontCache::getInstance().font(
                                          m_fontFile, static_cast<int>(std::lround(m_fontSize * scale)));
    if (font) {
        TTF_SetFontWrappedAlign(font, wrappedAlign(m_hAlignment));
        Uint32 wrap = static_cast<Uint32>(
            std::max(0.0f, m_dimensions.width * scale - 2.0f * static_cast<float>(outline)));
        SDL_Color fill{m_textColor.r, m_textColor.g, m_textColor.b, m_textColor.a};
        SurfacePtr text = renderText(font, m_text, fill, wrap);
        SurfacePtr picture;
        if (text && outline > 0) {
            TTF_SetFontOutline(font, outline);
            SDL_Color edge{m_outlineColor.r, m_outlineColor.g, m_outlineColor.b, m_outlineColor.a};
            picture = renderText(font, m_text, edge, wrap);
            TTF_SetFontOutline(font, 0);
            if (picture) {
                SDL_SetSurfaceBlendMode(text.get(), SDL_BLENDMODE_BLEND);
                SDL_Rect at{outline, outline, text->w, text->h};
                SDL_BlitSurface(text.get(), nullptr, picture.get(), &at);
            }
        } else {
            picture = std::move(text);
        }
        if (picture) {
            Image image;
            std::vector<unsigned char> rows(static_cast<size_t>(picture->w) *
                                            static_cast<size_t>(picture->h) * 4);
            for (int y = 0; y < picture->h; ++y) {
                std::memcpy(rows.data() + static_cast<size_t>(y) * static_cast<size_t>(picture->w) * 4,
                            static_cast<unsigned char*>(picture->pixels) +
                                static_cast<size_t>(y) * static_cast<size_t>(picture->pitch),
                            static_cast<size_t>(picture->w) * 4);
            }
            if (image.initWithRawData(rows.data(), rows.size(), picture->w, picture->h)) {
                m_texture = Texture::create(image);
                m_textSize = {static_cast<float>(picture->w) / scale, static_cast<float>(picture->h) / scale};
            }
        }
    }
    setContentSize({m_dimensions.width > 0 ? m_dimensions.width : m_textSize.width,
                    m_dimensions.height > 0 ? m_dimensions.height : m_textSize.height});
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!m_texture)
        return;
    const Size box = getContentSize();
    float x = 0;
    if (m_hAlignment == TextHAlignment::CENTER)
        x = (box.width - m_textSize.width) / 2;
    else if (m_hAlignment == TextHAlignment::RIGHT)
        x = box.width - m_textSize.width;
    float y = box.height - m_textSize.height;  // top
    if (m_vAlignment == TextVAlignment::CENTER)
        y = (box.height - m_textSize.height) / 2;
    else if (m_vAlignment == TextVAlignment::BOTTOM)
        y = 0;
    Color4B color(getDisplayedColor(), getDisplayedOpacity());
    const float x1 = x + m_textSize.width, y1 = y + m_textSize.height;
    const Vertex corners[4] = {
        {nodeToWorld.apply({x, y}), color, {0, 1}},
        {nodeToWorld.apply({x1, y}), color, {1, 1}},
        {nodeToWorld.apply({x, y1}), color, {0, 0}},
        {nodeToWorld.apply({x1, y1}), color, {1, 0}},
    };
    renderer.drawQuad(m_texture.get(), corners, BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

}  // namespace mv

#pragma once

#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace mv {

// A region of a texture shown as one picture: `rect` in texture pixels (origin top left) gives the
// picture's size as shown; a trimmed picture sits inside its `originalSize` box, its centre moved
// by `offset` (y up) from the box's centre. A rotated frame is stored turned a quarter clockwise in
// the texture (its region there is rect.height wide and rect.width high).
class SpriteFrame : public Ref {
public:
    // Null (logged) when the picture cannot be loaded.
    static SpriteFrame* create(std::string_view textureFile, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize);

    Texture* getTexture() const { return m_texture.get(); }
    const Rect& getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    const Vec2& getOffset() const { return m_offset; }
    const Size& getOriginalSize() const { return m_originalSize; }

private:
    SpriteFrame() = default;

    RefPtr<Texture> m_texture;
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    Size m_originalSize;
};

}  // namespace mv

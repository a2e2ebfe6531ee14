#pragma once

#include <string>
#include <string_view>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

namespace mv {

class Renderer;
class Scale9Sprite;
class Sprite;

// Where a widget's picture comes from: a picture file, or a frame of the sprite-frame cache.
enum class PictureType { File = 0, Frame = 1 };

// The picture a widget shows (an image, a button state, a loading bar), drawn stretched over a box
// or, with nine-slice on, cut by its cap insets so that corners keep their size. Not a node: the
// widget draws it inside its own draw, so it never shows among the widget's children.
class Picture {
public:
    Picture();
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // False (the sprite cache or texture cache has logged the name) when the picture is missing;
    // the picture is then empty. An empty name empties it without a log line.
    bool load(std::string_view name, PictureType type);
    void clear();
    bool isEmpty() const;
    const std::string& getName() const { return m_name; }
    PictureType getType() const { return m_type; }

    // Cap insets in picture pixels from the top-left corner; an empty rect means the middle third.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_scale9Enabled; }
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return m_capInsets; }

    void setFlipped(bool x, bool y);
    bool isFlippedX() const { return m_flipX; }
    bool isFlippedY() const { return m_flipY; }

    // The picture's own size; zero when empty.
    Size getOriginalSize() const;

    // Draws the picture over (0, 0, box) in node space.
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, const Size& box, Color3B color,
              uint8_t opacity) const;
    // Draws the part of the picture between `fromX` and `toX` (fractions of its width) over the same
    // part of the box; the loading bar's fill.
    void drawHorizontalPart(Renderer& renderer, const AffineTransform& nodeToWorld, const Size& box,
                            float fromX, float toX, Color3B color, uint8_t opacity) const;

    // The same picture, insets and flips.
    void copyFrom(const Picture& other);

private:
    void rebuildScale9();

    std::string m_name;
    PictureType m_type = PictureType::File;
    RefPtr<Sprite> m_sprite;
    RefPtr<Scale9Sprite> m_scale9;
    bool m_scale9Enabled = false;
    Rect m_capInsets;
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace mv

#pragma once

#include <string>
#include <string_view>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace mv {

// Text drawn from a character-map picture: cells of itemWidth × itemHeight pixels, left to right
// and top to bottom, the first cell showing `startChar`. Characters outside the map leave their
// cell empty. Content size: one cell a character by one cell high; anchor (0, 0). The node colour
// and opacity tint it.
class LabelAtlas : public Node {
public:
    // Null (logged) when the picture is missing or the cell size is not positive.
    static LabelAtlas* create(std::string_view text, std::string_view charMapFile, int itemWidth,
                              int itemHeight, int startChar);

    void setString(std::string_view text);
    const std::string& getString() const { return m_text; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    LabelAtlas() = default;

private:
    std::string m_text;
    RefPtr<Texture> m_texture;
    int m_itemWidth = 0;
    int m_itemHeight = 0;
    int m_startChar = 0;
};

}  // namespace mv

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace mv {

// An off-screen RGBA picture of W × H pixels that nodes are drawn into, shown by its own sprite.
// World units inside the picture are its pixels, origin bottom left.
//
//   rt->beginWithClear(0, 0, 0, 0);   // or begin() to draw over what it holds
//   rt->render(node);                 // any node tree, on stage or not, under its own transform
//   rt->end();
//
// The node itself has content size W × H and anchor (0.5, 0.5); its sprite (getSprite()) shows
// the picture over that box and may carry children of its own, drawn over the picture.
class RenderTexture : public Node {
public:
    using SaveCallback = std::function<void(RenderTexture*, const std::string& fullPath)>;

    // Null (logged) when the drawing device cannot make the picture.
    static RenderTexture* create(int width, int height);

    bool initWithWidthAndHeight(int width, int height);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    // Inside begin/end: replaces every pixel of the picture.
    void clear(float r, float g, float b, float a);
    // Draws `node` and its subtree; the node's parent is ignored, so its own transform places it
    // in the picture. Only between begin and end.
    void render(Node* node);
    void end();
    bool isDrawing() const { return m_drawing; }

    Sprite* getSprite() const { return m_sprite.get(); }
    Texture* getTexture() const { return m_texture.get(); }

    // The picture as it is now: straight alpha, rows top first. Empty when the device is gone.
    RefPtr<Image> newImage() const;

    // Writes the picture at the start of the next frame, as a PNG or as a JPEG (no alpha: laid
    // over black), then calls `callback` with the full path. A relative name is put in the
    // writable folder; missing folders are made. On failure the callback gets an empty path.
    // `isRGBA` false drops the alpha of a PNG too.
    void saveToFile(std::string_view fileName, Image::Format format, bool isRGBA = true,
                    SaveCallback callback = {});
    // The format follows the name (".jpg" or ".jpeg" is a JPEG).
    void saveToFile(std::string_view fileName, bool isRGBA = true, SaveCallback callback = {});

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    RenderTexture() = default;

private:
    RefPtr<Texture> m_texture;
    RefPtr<Sprite> m_sprite;
    bool m_drawing = false;
};

}  // namespace mv

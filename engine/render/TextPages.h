#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace mv {

class Image;

// Shared page textures for the pictures of texts, so that the labels of a frame draw from one
// texture and the renderer batches them like the pictures of a sheet.
//
// A page is kPageSize pixels square, made when a text finds no room and released when its last
// text goes. Texts sit on shelves (rows of one height class), each in a cell with a gutter of
// kGutter pixels all round that repeats the text's edge pixels, uploaded with the text. Sampling
// stays within half a pixel of a text's own rectangle, so it never reads a neighbour, and past the
// text's edge it reads what a texture of its own gives there (its edge pixel): a text looks the
// same as drawn from a texture of its own. (On whole pixels at its own size it samples pixel
// centres exactly: the page's size is a power of two.) A text too big for a page, or one without
// any transparency (which the renderer would draw unblended from a texture of its own), gets no
// region: the label then makes its own texture.
class TextPages {
public:
    static constexpr int kPageSize = 512;
    static constexpr int kGutter = 2;

    struct Page;

    // A text's place on a page; freed when destroyed (or reassigned).
    class Region {
    public:
        Region() = default;
        Region(Region&& other) noexcept;
        Region& operator=(Region&& other) noexcept;
        Region(const Region&) = delete;
        Region& operator=(const Region&) = delete;
        ~Region();

        explicit operator bool() const { return m_page != nullptr; }
        Texture* getTexture() const;
        // The text's rectangle in texture coordinates (0..1, origin top left of the page).
        Rect getTexCoords() const;
        // The text's rectangle in the page's pixels (origin top left), without its gutter.
        Rect getPixelRect() const;

    private:
        friend class TextPages;
        void release();

        Page* m_page = nullptr;
        int m_x = 0, m_y = 0;           // the cell's top left corner
        int m_width = 0, m_height = 0;  // the text's pixels
    };

    static TextPages& getInstance();

    // Places the picture on a page; an empty region when it does not go on one (see above) or when
    // pages are switched off.
    Region place(const Image& image);

    size_t getPageCount() const { return m_pages.size(); }
    // Tests and benchmarks compare labels with and without pages; on by default.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

private:
    TextPages() = default;
    void free(Page* page, int x, int y);

    std::vector<std::unique_ptr<Page>> m_pages;
    bool m_enabled = true;
};

}  // namespace mv

#include "engine/render/TextPages.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/render/Image.h"

namespace mv {

// A row of cells of one height class; cells as (x, width), sorted by x.
struct TextPageShelf {
    int y = 0;
    int height = 0;
    std::vector<std::pair<int, int>> cells;
};

struct TextPages::Page {
    RefPtr<Texture> texture;
    std::vector<TextPageShelf> shelves;  // sorted by y
    size_t cells = 0;
};

namespace {
bool hasTransparency(const Image& image) {
    const unsigned char* pixels = image.getData();
    for (size_t i = 3; i < image.getDataLen(); i += 4) {
        if (pixels[i] != 255)
            return true;
    }
    return false;
}

// The x of the first gap of `width` pixels along a shelf, or -1.
int gapIn(const TextPageShelf& shelf, int width) {
    int from = 0;
    for (const auto& [x, w] : shelf.cells) {
        if (x - from >= width)
            return from;
        from = x + w;
    }
    return TextPages::kPageSize - from >= width ? from : -1;
}

// Texts of one font size share a shelf; a shelf takes a text somewhat lower than itself too.
bool shelfFits(const TextPageShelf& shelf, int height) {
    return shelf.height >= height && shelf.height - height <= std::max(8, height / 4);
}

// Finds a cell of width × height on the page and books it; false when the page is full.
bool book(TextPages::Page& page, int width, int height, int& cellX, int& cellY) {
    for (TextPageShelf& shelf : page.shelves) {
        if (!shelfFits(shelf, height))
            continue;
        const int x = gapIn(shelf, width);
        if (x < 0)
            continue;
        shelf.cells.insert(std::upper_bound(shelf.cells.begin(), shelf.cells.end(), std::make_pair(x, width)),
                           {x, width});
        cellX = x;
        cellY = shelf.y;
        ++page.cells;
        return true;
    }
    // A new shelf in the first gap between the shelves that is high enough.
    int from = 0;
    auto at = page.shelves.begin();
    for (; at != page.shelves.end(); ++at) {
        if (at->y - from >= height)
            break;
        from = at->y + at->height;
    }
    if (at == page.shelves.end() && TextPages::kPageSize - from < height)
        return false;
    TextPageShelf shelf;
    shelf.y = from;
    shelf.height = height;
    shelf.cells.push_back({0, width});
    page.shelves.insert(at, std::move(shelf));
    cellX = 0;
    cellY = from;
    ++page.cells;
    return true;
}
}  // namespace

TextPages& TextPages::getInstance() {
    // Never destroyed: labels released during static destruction still give their regions back.
    static TextPages* pages = new TextPages();
    return *pages;
}

TextPages::Region TextPages::place(const Image& image) {
    Region region;
    const int cellWidth = image.getWidth() + 2 * kGutter;
    const int cellHeight = image.getHeight() + 2 * kGutter;
    if (!m_enabled || image.isEmpty() || cellWidth > kPageSize || cellHeight > kPageSize ||
        !hasTransparency(image))
        return region;
    const int shelfHeight = std::min(kPageSize, (cellHeight + 7) / 8 * 8);
    int x = 0, y = 0;
    Page* page = nullptr;
    for (const std::unique_ptr<Page>& candidate : m_pages) {
        // A page whose device closed draws nothing any more: new texts go elsewhere.
        if (candidate->texture->getDeviceTexture() && book(*candidate, cellWidth, shelfHeight, x, y)) {
            page = candidate.get();
            break;
        }
    }
    if (!page) {
        RefPtr<Texture> texture(Texture::createClear(kPageSize, kPageSize));
        if (!texture)
            return region;
        auto made = std::make_unique<Page>();
        made->texture = std::move(texture);
        if (!book(*made, cellWidth, shelfHeight, x, y))
            return region;
        page = made.get();
        m_pages.push_back(std::move(made));
    }
    // The cell goes up whole, its gutter repeating the text's edge pixels (as a texture of its own
    // repeats its edge when sampled past it), so a text looks the same wherever it is drawn and
    // nothing a text before it left in the cell shows.
    Image cell;
    cell.initWithColor(cellWidth, cellHeight, {0, 0, 0, 0});
    const size_t rowBytes = static_cast<size_t>(image.getWidth()) * 4;
    const size_t cellRowBytes = static_cast<size_t>(cellWidth) * 4;
    for (int row = 0; row < cellHeight; ++row) {
        const unsigned char* from =
            image.getData() +
            static_cast<size_t>(std::clamp(row - kGutter, 0, image.getHeight() - 1)) * rowBytes;
        unsigned char* to = cell.getMutableData() + static_cast<size_t>(row) * cellRowBytes;
        for (int column = 0; column < kGutter; ++column) {
            std::memcpy(to + static_cast<size_t>(column) * 4, from, 4);
            std::memcpy(to + cellRowBytes - static_cast<size_t>(column + 1) * 4, from + rowBytes - 4, 4);
        }
        std::memcpy(to + static_cast<size_t>(kGutter) * 4, from, rowBytes);
    }
    region.m_page = page;
    region.m_x = x;
    region.m_y = y;
    region.m_width = image.getWidth();
    region.m_height = image.getHeight();
    if (!page->texture->replaceRegion(x, y, cell))
        return {};  // gives the cell back
    return region;
}

void TextPages::free(Page* page, int x, int y) {
    auto shelf = std::find_if(page->shelves.begin(), page->shelves.end(),
                              [y](const TextPageShelf& s) { return s.y == y; });
    if (shelf == page->shelves.end())
        return;
    auto cell =
        std::find_if(shelf->cells.begin(), shelf->cells.end(), [x](const auto& c) { return c.first == x; });
    if (cell == shelf->cells.end())
        return;
    shelf->cells.erase(cell);
    if (shelf->cells.empty())
        page->shelves.erase(shelf);
    if (--page->cells == 0) {
        std::erase_if(m_pages, [page](const std::unique_ptr<Page>& p) { return p.get() == page; });
    }
}

TextPages::Region::Region(Region&& other) noexcept
    : m_page(std::exchange(other.m_page, nullptr)),
      m_x(other.m_x),
      m_y(other.m_y),
      m_width(other.m_width),
      m_height(other.m_height) {}

TextPages::Region& TextPages::Region::operator=(Region&& other) noexcept {
    if (this != &other) {
        release();
        m_page = std::exchange(other.m_page, nullptr);
        m_x = other.m_x;
        m_y = other.m_y;
        m_width = other.m_width;
        m_height = other.m_height;
    }
    return *this;
}

TextPages::Region::~Region() {
    release();
}

void TextPages::Region::release() {
    if (Page* page = std::exchange(m_page, nullptr))
        TextPages::getInstance().free(page, m_x, m_y);
}

Texture* TextPages::Region::getTexture() const {
    return m_page ? m_page->texture.get() : nullptr;
}

Rect TextPages::Region::getPixelRect() const {
    return {static_cast<float>(m_x + kGutter), static_cast<float>(m_y + kGutter), static_cast<float>(m_width),
            static_cast<float>(m_height)};
}

Rect TextPages::Region::getTexCoords() const {
    constexpr float kSize = kPageSize;
    const Rect pixels = getPixelRect();
    return {pixels.origin.x / kSize, pixels.origin.y / kSize, pixels.size.width / kSize,
            pixels.size.height / kSize};
}

}  // namespace mv

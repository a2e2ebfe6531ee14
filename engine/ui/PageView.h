#pragma once

#include <functional>

#include "engine/ui/ListView.h"

namespace mv {

enum class PageEventType { Turning = 0 };

// Pages side by side, one view wide each (page widgets are sized to the view), turned by a
// horizontal drag: let go, the view settles on the page nearest to what it shows, or on the next or
// previous one after a quick flick. Turning is reported when a settle ends on another page.
class PageView : public ListView {
public:
    using PageCallback = std::function<void(Ref* sender, PageEventType type)>;

    // How long the view takes to settle on a page, and the flick speed that turns one.
    static constexpr float kPageTurnSeconds = 0.3f;
    static constexpr float kFlickSpeed = 300.0f;

    static PageView* create();
    bool init() override;

    void setDirection(ScrollDirection direction) override;

    void addPage(Node* page);
    void insertPage(Node* page, size_t index);
    void removePage(Node* page);
    void removePageAtIndex(size_t index);
    void removeAllPages();
    const std::vector<Node*>& getPages() const { return getItems(); }

    size_t getCurrentPageIndex() const { return m_currentPage; }
    // At once, without an event.
    void setCurrentPageIndex(size_t index);
    // Settles on the page over kPageTurnSeconds; out of range pages are clamped.
    void scrollToPage(size_t index);

    // Replaces the previous callback; an empty function clears it.
    void addPageEventListener(PageCallback callback) { m_pageCallback = std::move(callback); }

protected:
    PageView() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;
    void onSizeChanged() override;
    void onItemsChanged() override;
    void onDragReleased(const Vec2& velocity) override;
    void onAutoScrollEnded() override;

private:
    void sizePages();
    size_t pageShown() const;
    size_t clampPage(long index) const;

    size_t m_currentPage = 0;
    PageCallback m_pageCallback;
};

}  // namespace mv

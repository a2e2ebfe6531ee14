/*
 * Turns a horizontal list into pages as wide as the view, with page n shown when the container's x
 * is -n times the width. A released drag picks a target page and starts an animated scroll to it.
 * m_currentPage changes when that scroll ends, and the callback runs then if the page differs.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/base/Factory.h"

namespace mv {

PageView* PageView::create() {
    return initAndAutorelease(new (std::nothrow) PageView());
}

bool PageView::init() {
    if (!ListView::init())
        return false;
    setDirection(ScrollDirection::Horizontal);
    setGravity(ListGravity::CenterVertical);
    setInertiaScrollEnabled(false);
    setScrollBarEnabled(false);
    return true;
}

void PageView::setDirection(ScrollDirection) {
    ListView::setDirection(ScrollDirection::Horizontal);
}

void PageView::addPage(Node* page) {
    pushBackCustomItem(page);
}

void PageView::insertPage(Node* page, size_t index) {
    insertCustomItem(page, index);
}

void PageView::removePage(Node* page) {
    const long index = getIndex(page);
    if (index >= 0)
        removeItem(static_cast<size_t>(index));
}

void PageView::removePageAtIndex(size_t index) {
    removeItem(index);
}

void PageView::removeAllPages() {
    removeAllItems();
}

void PageView::sizePages() {
    for (Node* page : getItems()) {
        if (auto* widget = dynamic_cast<Widget*>(page);
            widget && widget->getContentSize() != getContentSize())
            widget->setContentSize(getContentSize());
    }
}

void PageView::onItemsChanged() {
    sizePages();
    m_currentPage = clampPage(static_cast<long>(m_currentPage));
}

void PageView::onSizeChanged() {
    ListView::onSizeChanged();
    sizePages();
    doLayout();
    setCurrentPageIndex(m_currentPage);
}

size_t PageView::clampPage(long index) const {
    const long last = static_cast<long>(getItems().size()) - 1;
    // With no pages last is -1, and the inner max lifts it to 0, so the bounds stay in order and
    // the answer is 0.
    return static_cast<size_t>(std::clamp(index, 0L, std::max(last, 0L)));
}

size_t PageView::pageShown() const {
    const float width = getContentSize().width;
    if (width <= 0)
        return 0;
    // Rounds to the nearest page: at width 400 and x = -620 the quotient is 1.55, which gives page
    // 2.
    return clampPage(std::lround(-getInnerContainerPosition().x / width));
}

void PageView::setCurrentPageIndex(size_t index) {
    doLayout();
    // A running scroll is stopped first, or it would go on moving the container away from the page
    // set here.
    stopAutoScroll();
    m_currentPage = clampPage(static_cast<long>(index));
    setInnerContainerPosition(
        {-static_cast<float>(m_currentPage) * getContentSize().width, getInnerContainerPosition().y});
}

void PageView::scrollToPage(size_t index) {
    doLayout();
    const size_t page = clampPage(static_cast<long>(index));
    startAnimatedScroll({-static_cast<float>(page) * getContentSize().width, getInnerContainerPosition().y},
                        kPageTurnSeconds);
}

void PageView::onDragReleased(const Vec2& velocity) {
    long target = static_cast<long>(pageShown());
    // A flick counts from the page last settled on, not the one now nearest, so it turns one page
    // however far the drag went. Leftward speed is negative: -350 on page 1 leads to page 2.
    if (velocity.x <= -kFlickSpeed)
        target = static_cast<long>(m_currentPage) + 1;
    else if (velocity.x >= kFlickSpeed)
        target = static_cast<long>(m_currentPage) - 1;
    scrollToPage(clampPage(target));
}

void PageView::onAutoScrollEnded() {
    const size_t shown = pageShown();
    if (shown == m_currentPage)
        return;
    m_currentPage = shown;
    // The callback may release the view or replace the listener, so a reference and a copy of the
    // function are held while it runs.
    RefPtr<PageView> keep(this);
    if (PageCallback callback = m_pageCallback)
        callback(this, PageEventType::Turning);
}

Widget* PageView::createCloneInstance() const {
    return PageView::create();
}

void PageView::copySpecialProperties(const Widget& model) {
    ListView::copySpecialProperties(model);
    if (const auto* view = dynamic_cast<const PageView*>(&model))
        m_currentPage = view->m_currentPage;
}

}  // namespace mv

/*
 * Builds a scaled-down shelf from its own layout and fills it through RewardShelfDrawing. init()
 * loads the layout, fits the scale, finds the title and border and makes the first draw. Later
 * calls to updateRewardShow() ask for the saved places again and redraw on the same nodes.
 */
#include "GUI/Game/Forms/RewardShowRender.h"

#include <cstdio>
#include <new>

#include "GUI/Game/Forms/RewardShelfDrawing.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetLookup.h"

namespace {

constexpr const char* kOwner = "RewardShowRender";

}  // namespace

RewardShowRender* RewardShowRender::create() {
    return mv::initAndAutorelease(new (std::nothrow) RewardShowRender());
}

bool RewardShowRender::init() {
    if (!mv::Sprite::init())
        return false;
    m_root = mv::LayoutReader::createNode("ui/Node_RewardShow.csb");
    if (!m_root) {
        // Success is still reported, so the caller gets a node; updateRewardShow() then returns
        // early on the null root.
        mv::logWarn("RewardShowRender: no shelf layout; the miniature stays empty");
        return true;
    }
    addChild(m_root);
    auto* frame = mv::seekWidget<mv::Widget>(m_root, "Img_ConSize", kOwner);
    auto* base = mv::seekWidget<mv::Widget>(m_root, "Img_Base", kOwner);
    // One scale for both axes fits the base's width to the frame's: 300 over 1200 gives 0.25. The
    // width check prevents a division by zero.
    if (frame && base && base->getCustomSize().width > 0)
        setScale(frame->getCustomSize().width / base->getCustomSize().width);
    m_title = mv::seekWidget<mv::ImageView>(m_root, "Img_Title", kOwner);
    m_border = mv::seekWidget<mv::ImageView>(m_root, "Img_Box", kOwner);
    updateRewardShow();
    return true;
}

void RewardShowRender::onEnter() {
    mv::Sprite::onEnter();
}

void RewardShowRender::updateRewardShow() {
    if (!m_root)
        return;
    mv::Node* shelf = mv::seekWidget<mv::Widget>(m_root, "Panel_Reward", kOwner);
    // Layout names count from 1 but saved places from 0, so Panel_Item1 shows savedPlace(0).
    for (int k = 1; k <= RewardShelfDrawing::kPlaceCount; ++k) {
        char name[24];
        std::snprintf(name, sizeof name, "Panel_Item%d", k);
        mv::Node* place = mv::seekWidget<mv::Widget>(shelf, name, kOwner);
        RewardShelfDrawing::fillPlace(place, RewardShelfDrawing::savedPlace(k - 1));
    }
    RewardShelfDrawing::showBorder(m_border);
    RewardShelfDrawing::showTitle(m_title);
}

/*
 * Puts the loading layout on a form, scales its parts to the window and adds the loading skeleton
 * over the board.
 */
#include "GUI/LoadingScreenLayout.h"

#include "Common/DesignSize.h"
#include "Common/GTools.h"
#include "GUI/Form.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Widget.h"

namespace {

void scalePosition(mv::Node* node) {
    if (node)
        node->setPosition({node->getPositionX() * GAME_SCALE_X, node->getPositionY() * GAME_SCALE_Y});
}

}  // namespace

// Returns the board, or null without a layout or a board; in the second case the layout is already
// on the form.
mv::Node* LoadingScreenLayout::build(Form& form) {
    mv::Node* root = form.loadLayout("ui/UI_Loading.csb");
    if (!root)
        return nullptr;
    form.addChild(root, 1);
    mv::Node* background = root->getChildByName("Img_Bg");
    GTools::layoutScale(background);
    scalePosition(background);
    auto* board = root->getChildByName<mv::Widget>("Img_Bg_Loading");
    if (!board)
        return nullptr;
    // With cascading off, opacity 0 hides only the board's own picture; the skeleton added to it
    // stays visible.
    board->setCascadeOpacityEnabled(false);
    board->setOpacity(0);
    scalePosition(board);
    if (mv::SkeletonAnimation* skeleton = mv::SkeletonAnimation::createWithFiles(
            "skeleton/loading/loading.json", "skeleton/loading/loading.atlas")) {
        skeleton->setAnimation(0, "animation", false);
        const mv::Size& size = board->getCustomSize();
        // Centred, 150 above the board's top: a size of 400 by 200 gives (200, 350).
        skeleton->setPosition({size.width / 2, size.height + 150});
        board->addChild(skeleton, 2);
    }
    return board;
}

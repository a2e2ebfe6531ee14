// The pieces of the decorating screen: adding one, following the finger, the fall off the
// product, the tab marks of the kinds on it and storing them in the order.
#include "Common/GTools.h"
#include "Entity/ItemData.h"
#include "Entity/Player.h"
#include "GUI/Control/DecoRender.h"
#include "GUI/Control/DecorationNode.h"
#include "GUI/Game/Forms/DecorateForm.h"
#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "engine/render/Sprite.h"

namespace {

constexpr int kPieceZOrder = 1;
constexpr float kFallJumpHeight = 20.0f;

}  // namespace

void DecorateForm::addPiece(int category, int itemID) {
    DecorationNode* piece = DecorationNode::create();
    if (!piece)
        return;
    piece->setItemID(itemID, category);
    piece->setPosition(m_centre);
    m_render->getSprite()->addChild(piece, kPieceZOrder);
    piece->addTouchEventListener([this](mv::Ref* sender, mv::TouchEventType type) {
        onTouchDecorationItem(static_cast<DecorationNode*>(sender), static_cast<int>(type));
    });
    m_placed.emplace_back(category, itemID, piece);
    checkContainTypeItem(piece);
}

void DecorateForm::onTouchDecorationItem(DecorationNode* piece, int event) {
    mv::Touch* touch = piece ? piece->getTouch() : nullptr;
    if (!touch || !piece->getParent())
        return;
    piece->setPosition(piece->getParent()->convertToNodeSpace(touch->getLocation()));
    if (static_cast<mv::TouchEventType>(event) != mv::TouchEventType::Ended)
        return;
    if (!checkCollisionTrash(piece))
        dropPiece(piece);
}

bool DecorateForm::checkCollisionTrash(const mv::Node* piece) const {
    if (!m_collision)
        return false;
    return GTools::toWorldRect(m_collision).containsPoint(GTools::toWorldPoint(piece));
}

void DecorateForm::dropPiece(DecorationNode* piece) {
    for (auto entry = m_placed.begin(); entry != m_placed.end(); ++entry) {
        if (entry->getPiece() == piece) {
            m_placed.erase(entry);
            break;
        }
    }
    if (m_currentTab != kCreamTab)
        checkContainTypeItem(piece);
    // It no longer answers the finger while it falls.
    piece->addTouchEventListener({});
    mv::Vec2 below = GTools::toWorldPoint(piece);
    below.y -= kFallDistance;
    below = piece->getParent()->convertToNodeSpace(below);
    piece->runAction(
        mv::Sequence::create(mv::Spawn::create(mv::JumpTo::create(kFallSeconds, below, kFallJumpHeight, 1),
                                               mv::ScaleTo::create(kFallSeconds, 0.0f)),
                             mv::RemoveSelf::create()));
}

void DecorateForm::checkContainTypeItem(const DecorationNode* piece) {
    const int category = piece->getType();
    if (category < 1)
        return;
    bool found = false;
    for (const DecorationData& entry : m_placed)
        found = found || entry.getItemType() == category;
    if (mv::Widget* mark = getTabMark(category))
        mark->setVisible(found);
}

void DecorateForm::addItemsDataToDc() {
    Player* player = Player::getInstance();
    std::vector<ItemData*> list = player->getItemDatas();
    for (const DecorationData& entry : m_placed) {
        DecorationNode* piece = entry.getPiece();
        // Into the product picture's own space, where the later screens draw the piece again.
        mv::Vec2 position = m_render->getSprite()->convertToNodeSpace(GTools::toWorldPoint(piece));
        auto* data = new ItemData(entry.getItemType(), entry.getItemID(), position);
        data->setAniScale(piece->getScale());
        data->setAniAngel(piece->getRotation());
        list.push_back(data);
    }
    // Also with nothing placed, so that the order shows it holds no pieces.
    player->setItemDatas(list);
}

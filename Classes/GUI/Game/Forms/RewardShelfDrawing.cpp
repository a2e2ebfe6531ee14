/*
 * Reads and writes the saved shelf arrangement and turns prize ids into pictures. Places hold an
 * id in one saved value each, while the title and border have their own values with a lowest id as
 * fallback. The prize record's type decides how an id may be drawn: types 1 and 2 as objects in a
 * place, 3 as the title, 4 as the border. The class keeps no state of its own, so callers pass in
 * the nodes to draw on.
 */
#include "GUI/Game/Forms/RewardShelfDrawing.h"

#include <string>

#include "Json/ItemList.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/timeline/Timeline.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

namespace {

constexpr int kFirstTitle = 6;
constexpr int kFirstBorder = 1;
constexpr int kTitleType = 3;
constexpr int kBorderType = 4;

// A null record counts as no shelf object, so callers may pass a lookup's result directly.
bool isShelfObject(const Rewards* record) {
    return record && (record->getRewardType() == 1 || record->getRewardType() == 2);
}

}  // namespace

const std::array<SAVE_ID, RewardShelfDrawing::kPlaceCount>& RewardShelfDrawing::placeKeys() {
    static constexpr std::array<SAVE_ID, kPlaceCount> kKeys{
        SAVE_ID_INT_REWARDSHOW_POS1, SAVE_ID_INT_REWARDSHOW_POS2, SAVE_ID_INT_REWARDSHOW_POS3,
        SAVE_ID_INT_REWARDSHOW_POS4, SAVE_ID_INT_REWARDSHOW_POS5, SAVE_ID_INT_REWARDSHOW_POS6,
        SAVE_ID_INT_REWARDSHOW_POS7, SAVE_ID_INT_REWARDSHOW_POS8, SAVE_ID_INT_REWARDSHOW_POS9};
    return kKeys;
}

// An index outside 0 to 8 reads as 0, the same as an empty place.
int RewardShelfDrawing::savedPlace(int index) {
    if (index < 0 || index >= kPlaceCount)
        return 0;
    return SaveManage::instance()->getIntSave(placeKeys()[index], 0);
}

// An index outside 0 to 8 is ignored.
void RewardShelfDrawing::savePlace(int index, int rewardId) {
    if (index >= 0 && index < kPlaceCount)
        SaveManage::instance()->setIntSave(placeKeys()[index], rewardId);
}

int RewardShelfDrawing::savedTitle() {
    const int id = SaveManage::instance()->getIntSave(SAVE_ID_INT_REWARDSHOW_TITLE, 0);
    // Anything below the first title id becomes that id: a never-saved 0 gives 6, while 7 stays 7.
    return id < kFirstTitle ? kFirstTitle : id;
}

int RewardShelfDrawing::savedBorder() {
    const int id = SaveManage::instance()->getIntSave(SAVE_ID_INT_REWARDSHOW_BORDER, 0);
    return id < kFirstBorder ? kFirstBorder : id;
}

void RewardShelfDrawing::fillPlace(mv::Node* place, int rewardId) {
    if (!place)
        return;
    // Old content goes first, so an id of 0, an unknown prize or one of the wrong type still
    // clears the place.
    place->removeAllChildren();
    if (rewardId <= 0)
        return;
    const Rewards* record = ItemList::getInstance()->getRewardsByID(rewardId);
    if (!isShelfObject(record)) {
        if (!record)
            mv::logWarn("RewardShelfDrawing: no prize record %d; the place stays empty", rewardId);
        return;
    }
    const std::string file = "ui/" + record->getAniFileName();
    mv::Node* object = mv::LayoutReader::createNode(file);
    if (!object)
        return;
    const mv::Size& size = place->getContentSize();
    object->setPosition({size.width / 2, size.height / 2});
    place->addChild(object);
    if (mv::Timeline* timeline = mv::LayoutReader::createTimeline(file)) {
        // The timeline runs on the place, not on the object, so whoever stops the place's actions
        // stops the animation too.
        place->runAction(timeline);
        timeline->play("touch", false);
    }
}

bool RewardShelfDrawing::showPictureOf(mv::ImageView* image, int rewardId, int wantedType) {
    if (!image)
        return false;
    const Rewards* record = ItemList::getInstance()->getRewardsByID(rewardId);
    // The type check keeps, say, a border id from being drawn as the title; the image is then left
    // as it was.
    if (!record || record->getRewardType() != wantedType)
        return false;
    // The picture keeps the layout's size whatever its own is.
    image->ignoreContentAdaptWithSize(false);
    image->loadTexture(record->getAniFileName());
    return true;
}

void RewardShelfDrawing::showTitle(mv::ImageView* title) {
    showPictureOf(title, savedTitle(), kTitleType);
}

void RewardShelfDrawing::showBorder(mv::ImageView* border) {
    showPictureOf(border, savedBorder(), kBorderType);
}

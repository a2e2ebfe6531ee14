/*
 * Turns a type and id into one flat record, so the coin popup need not know the ten tables behind
 * it. find picks the table, reads the price, pictures and lock key under that table's own accessor
 * names, and passes them to make, directly or through decoration. The result is a value built anew
 * on each call, and nothing is cached.
 */
#include "GUI/Game/Forms/UnlockableItem.h"

#include "GUI/GameNotifications.h"
#include "Json/Avatar.h"
#include "Json/Candy.h"
#include "Json/Chocolate.h"
#include "Json/Cream.h"
#include "Json/DonutModel.h"
#include "Json/Face.h"
#include "Json/Icing.h"
#include "Json/Images.h"
#include "Json/ItemList.h"
#include "Json/NutFruit.h"
#include "Json/Rewards.h"
#include "Json/Stirer.h"

namespace {

// Gives 0 for an index past the end, so a record with a short icon list is still found and no
// out-of-range element is read.
int iconAt(const std::vector<int>& icons, size_t index) {
    return index < icons.size() ? icons[index] : 0;
}

// The one place that sets found, so a result that did not come through here reads as missing.
UnlockableItem make(int price, const std::string& popup, float scale, const std::string& obtained,
                    const std::string& key, const char* notification) {
    UnlockableItem item;
    item.found = true;
    item.price = price;
    item.popupPicture = popup;
    item.popupScale = scale;
    item.obtainedPicture = obtained;
    item.lockKey = key;
    item.notification = notification;
    return item;
}

// Serves any table whose records have getIcon, getClearCost and getKey; the record types need no
// common base. A null piece gives an empty result, so callers can pass a lookup straight in.
template <typename Piece>
UnlockableItem decoration(const Piece* piece, float scale) {
    if (!piece)
        return {};
    const std::string icon = ItemList::getInstance()->getImagePath(piece->getIcon());
    return make(piece->getClearCost(), icon, scale, icon, piece->getKey(), notify::kUnlockDecorate);
}

}  // namespace

UnlockableItem UnlockableItem::find(int type, int id) {
    const ItemList* list = ItemList::getInstance();
    switch (type) {
        case kAvatar:
            // Outfit pieces store a picture path, not an image id, so no image lookup is needed.
            // The negative scale keeps the layout's own.
            if (const Avatar* avatar = list->getAvatarByID(id))
                return make(avatar->getPrice(), avatar->getUiIcon(), -1.0f, avatar->getUiIcon(),
                            avatar->getItemKey(), notify::kUnlockItem);
            break;
        case kRewards:
            if (const Rewards* reward = list->getRewardsByID(id)) {
                const std::string icon = ItemList::getInstance()->getImagePath(reward->getIcon1());
                return make(reward->getClearCost(), icon, 1.2f, icon, reward->getKey(),
                            notify::kUnlockReward);
            }
            break;
        case kDonutModel:
            if (const DonutModel* model = list->getDonutModelByID(id)) {
                const std::string icon = ItemList::getInstance()->getImagePath(iconAt(model->getIcons(), 0));
                return make(model->getClearCost(), icon, 0.4f, icon, model->getKey(), notify::kUnlockModel);
            }
            break;
        case kIcing:
            // The popup and the overlay differ here: with icons {12, 13} the popup shows image 13
            // and the overlay image 12. With a single icon the popup's image id falls back to 0.
            if (const Icing* icing = list->getIcingByID(id))
                return make(icing->getClearCost(),
                            ItemList::getInstance()->getImagePath(iconAt(icing->getIcons(), 1)), 0.4f,
                            ItemList::getInstance()->getImagePath(iconAt(icing->getIcons(), 0)),
                            icing->getKey(), notify::kUnlockFruit);
            break;
        case kStirer:
            if (const Stirer* stirer = list->getStirerByID(id)) {
                const std::string icon = ItemList::getInstance()->getImagePath(stirer->getTouchPic());
                return make(stirer->getClearCost(), icon, 0.8f, icon, stirer->getKey(),
                            notify::kUnlockStirer);
            }
            break;
        case kCream:
            // Written out although cream has the same fields as the decorations; it also posts
            // their notification, so one listener serves both.
            if (const Cream* cream = list->getCreamByID(id)) {
                const std::string icon = ItemList::getInstance()->getImagePath(cream->getIcon());
                return make(cream->getClearCost(), icon, 0.6f, icon, cream->getKey(),
                            notify::kUnlockDecorate);
            }
            break;
        case kChocolate:
            return decoration(list->getChocolateByID(id), 0.8f);
        case kCandy:
            return decoration(list->getCandyByID(id), 1.0f);
        case kNutFruit:
            return decoration(list->getNutFruitByID(id), 1.0f);
        case kFace:
            return decoration(list->getFaceByID(id), 1.0f);
        default:
            break;
    }
    // Unknown types and ids without a record both end here, with found false.
    return {};
}

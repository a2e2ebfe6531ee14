/*
 * Turns a tab index into its item table, popup type and icon height, and an image id into a file
 * path. It keeps no state: itemsOf reads the ItemList singleton on every call and hands back a
 * fresh vector, so callers may change their copy freely.
 */
#include "GUI/Game/Forms/DecorateTabs.h"

#include "GUI/Game/Forms/UnlockableItem.h"
#include "Json/Candy.h"
#include "Json/Chocolate.h"
#include "Json/Cream.h"
#include "Json/Face.h"
#include "Json/Images.h"
#include "Json/ItemList.h"
#include "Json/NutFruit.h"

namespace DecorateTabs {
namespace {

// A template because the record classes need only share these four getters. The order of the
// records is kept, so a position in the result is also the position in the table.
template <typename Record>
std::vector<Item> itemsFrom(const std::vector<const Record*>& records) {
    std::vector<Item> items;
    items.reserve(records.size());
    for (const Record* record : records)
        items.push_back({record->getID(), record->getKey(), record->getIcon(), record->getIsLock()});
    return items;
}

}  // namespace

std::vector<Item> itemsOf(int tab) {
    const ItemList* list = ItemList::getInstance();
    switch (tab) {
        case 0:
            return itemsFrom(list->getCream());
        case 1:
            return itemsFrom(list->getChocolate());
        case 2:
            return itemsFrom(list->getCandy());
        case 3:
            return itemsFrom(list->getNutFruit());
        case 4:
            return itemsFrom(list->getFace());
        default:
            return {};
    }
}

int unlockTypeOf(int tab) {
    // With kCream at 6, tab 3 gives 9.
    return tab >= 0 && tab <= 4 ? UnlockableItem::kCream + tab : 0;
}

float iconHeightFactorOf(int tab) {
    switch (tab) {
        case 0:
            return 0.6f;
        case 4:
            return 0.5f;
        default:
            return 0.7f;
    }
}

std::string picturePath(int imageID) {
    const Images* image = ItemList::getInstance()->getImagesByID(imageID);
    return image ? image->getPath() : std::string();
}

}  // namespace DecorateTabs

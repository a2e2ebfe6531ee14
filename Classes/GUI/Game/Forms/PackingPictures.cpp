/*
 * Resolves a record's picture in two steps, from the entry to a picture id and from the id to a
 * file through ItemList, and puts it on a widget. The chosen records are looked up from Player's
 * ids at each call, so they follow the order in progress.
 */
#include "GUI/Game/Forms/PackingPictures.h"

#include "Entity/Player.h"
#include "Json/Garland.h"
#include "Json/Images.h"
#include "Json/ItemList.h"
#include "Json/PackBox.h"
#include "engine/ui/ImageView.h"

std::string PackingPictures::path(const PackingChoice& record, size_t index) {
    const auto& icons = record.getIcons();
    if (index >= icons.size())
        return {};
    const Images* image = ItemList::getInstance()->getImagesByID(icons[index]);
    return image ? image->getPath() : std::string();
}

bool PackingPictures::show(mv::Node* image, const PackingChoice* record, size_t index) {
    // The cast also turns a node that is not an image view into null, which ends in false.
    auto* view = dynamic_cast<mv::ImageView*>(image);
    if (!view || !record)
        return false;
    const std::string picture = path(*record, index);
    if (picture.empty())
        return false;
    view->ignoreContentAdaptWithSize(true);
    view->loadTexture(picture);
    return true;
}

const PackBox* PackingPictures::chosenBox() {
    return ItemList::getInstance()->getPackBoxByID(Player::getInstance()->getBoxID());
}

const Garland* PackingPictures::chosenRibbonPictures() {
    return ItemList::getInstance()->getGarlandByID(Player::getInstance()->getRibbonID());
}

const Garland* PackingPictures::chosenGarland() {
    return ItemList::getInstance()->getGarlandByID(Player::getInstance()->getGarlandID());
}

/*
 * Finds a picture in two lookups: the type picks the table that turns the item id into a record,
 * and the record's icon id then picks the image path.
 */
#include "GUI/Control/DecorationPicture.h"

#include "Json/Candy.h"
#include "Json/Chocolate.h"
#include "Json/Face.h"
#include "Json/Images.h"
#include "Json/ItemList.h"
#include "Json/NutFruit.h"

namespace DecorationPicture {

std::string pathOf(int type, int itemID) {
    const ItemList* items = ItemList::getInstance();
    // The records of all four tables are handled through this shared base, so one icon lookup
    // below serves every type.
    const DecorationPiece* piece = nullptr;
    switch (type) {
        case 1:
            piece = items->getChocolateByID(itemID);
            break;
        case 2:
            piece = items->getCandyByID(itemID);
            break;
        case 3:
            piece = items->getNutFruitByID(itemID);
            break;
        case 4:
            piece = items->getFaceByID(itemID);
            break;
        default:
            break;
    }
    if (!piece)
        return {};
    const Images* image = items->getImagesByID(piece->getIcon());
    return image ? image->getPath() : std::string();
}

}  // namespace DecorationPicture

#pragma once

#include <cstddef>
#include <string>

class Garland;
class PackBox;
class PackingChoice;
namespace mv {
class Node;
}

// The pictures of the packing steps. A box, ribbon or garland record lists picture ids in its
// "Icon" list (0 is always its list picture); the screens put single entries of it on the
// layout's part images. The ribbon drawn on a box is held by the garland table: entry 4 of the
// garland at the ribbon's place (see Ribbon).
struct PackingPictures {
    // Entries of a box record.
    enum BoxIcon : size_t {
        kBoxBody = 1,
        kBoxLid = 2,
        kBoxLeftFolded = 3,
        kBoxRightFolded = 4,
        kBoxLeftOpen = 5,
        kBoxRightOpen = 6,
    };
    // Entries of a garland record.
    enum GarlandIcon : size_t {
        kGarlandLoose = 1,
        kGarlandEnd = 2,
        kGarlandTied = 3,
        kGarlandRibbon = 4,
    };

    // The picture file of entry `index` of the record; empty when the record has no such entry
    // or the picture table no such id.
    static std::string path(const PackingChoice& record, size_t index);
    // Puts that picture on an image widget at the picture's own size; a null image or record, or
    // a missing entry, leaves the image as it is. True when a picture was put.
    static bool show(mv::Node* image, const PackingChoice* record, size_t index);

    // The records of the order in progress (Player's BoxID, RibbonID, GarlandID): the box, the
    // garland record holding the ribbon's pictures, and the garland. Null when the id names none.
    static const PackBox* chosenBox();
    static const Garland* chosenRibbonPictures();
    static const Garland* chosenGarland();
};

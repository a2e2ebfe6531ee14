#pragma once

#include <array>

#include "Common/SaveManage.h"

namespace mv {
class ImageView;
class Node;
}  // namespace mv

// What the prize shelf and its hall miniature draw alike from the saved arrangement: the object of
// a place (its layout with the "touch" animation played once), the title and the border. Both
// read the same saved values; only the shelf screen writes them.
class RewardShelfDrawing {
public:
    static constexpr int kPlaceCount = 9;
    // The saved value of each place, in place order.
    static const std::array<SAVE_ID, kPlaceCount>& placeKeys();

    // The saved id of place `index` (0 to 8); 0 or less means empty.
    static int savedPlace(int index);
    static void savePlace(int index, int rewardId);
    // The saved title and border, with their fallbacks for values never saved.
    static int savedTitle();
    static int savedBorder();

    // Empties the place and, when `rewardId` names a shelf object, builds its layout at the
    // place's centre and plays its "touch" animation once. A record that names no object, or a
    // layout that is missing, leaves the place empty.
    static void fillPlace(mv::Node* place, int rewardId);
    // The title or border picture of the saved value; a record of the wrong kind leaves the
    // layout's picture.
    static void showTitle(mv::ImageView* title);
    static void showBorder(mv::ImageView* border);
    // The picture of `rewardId` when it is a title (type 3) or a border (type 4) as asked.
    static bool showPictureOf(mv::ImageView* image, int rewardId, int wantedType);
};

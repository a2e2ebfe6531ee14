#pragma once

#include <string>

// What the coin unlock popup needs of one lockable record: the table is named by the unlock type
// (1 an outfit piece, 2 a prize, 3 a product model, 4 an icing, 5 a stirring tool, 6 a cream,
// 7 a chocolate, 8 a candy, 9 a nut or fruit, 10 a face), the record by its id.
struct UnlockableItem {
    enum Type : int {
        kAvatar = 1,
        kRewards = 2,
        kDonutModel = 3,
        kIcing = 4,
        kStirer = 5,
        kCream = 6,
        kChocolate = 7,
        kCandy = 8,
        kNutFruit = 9,
        kFace = 10,
    };

    // The record of that type and id; `found` is false (and the rest empty) for a missing record
    // or a type outside 1 to 10.
    static UnlockableItem find(int type, int id);

    bool found = false;
    int price = 0;
    // The picture shown on the popup and its scale there (below 0: the layout's own scale).
    std::string popupPicture;
    float popupScale = -1.0f;
    // The picture of the item-obtained overlay after the spend.
    std::string obtainedPicture;
    // The lock key lifted, and the notification posted after "ENotify_RefreshCoin".
    std::string lockKey;
    const char* notification = nullptr;
};

#pragma once

#include <string>
#include <vector>

// What the decorating screen needs of its five tabs: tab 0 lists the creams ("config/Cream.json"),
// tabs 1 to 4 the chocolates, candies, nuts and fruit and faces, whose index is also the ItemData
// kind of the pieces they add.
namespace DecorateTabs {

// One item of a tab's table, in file order.
struct Item {
    int id = 0;
    std::string key;
    int icon = 0;  // an Images id
    int isLock = 0;
};

// The items of the tab's table; empty for a tab outside 0 to 4.
std::vector<Item> itemsOf(int tab);
// The coin unlock popup's type for the tab's items (6 cream to 10 face); 0 outside.
int unlockTypeOf(int tab);
// How high an item's icon stands in its cell, as a share of the cell's bottom picture.
float iconHeightFactorOf(int tab);
// The picture file of an Images id; "" when there is none.
std::string picturePath(int imageID);

}  // namespace DecorateTabs

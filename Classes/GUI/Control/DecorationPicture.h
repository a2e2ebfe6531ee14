#pragma once

#include <string>

// The picture file of a decoration record: kind 1 a chocolate, 2 a candy, 3 a nut or fruit,
// 4 a face, its "Icon" looked up in "config/Images.json". "" for another kind, a record the table
// lacks or an image id without a path.
namespace DecorationPicture {

std::string pathOf(int type, int itemID);

}  // namespace DecorationPicture

#pragma once

// The kinds of item widget ItemFactory builds. 2, 3 and 4 name no kind.
enum EGameItemType : int {
    EGameItemType_Item = 0,
    EGameItemType_Water = 1,
    EGameItemType_Sugar = 5,
    EGameItemType_Milk = 6,
    EGameItemType_Essence = 7,
    EGameItemType_Pattern = 8,
};

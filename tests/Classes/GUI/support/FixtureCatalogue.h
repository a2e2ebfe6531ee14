#pragma once

#include <string>

class ItemList;

// For one test: the game's catalogue (ItemList) with one table read from a fixture text instead
// of its file, every other table as the game ships it. The game's catalogue is put back when the
// fixture goes.
class FixtureCatalogue {
public:
    // table: the asset name of the table, such as "config/Avatar.json".
    FixtureCatalogue(const std::string& table, std::string text);
    ~FixtureCatalogue();
    FixtureCatalogue(const FixtureCatalogue&) = delete;
    FixtureCatalogue& operator=(const FixtureCatalogue&) = delete;

private:
    ItemList* m_fixture = nullptr;
    ItemList* m_previous = nullptr;
};

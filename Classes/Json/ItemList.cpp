/*
 * Builds the game's catalogue of configuration records and answers lookups in it. The constructor
 * loads one RecordTable per configuration table, and the accessors then only read those tables, by
 * id, by key or as whole lists. getInstance() creates the shared catalogue on demand and
 * replaceInstance() swaps it, both through one pointer in this file. Record pointers belong to the
 * catalogue they came from, so they must not be mixed up with those of a replacement.
 */
#include "Json/ItemList.h"

#include <algorithm>

#include "Json/ConfigDataCenter.h"

namespace {

// Null until the first getInstance() call, and again after replaceInstance(nullptr).
ItemList* s_instance = nullptr;

}  // namespace

ItemList* ItemList::getInstance() {
    // The pointer is set only after the constructor returns, so nothing that runs during loading
    // may call getInstance(): it would still find null and start building another catalogue.
    if (!s_instance)
        s_instance = new ItemList();
    return s_instance;
}

// Only swaps the pointer; neither catalogue is deleted here. With A in place, replaceInstance(B)
// returns A, and a later replaceInstance(A) returns B. The result is null when no catalogue was in
// place.
ItemList* ItemList::replaceInstance(ItemList* items) {
    ItemList* previous = s_instance;
    s_instance = items;
    return previous;
}

// Loads every table up front, so a lookup never has to load one. The text beside each table is its
// label. A new table needs a member, a load line here and its accessors.
ItemList::ItemList() {
    const ConfigDataCenter* config = ConfigDataCenter::instance();
    m_avatar.load(config->avatar(), "Avatar");
    m_candy.load(config->candy(), "Candy");
    m_card.load(config->card(), "Card");
    m_chocolate.load(config->chocolate(), "Chocolate");
    m_cream.load(config->cream(), "Cream");
    m_decorate.load(config->decorate(), "Decorate");
    m_dailyTask.load(config->dailyTask(), "DailyTask");
    m_donutModel.load(config->donutModel(), "DonutModel");
    m_face.load(config->face(), "Face");
    m_garland.load(config->garland(), "Garland");
    m_icing.load(config->icing(), "Icing");
    m_images.load(config->images(), "Images");
    m_item.load(config->item(), "Item");
    m_module.load(config->module(), "Module");
    m_nutFruit.load(config->nutFruit(), "NutFruit");
    m_packBox.load(config->packBox(), "PackBox");
    m_rewards.load(config->rewards(), "Rewards");
    m_ribbon.load(config->ribbon(), "Ribbon");
    m_stirer.load(config->stirer(), "Stirer");
    m_toy.load(config->toys(), "Toy");
}

// The tables go with the catalogue, so record pointers taken from it must be dropped before it is
// deleted.
ItemList::~ItemList() = default;

const Avatar* ItemList::getAvatarByID(int id) const {
    return m_avatar.findFirst([id](const Avatar& avatar) { return avatar.getID() == id; });
}

// Collects the matching parts first and sorts afterwards, on a local list, so the table keeps its
// own order. An unknown class gives an empty list.
std::vector<const Avatar*> ItemList::getAvatarClass(int classId) const {
    std::vector<const Avatar*> parts;
    for (const Avatar* avatar : m_avatar.records()) {
        if (avatar->getClassID() == classId)
            parts.push_back(avatar);
    }
    // The sort is stable: parts with equal indices stay in table order. Indices 2, 1, 2 come out
    // as 1, then the first 2, then the second 2.
    std::stable_sort(parts.begin(), parts.end(),
                     [](const Avatar* a, const Avatar* b) { return a->getIndex() < b->getIndex(); });
    return parts;
}

// Returned by value, so a caller may sort or filter the list without touching the table.
std::vector<const Candy*> ItemList::getCandy() const {
    return m_candy.records();
}

// Should two candies share id 7, this returns the earlier one; the later one is reachable only
// through getCandy().
const Candy* ItemList::getCandyByID(int id) const {
    return m_candy.findFirst([id](const Candy& candy) { return candy.getID() == id; });
}

std::vector<const Card*> ItemList::getCard() const {
    return m_card.records();
}

const Card* ItemList::getCardByID(int id) const {
    return m_card.findFirst([id](const Card& card) { return card.getID() == id; });
}

std::vector<const Chocolate*> ItemList::getChocolate() const {
    return m_chocolate.records();
}

const Chocolate* ItemList::getChocolateByID(int id) const {
    return m_chocolate.findFirst([id](const Chocolate& chocolate) { return chocolate.getID() == id; });
}

std::vector<const Cream*> ItemList::getCream() const {
    return m_cream.records();
}

const Cream* ItemList::getCreamByID(int id) const {
    return m_cream.findFirst([id](const Cream& cream) { return cream.getID() == id; });
}

std::vector<const DailyTask*> ItemList::getDailyTask() const {
    return m_dailyTask.records();
}

const DailyTask* ItemList::getDailyTaskByID(int id) const {
    return m_dailyTask.findFirst([id](const DailyTask& dailyTask) { return dailyTask.getID() == id; });
}

std::vector<const Decorate*> ItemList::getDecorate() const {
    return m_decorate.records();
}

const Decorate* ItemList::getDecorateByID(int id) const {
    return m_decorate.findFirst([id](const Decorate& decorate) { return decorate.getID() == id; });
}

std::vector<const DonutModel*> ItemList::getDonutModel() const {
    return m_donutModel.records();
}

const DonutModel* ItemList::getDonutModelByID(int id) const {
    return m_donutModel.findFirst([id](const DonutModel& donutModel) { return donutModel.getID() == id; });
}

std::vector<const Face*> ItemList::getFace() const {
    return m_face.records();
}

const Face* ItemList::getFaceByID(int id) const {
    return m_face.findFirst([id](const Face& face) { return face.getID() == id; });
}

std::vector<const Garland*> ItemList::getGarland() const {
    return m_garland.records();
}

const Garland* ItemList::getGarlandByID(int id) const {
    return m_garland.findFirst([id](const Garland& garland) { return garland.getID() == id; });
}

// Keys are compared exactly, including upper and lower case. The lambda refers to the caller's
// string instead of copying it.
const Garland* ItemList::getGarlandByKey(const std::string& key) const {
    return m_garland.findFirst([&key](const Garland& garland) { return garland.getKey() == key; });
}

std::vector<const Icing*> ItemList::getIcing() const {
    return m_icing.records();
}

const Icing* ItemList::getIcingByID(int id) const {
    return m_icing.findFirst([id](const Icing& icing) { return icing.getID() == id; });
}

// Icings can be found by id or by key; both searches stop at the first match.
const Icing* ItemList::getIcingByKey(const std::string& key) const {
    return m_icing.findFirst([&key](const Icing& icing) { return icing.getKey() == key; });
}

std::vector<const Images*> ItemList::getImages() const {
    return m_images.records();
}

const Images* ItemList::getImagesByID(int id) const {
    return m_images.findFirst([id](const Images& images) { return images.getID() == id; });
}

// Returns a copy of the path, so the result does not depend on the record's lifetime. An empty
// result can also come from a record whose own path is empty; use getImagesByID() to tell the two
// apart.
std::string ItemList::getImagePath(int id) const {
    const Images* image = getImagesByID(id);
    return image ? image->getPath() : std::string();
}

std::vector<const Item*> ItemList::getItem() const {
    return m_item.records();
}

const Item* ItemList::getItemByID(int id) const {
    return m_item.findFirst([id](const Item& item) { return item.getItemID() == id; });
}

std::vector<const Module*> ItemList::getModule() const {
    return m_module.records();
}

const Module* ItemList::getModuleByID(int id) const {
    return m_module.findFirst([id](const Module& module) { return module.getModuleID() == id; });
}

// A station can list several screens, so this searches inside each list rather than comparing one
// value. If the first station lists 3 and 4 and the second 4 and 5, screen 4 gives the first and
// screen 5 the second. A station with an empty list never matches.
const Module* ItemList::getModuleByWindowID(int windowId) const {
    return m_module.findFirst([windowId](const Module& module) {
        const std::vector<int>& windows = module.getWindowID();
        return std::find(windows.begin(), windows.end(), windowId) != windows.end();
    });
}

std::vector<const NutFruit*> ItemList::getNutFruit() const {
    return m_nutFruit.records();
}

const NutFruit* ItemList::getNutFruitByID(int id) const {
    return m_nutFruit.findFirst([id](const NutFruit& nutFruit) { return nutFruit.getID() == id; });
}

std::vector<const PackBox*> ItemList::getPackBox() const {
    return m_packBox.records();
}

const PackBox* ItemList::getPackBoxByID(int id) const {
    return m_packBox.findFirst([id](const PackBox& packBox) { return packBox.getID() == id; });
}

const PackBox* ItemList::getPackBoxByKey(const std::string& key) const {
    return m_packBox.findFirst([&key](const PackBox& packBox) { return packBox.getKey() == key; });
}

std::vector<const Rewards*> ItemList::getRewards() const {
    return m_rewards.records();
}

const Rewards* ItemList::getRewardsByID(int id) const {
    return m_rewards.findFirst([id](const Rewards& rewards) { return rewards.getID() == id; });
}

// Keeps the matching prizes in table order and returns an empty list when the type has none, so
// callers need no null check but must not assume a first element.
std::vector<const Rewards*> ItemList::getRewardsByType(int type) const {
    std::vector<const Rewards*> prizes;
    for (const Rewards* prize : m_rewards.records()) {
        if (prize->getRewardType() == type)
            prizes.push_back(prize);
    }
    return prizes;
}

std::vector<const Ribbon*> ItemList::getRibbon() const {
    return m_ribbon.records();
}

const Ribbon* ItemList::getRibbonByID(int id) const {
    return m_ribbon.findFirst([id](const Ribbon& ribbon) { return ribbon.getID() == id; });
}

const Ribbon* ItemList::getRibbonByKey(const std::string& key) const {
    return m_ribbon.findFirst([&key](const Ribbon& ribbon) { return ribbon.getKey() == key; });
}

std::vector<const Stirer*> ItemList::getStirer() const {
    return m_stirer.records();
}

const Stirer* ItemList::getStirerByID(int id) const {
    return m_stirer.findFirst([id](const Stirer& stirer) { return stirer.getID() == id; });
}

std::vector<const Toy*> ItemList::getToy() const {
    return m_toy.records();
}

// As with the other single lookups, the result may be null and has to be checked before use.
const Toy* ItemList::getToyByID(int id) const {
    return m_toy.findFirst([id](const Toy& toy) { return toy.getID() == id; });
}

#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

#include "Json/Avatar.h"
#include "Json/Candy.h"
#include "Json/Card.h"
#include "Json/Chocolate.h"
#include "Json/Cream.h"
#include "Json/DailyTask.h"
#include "Json/Decorate.h"
#include "Json/DonutModel.h"
#include "Json/Face.h"
#include "Json/Garland.h"
#include "Json/Icing.h"
#include "Json/Images.h"
#include "Json/Item.h"
#include "Json/Module.h"
#include "Json/NutFruit.h"
#include "Json/PackBox.h"
#include "Json/RecordTable.h"
#include "Json/Rewards.h"
#include "Json/Ribbon.h"
#include "Json/Stirer.h"
#include "Json/Toy.h"

// The catalogue of the twenty configuration tables of things to make, decorate, win and unlock,
// of the game days, the hall's stations, the step-screen items and the toys. Built on first use
// and kept for the process. Every lookup walks its table in file order and returns the first
// match, or null; the list getters return copies of the record pointers (the records stay owned
// here and read-only).
class ItemList : public mv::Ref {
public:
    static ItemList* getInstance();
    // Puts another catalogue where getInstance() finds it (a test's catalogue over fixture tables)
    // and hands back the one it replaces, which the caller owns until it puts it back; null makes
    // the next getInstance() build the game's own.
    static ItemList* replaceInstance(ItemList* items);

    // Loads every table through the configuration accessors. The game uses the one instance that
    // getInstance() builds; tests build their own over fixture files.
    ItemList();
    ~ItemList() override;

    const Avatar* getAvatarByID(int id) const;
    // The parts of one class, ascending by "Index" (equal indices in no fixed order).
    std::vector<const Avatar*> getAvatarClass(int classId) const;

    std::vector<const Candy*> getCandy() const;
    const Candy* getCandyByID(int id) const;

    std::vector<const Card*> getCard() const;
    const Card* getCardByID(int id) const;

    std::vector<const Chocolate*> getChocolate() const;
    const Chocolate* getChocolateByID(int id) const;

    std::vector<const Cream*> getCream() const;
    const Cream* getCreamByID(int id) const;

    std::vector<const DailyTask*> getDailyTask() const;
    const DailyTask* getDailyTaskByID(int id) const;

    std::vector<const Decorate*> getDecorate() const;
    const Decorate* getDecorateByID(int id) const;

    std::vector<const DonutModel*> getDonutModel() const;
    const DonutModel* getDonutModelByID(int id) const;

    std::vector<const Face*> getFace() const;
    const Face* getFaceByID(int id) const;

    std::vector<const Garland*> getGarland() const;
    const Garland* getGarlandByID(int id) const;
    const Garland* getGarlandByKey(const std::string& key) const;

    std::vector<const Icing*> getIcing() const;
    const Icing* getIcingByID(int id) const;
    const Icing* getIcingByKey(const std::string& key) const;

    std::vector<const Images*> getImages() const;
    const Images* getImagesByID(int id) const;
    // The picture file of an Images record; empty when no record has that id.
    std::string getImagePath(int id) const;

    std::vector<const Item*> getItem() const;
    const Item* getItemByID(int id) const;

    std::vector<const Module*> getModule() const;
    const Module* getModuleByID(int id) const;
    // The first station, in file order, whose "WindowID" list holds the screen.
    const Module* getModuleByWindowID(int windowId) const;

    std::vector<const NutFruit*> getNutFruit() const;
    const NutFruit* getNutFruitByID(int id) const;

    std::vector<const PackBox*> getPackBox() const;
    const PackBox* getPackBoxByID(int id) const;
    const PackBox* getPackBoxByKey(const std::string& key) const;

    std::vector<const Rewards*> getRewards() const;
    const Rewards* getRewardsByID(int id) const;
    std::vector<const Rewards*> getRewardsByType(int type) const;

    std::vector<const Ribbon*> getRibbon() const;
    const Ribbon* getRibbonByID(int id) const;
    const Ribbon* getRibbonByKey(const std::string& key) const;

    std::vector<const Stirer*> getStirer() const;
    const Stirer* getStirerByID(int id) const;

    std::vector<const Toy*> getToy() const;
    const Toy* getToyByID(int id) const;

private:
    RecordTable<Avatar> m_avatar;
    RecordTable<Candy> m_candy;
    RecordTable<Card> m_card;
    RecordTable<Chocolate> m_chocolate;
    RecordTable<Cream> m_cream;
    RecordTable<DailyTask> m_dailyTask;
    RecordTable<Decorate> m_decorate;
    RecordTable<DonutModel> m_donutModel;
    RecordTable<Face> m_face;
    RecordTable<Garland> m_garland;
    RecordTable<Icing> m_icing;
    RecordTable<Images> m_images;
    RecordTable<Item> m_item;
    RecordTable<Module> m_module;
    RecordTable<NutFruit> m_nutFruit;
    RecordTable<PackBox> m_packBox;
    RecordTable<Rewards> m_rewards;
    RecordTable<Ribbon> m_ribbon;
    RecordTable<Stirer> m_stirer;
    RecordTable<Toy> m_toy;
};

#pragma once

#include <rapidjson/document.h>

#include "Common/Qel_tpls/QelSingleton.h"

// One named accessor per configuration table, so that no table class spells a file path. Each
// accessor hands out the cached document of its file (null when the file is missing, empty or not
// valid JSON); each purge operation forgets that file's document. Nothing in play purges.
class ConfigDataCenter : public qel::Singleton<ConfigDataCenter, qel::SingletonBase> {
public:
    ConfigDataCenter() = default;
    ~ConfigDataCenter() override;

    const rapidjson::Document* animation() const;   // "config/Ani.json"
    const rapidjson::Document* avatar() const;      // "config/Avatar.json"
    const rapidjson::Document* candy() const;       // "config/Candy.json"
    const rapidjson::Document* card() const;        // "config/Card.json"
    const rapidjson::Document* chocolate() const;   // "config/Chocolate.json"
    const rapidjson::Document* cream() const;       // "config/Cream.json"
    const rapidjson::Document* dailyTask() const;   // "config/DailyTask.json"
    const rapidjson::Document* decorate() const;    // "config/Decorate.json"
    const rapidjson::Document* donutModel() const;  // "config/DonutModel.json"
    const rapidjson::Document* face() const;        // "config/Face.json"
    const rapidjson::Document* garland() const;     // "config/GarLand.json"
    const rapidjson::Document* gather() const;      // "config/Gather.json"
    const rapidjson::Document* icing() const;       // "config/Icing.json"
    const rapidjson::Document* images() const;      // "config/Images.json"
    const rapidjson::Document* item() const;        // "config/Item.json"
    const rapidjson::Document* message() const;     // "config/Message.json"
    const rapidjson::Document* module() const;      // "config/Module.json"
    const rapidjson::Document* nutFruit() const;    // "config/NutFruit.json"
    const rapidjson::Document* packBox() const;     // "config/PackBox.json"
    const rapidjson::Document* path() const;        // "config/Path.json"
    const rapidjson::Document* rewards() const;     // "config/Rewards.json"
    const rapidjson::Document* ribbon() const;      // "config/Ribbon.json"
    const rapidjson::Document* roles() const;       // "config/Role.json"
    const rapidjson::Document* roleAction() const;  // "config/RoleAction.json"
    const rapidjson::Document* sound() const;       // "config/Sound.json"
    const rapidjson::Document* stirer() const;      // "config/Stirer.json"
    const rapidjson::Document* toys() const;        // "config/Toy.json"

    void purgeAnimation();
    void purgeAvatar();
    void purgeCandy();
    void purgeCard();
    void purgeChocolate();
    void purgeCream();
    void purgeDailyTask();
    void purgeDecorate();
    void purgeDonutModel();
    void purgeFace();
    void purgeGarland();
    void purgeGather();
    void purgeIcing();
    void purgeImages();
    void purgeItem();
    void purgeMessage();
    void purgeModule();
    void purgeNutFruit();
    void purgePackBox();
    void purgePath();
    void purgeRewards();
    void purgeRibbon();
    void purgeRoles();
    void purgeRoleAction();
    void purgeSound();
    void purgeStirer();
    void purgeToys();
};

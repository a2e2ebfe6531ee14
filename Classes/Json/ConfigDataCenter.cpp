/*
 * Maps each configuration table to its file path and passes the request on to the shared
 * JsonReader. An accessor opens the document and the matching purge drops it, both by the same
 * path string. This class stores no documents itself, so what an accessor returns belongs to the
 * reader's cache and depends on no state held here.
 */
#include "Json/ConfigDataCenter.h"

#include "Json/JsonReader.h"

namespace {

// Sole way from the accessors to the reader. The accessors can be const because opening a table
// changes the reader's cache and not this object.
const rapidjson::Document* openTable(const char* path) {
    return JsonReader::instance()->open(path);
}

// The path must be spelled exactly as in openTable's call, since it is what identifies the
// document to drop.
void purgeTable(const char* path) {
    JsonReader::instance()->purge(path);
}

}  // namespace

// Empties the whole reader, including documents that other code opened through it directly, so no
// table pointer should be used past this point.
ConfigDataCenter::~ConfigDataCenter() {
    JsonReader::instance()->purgeAll();
}

// The file carries the short name "Ani", so a search for "Animation.json" finds nothing.
const rapidjson::Document* ConfigDataCenter::animation() const {
    return openTable("config/Ani.json");
}

const rapidjson::Document* ConfigDataCenter::avatar() const {
    return openTable("config/Avatar.json");
}

const rapidjson::Document* ConfigDataCenter::candy() const {
    return openTable("config/Candy.json");
}

const rapidjson::Document* ConfigDataCenter::card() const {
    return openTable("config/Card.json");
}

const rapidjson::Document* ConfigDataCenter::chocolate() const {
    return openTable("config/Chocolate.json");
}

const rapidjson::Document* ConfigDataCenter::cream() const {
    return openTable("config/Cream.json");
}

const rapidjson::Document* ConfigDataCenter::dailyTask() const {
    return openTable("config/DailyTask.json");
}

const rapidjson::Document* ConfigDataCenter::decorate() const {
    return openTable("config/Decorate.json");
}

const rapidjson::Document* ConfigDataCenter::donutModel() const {
    return openTable("config/DonutModel.json");
}

const rapidjson::Document* ConfigDataCenter::face() const {
    return openTable("config/Face.json");
}

// The file name has a capital L in "GarLand"; on a case-sensitive file system "Garland.json" would
// not open.
const rapidjson::Document* ConfigDataCenter::garland() const {
    return openTable("config/GarLand.json");
}

const rapidjson::Document* ConfigDataCenter::gather() const {
    return openTable("config/Gather.json");
}

const rapidjson::Document* ConfigDataCenter::icing() const {
    return openTable("config/Icing.json");
}

const rapidjson::Document* ConfigDataCenter::images() const {
    return openTable("config/Images.json");
}

const rapidjson::Document* ConfigDataCenter::item() const {
    return openTable("config/Item.json");
}

const rapidjson::Document* ConfigDataCenter::message() const {
    return openTable("config/Message.json");
}

const rapidjson::Document* ConfigDataCenter::module() const {
    return openTable("config/Module.json");
}

const rapidjson::Document* ConfigDataCenter::nutFruit() const {
    return openTable("config/NutFruit.json");
}

const rapidjson::Document* ConfigDataCenter::packBox() const {
    return openTable("config/PackBox.json");
}

const rapidjson::Document* ConfigDataCenter::path() const {
    return openTable("config/Path.json");
}

const rapidjson::Document* ConfigDataCenter::rewards() const {
    return openTable("config/Rewards.json");
}

const rapidjson::Document* ConfigDataCenter::ribbon() const {
    return openTable("config/Ribbon.json");
}

// The accessor is plural but the file is "Role.json"; roleAction() below reads a separate table.
const rapidjson::Document* ConfigDataCenter::roles() const {
    return openTable("config/Role.json");
}

const rapidjson::Document* ConfigDataCenter::roleAction() const {
    return openTable("config/RoleAction.json");
}

const rapidjson::Document* ConfigDataCenter::sound() const {
    return openTable("config/Sound.json");
}

const rapidjson::Document* ConfigDataCenter::stirer() const {
    return openTable("config/Stirer.json");
}

// Plural accessor, singular file name, as with roles().
const rapidjson::Document* ConfigDataCenter::toys() const {
    return openTable("config/Toy.json");
}

// Fetch the table again through animation() after this call; a pointer obtained earlier must not
// be kept across it.
void ConfigDataCenter::purgeAnimation() {
    purgeTable("config/Ani.json");
}

// Avatar objects already built are unaffected, because they hold their own numbers and strings.
void ConfigDataCenter::purgeAvatar() {
    purgeTable("config/Avatar.json");
}

void ConfigDataCenter::purgeCandy() {
    purgeTable("config/Candy.json");
}

void ConfigDataCenter::purgeCard() {
    purgeTable("config/Card.json");
}

void ConfigDataCenter::purgeChocolate() {
    purgeTable("config/Chocolate.json");
}

void ConfigDataCenter::purgeCream() {
    purgeTable("config/Cream.json");
}

// DailyTask objects copy their lists out of the document, so existing ones keep working after
// this.
void ConfigDataCenter::purgeDailyTask() {
    purgeTable("config/DailyTask.json");
}

// Existing Decorate records keep their own icon lists and do not need the document any more.
void ConfigDataCenter::purgeDecorate() {
    purgeTable("config/Decorate.json");
}

void ConfigDataCenter::purgeDonutModel() {
    purgeTable("config/DonutModel.json");
}

void ConfigDataCenter::purgeFace() {
    purgeTable("config/Face.json");
}

// Needs the same capital L as garland(); with another spelling the cached document would stay.
void ConfigDataCenter::purgeGarland() {
    purgeTable("config/GarLand.json");
}

void ConfigDataCenter::purgeGather() {
    purgeTable("config/Gather.json");
}

void ConfigDataCenter::purgeIcing() {
    purgeTable("config/Icing.json");
}

void ConfigDataCenter::purgeImages() {
    purgeTable("config/Images.json");
}

void ConfigDataCenter::purgeItem() {
    purgeTable("config/Item.json");
}

void ConfigDataCenter::purgeMessage() {
    purgeTable("config/Message.json");
}

void ConfigDataCenter::purgeModule() {
    purgeTable("config/Module.json");
}

void ConfigDataCenter::purgeNutFruit() {
    purgeTable("config/NutFruit.json");
}

void ConfigDataCenter::purgePackBox() {
    purgeTable("config/PackBox.json");
}

void ConfigDataCenter::purgePath() {
    purgeTable("config/Path.json");
}

void ConfigDataCenter::purgeRewards() {
    purgeTable("config/Rewards.json");
}

void ConfigDataCenter::purgeRibbon() {
    purgeTable("config/Ribbon.json");
}

// Drops the role table alone; "config/RoleAction.json" is cached under its own path and needs
// purgeRoleAction().
void ConfigDataCenter::purgeRoles() {
    purgeTable("config/Role.json");
}

void ConfigDataCenter::purgeRoleAction() {
    purgeTable("config/RoleAction.json");
}

void ConfigDataCenter::purgeSound() {
    purgeTable("config/Sound.json");
}

void ConfigDataCenter::purgeStirer() {
    purgeTable("config/Stirer.json");
}

// A table added to this class needs both halves, an accessor and a purge like this one, with
// identical paths.
void ConfigDataCenter::purgeToys() {
    purgeTable("config/Toy.json");
}

/*
 * Finds animation records by role and action in a RecordTable filled from the parsed config
 * document. The shared instance is made on the first getInstance() call and held in s_instance.
 */
#include "Json/RoleActionList.h"

#include "Json/ConfigDataCenter.h"

namespace {

RoleActionList* s_instance = nullptr;

}  // namespace

RoleActionList* RoleActionList::getInstance() {
    if (!s_instance)
        s_instance = new RoleActionList(ConfigDataCenter::instance()->roleAction());
    return s_instance;
}

RoleActionList::RoleActionList(const rapidjson::Document* document) {
    initItemList(document);
}

RoleActionList::~RoleActionList() {
    releaseItemList();
}

// Both numbers have to match; a record of the right role with another action is passed over.
const RoleAction* RoleActionList::getRoleActionByID(int roleID, int actionID) const {
    return m_actions.findFirst([roleID, actionID](const RoleAction& action) {
        return action.getRoleID() == roleID && action.getActionID() == actionID;
    });
}

void RoleActionList::initItemList(const rapidjson::Document* document) {
    m_actions.load(document, "RoleAction");
}

void RoleActionList::releaseItemList() {
    m_actions.clear();
}

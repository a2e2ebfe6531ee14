/*
 * Turns the root array of the role document into owned Role objects keyed by id. Loading clears
 * the old records first, so pointers obtained earlier from getRoleByID() do not survive a reload.
 */
#include "Json/RoleList.h"

#include "Json/ConfigDataCenter.h"
#include "engine/base/Log.h"

namespace {

RoleList* s_instance = nullptr;

}  // namespace

RoleList* RoleList::getInstance() {
    if (!s_instance)
        s_instance = new RoleList(ConfigDataCenter::instance()->roles());
    return s_instance;
}

RoleList::RoleList(const rapidjson::Document* document) {
    initItemList(document);
}

RoleList::~RoleList() {
    releaseItemList();
}

const Role* RoleList::getRoleByID(int id) const {
    const auto found = m_roles.find(id);
    return found == m_roles.end() ? nullptr : found->second.get();
}

void RoleList::initItemList(const rapidjson::Document* document) {
    releaseItemList();
    if (!document)
        return;
    if (!document->IsArray()) {
        mv::logWarn("Role table: the root is not an array; the table is empty");
        return;
    }
    for (const rapidjson::Value& element : document->GetArray()) {
        auto role = std::make_unique<Role>(element);
        // Copied before the move, because the warning below still needs the number once role has
        // been handed over. With ids 3, 5, 3 the map ends with two records.
        const int id = role->getRoleID();
        if (!m_roles.emplace(id, std::move(role)).second)
            mv::logWarn("Role table: role %d is listed twice; the first record is used", id);
    }
}

void RoleList::releaseItemList() {
    m_roles.clear();
}

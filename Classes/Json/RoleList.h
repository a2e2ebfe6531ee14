#pragma once

#include <map>
#include <memory>

#include <rapidjson/document.h>

#include "engine/base/Ref.h"

#include "Json/Role.h"

// The characters of "config/Role.json" by role id (0 to 3 the hall's customers, 4 and 5 the other
// contestants). Built on first use and kept for the process.
class RoleList : public mv::Ref {
public:
    static RoleList* getInstance();

    // The game's instance loads "config/Role.json"; tests pass their own documents.
    explicit RoleList(const rapidjson::Document* document);
    ~RoleList() override;

    // The role of that id, or null.
    const Role* getRoleByID(int id) const;

    // Empties the table, then builds one record per element of the root array (a null document or
    // another root: an empty table). A repeated id keeps its first record.
    void initItemList(const rapidjson::Document* document);
    void releaseItemList();

    const std::map<int, std::unique_ptr<Role>>& getRoles() const { return m_roles; }

private:
    std::map<int, std::unique_ptr<Role>> m_roles;
};

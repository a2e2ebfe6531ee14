#pragma once

#include <rapidjson/document.h>

#include "engine/base/Ref.h"

#include "Json/RecordTable.h"
#include "Json/RoleAction.h"

// The characters' animations of "config/RoleAction.json", in file order. Built on first use and
// kept for the process.
class RoleActionList : public mv::Ref {
public:
    static RoleActionList* getInstance();

    // The game's instance loads "config/RoleAction.json"; tests pass their own documents.
    explicit RoleActionList(const rapidjson::Document* document);
    ~RoleActionList() override;

    // The first record, in file order, of that role and action, or null.
    const RoleAction* getRoleActionByID(int roleID, int actionID) const;

    void initItemList(const rapidjson::Document* document);
    void releaseItemList();

    const std::vector<const RoleAction*>& getRoleActions() const { return m_actions.records(); }

private:
    RecordTable<RoleAction> m_actions;
};

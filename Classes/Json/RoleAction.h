#pragma once

#include <string>
#include <utility>

#include <rapidjson/document.h>

// The skeleton animation that plays one numbered action of one character (0 standing, 1 accepting,
// 2 refusing, 3, 7 and 8 idle gestures, 9 to 11 walking, 13 waiting, 14 eating, 15 on the podium).
// Built from one element of "config/RoleAction.json" and read-only afterwards.
class RoleAction {
public:
    explicit RoleAction(const rapidjson::Value& element);
    virtual ~RoleAction();
    RoleAction(const RoleAction&) = delete;
    RoleAction& operator=(const RoleAction&) = delete;

    const int& getRoleID() const { return m_RoleID; }
    const std::string& getActionName() const { return m_ActionName; }
    const int& getActionID() const { return m_ActionID; }

    void setRoleID(int value) { m_RoleID = value; }
    void setRoleName(std::string value) { m_RoleName = std::move(value); }
    void setActionName(std::string value) { m_ActionName = std::move(value); }
    void setActionID(int value) { m_ActionID = value; }

private:
    int m_RoleID = 0;
    std::string m_RoleName;  // for the table's readers
    std::string m_ActionName;
    int m_ActionID = 0;
};

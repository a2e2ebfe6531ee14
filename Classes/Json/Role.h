#pragma once

#include <string>
#include <utility>

#include <rapidjson/document.h>

#include "engine/base/Geometry.h"

// One character that comes into the shop: its skeleton files, the touch area of its body and where
// its wish bubble, star grade and its figure on the order popup and the till sit.
// Built from one element of "config/Role.json" and read-only afterwards. The name, the default
// action and the five voice ids are kept as read; the customer starts with action 0 and the hall
// picks the voices by role id.
class Role {
public:
    explicit Role(const rapidjson::Value& element);
    virtual ~Role();
    Role(const Role&) = delete;
    Role& operator=(const Role&) = delete;

    const int& getRoleID() const { return m_RoleID; }
    const std::string& getJsonFile() const { return m_JsonFile; }
    const std::string& getAtlasFile() const { return m_AtlasFile; }
    const mv::Size& getSize() const { return m_Size; }
    const mv::Vec2& getClothPos() const { return m_ClothPos; }
    const mv::Vec2& getRateStarPos() const { return m_RateStarPos; }
    const mv::Vec2& getSelectUIPos() const { return m_SelectUIPos; }
    const mv::Vec2& getCheckOutPos1() const { return m_CheckOutPos1; }
    const mv::Vec2& getCheckOutPos2() const { return m_CheckOutPos2; }

    void setRoleID(int value) { m_RoleID = value; }
    void setRoleName(std::string value) { m_RoleName = std::move(value); }
    void setJsonFile(std::string value) { m_JsonFile = std::move(value); }
    void setAtlasFile(std::string value) { m_AtlasFile = std::move(value); }
    void setDefaultActionID(int value) { m_DefaultActionID = value; }
    void setSize(const mv::Size& value) { m_Size = value; }
    void setClothPos(const mv::Vec2& value) { m_ClothPos = value; }
    void setRateStarPos(const mv::Vec2& value) { m_RateStarPos = value; }
    void setSelectUIPos(const mv::Vec2& value) { m_SelectUIPos = value; }
    void setCheckOutPos1(const mv::Vec2& value) { m_CheckOutPos1 = value; }
    void setCheckOutPos2(const mv::Vec2& value) { m_CheckOutPos2 = value; }
    void setWaitSoundID(int value) { m_WaitSoundID = value; }
    void setWrongSoundID(int value) { m_WrongSoundID = value; }
    void setThanksSoundID(int value) { m_ThanksSoundID = value; }
    void setDespairSoundID(int value) { m_DespairSoundID = value; }
    void setByeSoundID(int value) { m_ByeSoundID = value; }

private:
    int m_RoleID = 0;
    std::string m_RoleName;
    std::string m_JsonFile;
    std::string m_AtlasFile;
    int m_DefaultActionID = 0;
    mv::Size m_Size;
    mv::Vec2 m_ClothPos;
    mv::Vec2 m_RateStarPos;
    mv::Vec2 m_SelectUIPos;
    mv::Vec2 m_CheckOutPos1;
    mv::Vec2 m_CheckOutPos2;
    int m_WaitSoundID = 0;
    int m_WrongSoundID = 0;
    int m_ThanksSoundID = 0;
    int m_DespairSoundID = 0;
    int m_ByeSoundID = 0;
};

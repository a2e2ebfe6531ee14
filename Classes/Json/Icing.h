/*
 * Declares the record that holds one icing. The constructor fills it from a JSON element through
 * the setters, and the getters then give access to the stored members. ItemList hands records out
 * as pointers to const, so its callers can use the getters but not the setters.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

#include "engine/base/Geometry.h"

// An icing bottle and the fruit flavour that makes it; its id is one of the eight colour ids.
// Built from one element of its table and read-only afterwards.
class Icing {
public:
    explicit Icing(const rapidjson::Value& element);
    virtual ~Icing();
    // With copying deleted, and so no implicit move either, a record is shared by pointer or
    // reference.
    Icing(const Icing&) = delete;
    Icing& operator=(const Icing&) = delete;

    // The getters return references into the record, even for an int, so a result kept as a
    // reference must not outlive the record.
    const int& getID() const { return m_ID; }
    const std::string& getName() const { return m_Name; }
    const int& getIsLock() const { return m_IsLock; }
    const std::string& getBottleKey() const { return m_BottleKey; }
    const std::string& getKey() const { return m_Key; }
    const std::vector<int>& getIcons() const { return m_Icons; }
    const mv::Vec2& getPos() const { return m_Pos; }
    const std::vector<std::string>& getStirAniNames() const { return m_StirAniName; }
    const std::vector<std::string>& getBottleAniNames() const { return m_BottleAniName; }
    const int& getClearCost() const { return m_ClearCost; }
    const int& getClearDay() const { return m_ClearDay; }

    void setID(int value) { m_ID = value; }
    // Text and list setters take their argument by value and move it in.
    void setName(std::string value) { m_Name = std::move(value); }
    void setIsLock(int value) { m_IsLock = value; }
    void setBottleKey(std::string value) { m_BottleKey = std::move(value); }
    void setKey(std::string value) { m_Key = std::move(value); }
    void setIcons(std::vector<int> value) { m_Icons = std::move(value); }
    void setPos(const mv::Vec2& value) { m_Pos = value; }
    void setStirAniNames(std::vector<std::string> value) { m_StirAniName = std::move(value); }
    void setBottleAniNames(std::vector<std::string> value) { m_BottleAniName = std::move(value); }
    void setClearCost(int value) { m_ClearCost = value; }
    void setClearDay(int value) { m_ClearDay = value; }

private:
    int m_ID = 0;
    std::string m_Name;
    int m_IsLock = 0;
    std::string m_BottleKey;
    std::string m_Key;
    std::vector<int> m_Icons;
    mv::Vec2 m_Pos;
    std::vector<std::string> m_StirAniName;
    std::vector<std::string> m_BottleAniName;
    int m_ClearCost = 0;
    int m_ClearDay = 0;
};

/*
 * Holds the values of one prize behind plain getters and setters; the constructor fills all of
 * them, and the type is stored without any check that ties it to the other fields.
 */
#pragma once

#include <string>
#include <utility>

#include <rapidjson/document.h>

// A prize: a shelf object (types 1 and 2), a shelf title (3) or a shelf border (4).
// Built from one element of its table and read-only afterwards.
class Rewards {
public:
    explicit Rewards(const rapidjson::Value& element);
    virtual ~Rewards();
    // Deleting the copy operations also leaves no implicit move, so a prize stays at the address
    // where it was built.
    Rewards(const Rewards&) = delete;
    Rewards& operator=(const Rewards&) = delete;

    // References returned here are valid only while the record lives.
    const int& getID() const { return m_ID; }
    const std::string& getKey() const { return m_Key; }
    const std::string& getNewKey() const { return m_New; }
    const int& getRewardType() const { return m_Type; }
    const std::string& getName() const { return m_Name; }
    const int& getIcon1() const { return m_Icon1; }
    const int& getIcon2() const { return m_Icon2; }
    const int& getGetType() const { return m_GetType; }
    const int& getClearCost() const { return m_ClearCost; }
    const std::string& getAniFileName() const { return m_AniFileName; }

    void setID(int value) { m_ID = value; }
    void setKey(std::string value) { m_Key = std::move(value); }
    void setNewKey(std::string value) { m_New = std::move(value); }
    void setRewardType(int value) { m_Type = value; }
    void setName(std::string value) { m_Name = std::move(value); }
    void setIcon1(int value) { m_Icon1 = value; }
    void setIcon2(int value) { m_Icon2 = value; }
    void setGetType(int value) { m_GetType = value; }
    void setClearCost(int value) { m_ClearCost = value; }
    void setAniFileName(std::string value) { m_AniFileName = std::move(value); }

private:
    int m_ID = 0;
    std::string m_Key;
    std::string m_New;
    // Not range-checked: a 7 in the file is stored as 7, and a missing or non-integer "Type" gives
    // 0, which is none of the four kinds.
    int m_Type = 0;
    std::string m_Name;
    int m_Icon1 = 0;
    int m_Icon2 = 0;
    int m_GetType = 0;
    int m_ClearCost = 0;
    std::string m_AniFileName;
};

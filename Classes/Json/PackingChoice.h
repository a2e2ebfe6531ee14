#pragma once

#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

// One record of the tables of the packing steps (boxes, ribbons, garlands): they share one schema,
// whose "Icon" is a list of picture ids. Built from one element of its table and read-only
// afterwards.
class PackingChoice {
public:
    virtual ~PackingChoice();
    PackingChoice(const PackingChoice&) = delete;
    PackingChoice& operator=(const PackingChoice&) = delete;

    const int& getID() const { return m_ID; }
    const std::string& getName() const { return m_Name; }
    const std::string& getKey() const { return m_Key; }
    const std::vector<int>& getIcons() const { return m_Icon; }
    const int& getIsLock() const { return m_IsLock; }
    const int& getClearCost() const { return m_ClearCost; }
    const int& getClearDay() const { return m_ClearDay; }

    void setID(int value) { m_ID = value; }
    void setName(std::string value) { m_Name = std::move(value); }
    void setKey(std::string value) { m_Key = std::move(value); }
    void setIcons(std::vector<int> value) { m_Icon = std::move(value); }
    void setIsLock(int value) { m_IsLock = value; }
    void setClearCost(int value) { m_ClearCost = value; }
    void setClearDay(int value) { m_ClearDay = value; }

protected:
    // `recordName` names the table's records in log lines ("PackBox", "Ribbon", "Garland").
    PackingChoice(const rapidjson::Value& element, const char* recordName);

private:
    int m_ID = 0;
    std::string m_Name;
    std::string m_Key;
    std::vector<int> m_Icon;
    int m_IsLock = 0;
    int m_ClearCost = 0;
    int m_ClearDay = 0;
};

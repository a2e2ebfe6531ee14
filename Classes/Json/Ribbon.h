#pragma once

#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

// A ribbon of the packing steps. Its pictures on the box come from the garland at the same
// position, so the ribbon and garland tables list their records in the same order with the same ids.
// Built from one element of its table and read-only afterwards.
class Ribbon {
public:
    explicit Ribbon(const rapidjson::Value& element);
    virtual ~Ribbon();
    Ribbon(const Ribbon&) = delete;
    Ribbon& operator=(const Ribbon&) = delete;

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

private:
    int m_ID = 0;
    std::string m_Name;
    std::string m_Key;
    std::vector<int> m_Icon;
    int m_IsLock = 0;
    int m_ClearCost = 0;
    int m_ClearDay = 0;
};

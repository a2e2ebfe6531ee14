#pragma once

#include <string>
#include <utility>

#include <rapidjson/document.h>

// One record of the tables of decorating pieces (chocolate, candy, nut and fruit, face) and of
// cards: they share one schema. Built from one element of its table and read-only afterwards.
class DecorationPiece {
public:
    virtual ~DecorationPiece();
    DecorationPiece(const DecorationPiece&) = delete;
    DecorationPiece& operator=(const DecorationPiece&) = delete;

    const int& getID() const { return m_ID; }
    const std::string& getName() const { return m_Name; }
    const std::string& getKey() const { return m_Key; }
    const int& getIcon() const { return m_Icon; }
    const int& getIsLock() const { return m_IsLock; }
    const int& getClearCost() const { return m_ClearCost; }
    const int& getClearDay() const { return m_ClearDay; }

    void setID(int value) { m_ID = value; }
    void setName(std::string value) { m_Name = std::move(value); }
    void setKey(std::string value) { m_Key = std::move(value); }
    void setIcon(int value) { m_Icon = value; }
    void setIsLock(int value) { m_IsLock = value; }
    void setClearCost(int value) { m_ClearCost = value; }
    void setClearDay(int value) { m_ClearDay = value; }

protected:
    // `recordName` names the table's records in log lines ("Candy", "Face", ...).
    DecorationPiece(const rapidjson::Value& element, const char* recordName);

private:
    int m_ID = 0;
    std::string m_Name;
    std::string m_Key;
    int m_Icon = 0;
    int m_IsLock = 0;
    int m_ClearCost = 0;
    int m_ClearDay = 0;
};

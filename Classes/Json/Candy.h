#pragma once

#include <string>
#include <utility>

#include <rapidjson/document.h>

// A candy piece of the decorating screen.
// Built from one element of its table and read-only afterwards.
class Candy {
public:
    explicit Candy(const rapidjson::Value& element);
    virtual ~Candy();
    Candy(const Candy&) = delete;
    Candy& operator=(const Candy&) = delete;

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

private:
    int m_ID = 0;
    std::string m_Name;
    std::string m_Key;
    int m_Icon = 0;
    int m_IsLock = 0;
    int m_ClearCost = 0;
    int m_ClearDay = 0;
};

#pragma once

#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

// A product model that customers wish for and the child makes. "Icons" holds picture ids by
// position: 0 the plain model, 1 to 8 the model in that colour, 9 to 17 the stages of making it.
// Built from one element of its table and read-only afterwards.
class DonutModel {
public:
    explicit DonutModel(const rapidjson::Value& element);
    virtual ~DonutModel();
    DonutModel(const DonutModel&) = delete;
    DonutModel& operator=(const DonutModel&) = delete;

    const int& getID() const { return m_ID; }
    const std::string& getName() const { return m_Name; }
    const std::string& getKey() const { return m_Key; }
    const std::vector<int>& getIcons() const { return m_Icons; }
    const int& getIsLock() const { return m_IsLock; }
    const int& getClearCost() const { return m_ClearCost; }
    const int& getClearDay() const { return m_ClearDay; }
    const int& getOutput() const { return m_Output; }

    void setID(int value) { m_ID = value; }
    void setName(std::string value) { m_Name = std::move(value); }
    void setKey(std::string value) { m_Key = std::move(value); }
    void setIcons(std::vector<int> value) { m_Icons = std::move(value); }
    void setIsLock(int value) { m_IsLock = value; }
    void setClearCost(int value) { m_ClearCost = value; }
    void setClearDay(int value) { m_ClearDay = value; }
    void setOutput(int value) { m_Output = value; }

private:
    int m_ID = 0;
    std::string m_Name;
    std::string m_Key;
    std::vector<int> m_Icons;
    int m_IsLock = 0;
    int m_ClearCost = 0;
    int m_ClearDay = 0;
    int m_Output = 0;
};

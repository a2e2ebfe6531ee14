/*
 * Holds one row of the day table: numbers, flags and integer lists. The constructor fills it
 * through the setters, and the getters then give read access without copying the lists.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

// The plan of one game day: its preparation task, its customers and what they wish for.
// Built from one element of its table and read-only afterwards.
class DailyTask {
public:
    explicit DailyTask(const rapidjson::Value& element);
    virtual ~DailyTask();
    // Copying is disabled, so code that needs a day refers to the one loaded object and its lists
    // are not duplicated.
    DailyTask(const DailyTask&) = delete;
    DailyTask& operator=(const DailyTask&) = delete;

    const int& getID() const { return m_ID; }
    const std::string& getName() const { return m_Name; }
    const bool& getIsControl() const { return m_IsControl; }
    // The reference points into this object: it is valid only while the day lives, and
    // setPrepareTask changes what it shows.
    const std::vector<int>& getPrepareTask() const { return m_PrepareTask; }
    const int& getCustomCount() const { return m_CustomCount; }
    const bool& getIsCustomControl() const { return m_IsCustomControl; }
    const bool& getIsColorControl() const { return m_IsColorControl; }
    // Named CustomTask here but stored in m_CustomerTask, after the JSON key.
    const std::vector<int>& getCustomTask() const { return m_CustomerTask; }
    const std::vector<int>& getRandModel() const { return m_RandModel; }
    const std::vector<int>& getRandColor() const { return m_RandColor; }

    void setID(int value) { m_ID = value; }
    void setName(std::string value) { m_Name = std::move(value); }
    void setIsControl(bool value) { m_IsControl = value; }
    // Lists are taken by value and moved in, so a temporary from the reader is handed over without
    // copying its elements.
    void setPrepareTask(std::vector<int> value) { m_PrepareTask = std::move(value); }
    void setCustomCount(int value) { m_CustomCount = value; }
    void setIsCustomControl(bool value) { m_IsCustomControl = value; }
    void setIsColorControl(bool value) { m_IsColorControl = value; }
    void setCustomTask(std::vector<int> value) { m_CustomerTask = std::move(value); }
    void setRandModel(std::vector<int> value) { m_RandModel = std::move(value); }
    void setRandColor(std::vector<int> value) { m_RandColor = std::move(value); }

private:
    int m_ID = 0;
    std::string m_Name;
    // The initial values give a defined state before the constructor body assigns the fields:
    // flags off, counts zero and lists empty.
    bool m_IsControl = false;
    std::vector<int> m_PrepareTask;
    int m_CustomCount = 0;
    bool m_IsCustomControl = false;
    bool m_IsColorControl = false;
    std::vector<int> m_CustomerTask;
    std::vector<int> m_RandModel;
    std::vector<int> m_RandColor;
};

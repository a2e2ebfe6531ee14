/*
 * Holds the values of one stirring tool record: the constructor takes them from a JSON element and
 * callers read them through const getters.
 */
#pragma once

#include <string>
#include <utility>

#include <rapidjson/document.h>

// A stirring tool of the stirring screens.
// Built from one element of its table and read-only afterwards.
class Stirer {
public:
    explicit Stirer(const rapidjson::Value& element);
    virtual ~Stirer();
    Stirer(const Stirer&) = delete;
    Stirer& operator=(const Stirer&) = delete;

    // The getters return references into the record, so a kept reference must not outlive it.
    const int& getID() const { return m_ID; }
    const std::string& getName() const { return m_Name; }
    const int& getIsLock() const { return m_IsLock; }
    const std::string& getKey() const { return m_Key; }
    const int& getStandPic() const { return m_StandPic; }
    const int& getTouchPic() const { return m_TouchPic; }
    const int& getClearCost() const { return m_ClearCost; }

    void setID(int value) { m_ID = value; }
    // Text is taken by value and moved in, so a temporary string reaches the field without a copy.
    void setName(std::string value) { m_Name = std::move(value); }
    void setIsLock(int value) { m_IsLock = value; }
    void setKey(std::string value) { m_Key = std::move(value); }
    void setStandPic(int value) { m_StandPic = value; }
    void setTouchPic(int value) { m_TouchPic = value; }
    void setClearCost(int value) { m_ClearCost = value; }

private:
    int m_ID = 0;
    std::string m_Name;
    int m_IsLock = 0;
    std::string m_Key;
    int m_StandPic = 0;
    int m_TouchPic = 0;
    int m_ClearCost = 0;
};

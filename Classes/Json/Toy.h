/*
 * Holds the values of one toy record: the constructor takes them from a JSON element and callers
 * read them through const getters.
 */
#pragma once

#include <string>
#include <utility>

#include <rapidjson/document.h>

// A toy of the toy corner and how it is repaired (0 sewing, 1 cleaning, 2 chips).
// Built from one element of its table and read-only afterwards.
class Toy {
public:
    explicit Toy(const rapidjson::Value& element);
    virtual ~Toy();
    Toy(const Toy&) = delete;
    Toy& operator=(const Toy&) = delete;

    // The getters return references into the record, so a kept reference must not outlive it.
    const int& getID() const { return m_ID; }
    const std::string& getName() const { return m_Name; }
    const int& getType() const { return m_Type; }
    const std::string& getKey() const { return m_Key; }
    const int& getChips() const { return m_Chips; }
    const int& getPartCount() const { return m_PartCount; }
    const std::string& getBigIcon() const { return m_BigIcon; }
    const std::string& getDamageIcon() const { return m_DamageIcon; }
    const std::string& getUI_Name() const { return m_UI_Name; }
    // The field carries the name of the JSON key, not of the accessor, so a search for
    // m_RepaireConfig finds nothing.
    const std::string& getRepaireConfig() const { return m_Node_Name; }
    const std::string& getRepaireMask() const { return m_RepiareMask; }

    void setID(int value) { m_ID = value; }
    // Text is taken by value and moved in, so a temporary string reaches the field without a copy.
    void setName(std::string value) { m_Name = std::move(value); }
    void setType(int value) { m_Type = value; }
    void setKey(std::string value) { m_Key = std::move(value); }
    void setChips(int value) { m_Chips = value; }
    void setPartCount(int value) { m_PartCount = value; }
    void setBigIcon(std::string value) { m_BigIcon = std::move(value); }
    void setDamageIcon(std::string value) { m_DamageIcon = std::move(value); }
    void setUI_Name(std::string value) { m_UI_Name = std::move(value); }
    // Counterpart of getRepaireConfig(): both work on m_Node_Name.
    void setRepaireConfig(std::string value) { m_Node_Name = std::move(value); }
    void setRepaireMask(std::string value) { m_RepiareMask = std::move(value); }

private:
    int m_ID = 0;
    std::string m_Name;
    int m_Type = 0;
    std::string m_Key;
    int m_Chips = 0;
    int m_PartCount = 0;
    std::string m_BigIcon;
    std::string m_DamageIcon;
    std::string m_UI_Name;
    std::string m_Node_Name;
    std::string m_RepiareMask;
};

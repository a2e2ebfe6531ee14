/*
 * Holds one row of the wearable table as plain values. The constructor fills the fields through
 * the public setters, and readers then use the getters, which hand out references into the object.
 */
#pragma once

#include <string>
#include <utility>

#include <rapidjson/document.h>

// One wearable part of the shop assistant (suit, coat, trousers, head piece or held item).
// Built from one element of its table and read-only afterwards.
class Avatar {
public:
    explicit Avatar(const rapidjson::Value& element);
    virtual ~Avatar();
    // Not copyable, so a part is shared by pointer or reference and has a single instance.
    Avatar(const Avatar&) = delete;
    Avatar& operator=(const Avatar&) = delete;

    const int& getID() const { return m_AvatarID; }
    const int& getClassID() const { return m_ClassID; }
    const int& getIndex() const { return m_Index; }
    const std::string& getName() const { return m_Name; }
    const std::string& getUiIcon() const { return m_UIIcon; }
    const std::string& getAniIcon() const { return m_AniIcon; }
    // The lock state stays the integer from the table, unlike the bool flags of DailyTask.
    const int& getIsLock() const { return m_IsLock; }
    const std::string& getItemKey() const { return m_ItemKey; }
    const int& getPrice() const { return m_Price; }

    void setID(int value) { m_AvatarID = value; }
    void setClassID(int value) { m_ClassID = value; }
    void setIndex(int value) { m_Index = value; }
    // Text arrives by value and is moved in, so the object owns its strings independently of the
    // JSON document.
    void setName(std::string value) { m_Name = std::move(value); }
    void setUiIcon(std::string value) { m_UIIcon = std::move(value); }
    void setAniIcon(std::string value) { m_AniIcon = std::move(value); }
    void setIsLock(int value) { m_IsLock = value; }
    void setItemKey(std::string value) { m_ItemKey = std::move(value); }
    void setPrice(int value) { m_Price = value; }

private:
    int m_AvatarID = 0;
    int m_ClassID = 0;
    int m_Index = 0;
    std::string m_Name;
    std::string m_UIIcon;
    std::string m_AniIcon;
    int m_IsLock = 0;
    std::string m_ItemKey;
    int m_Price = 0;
};

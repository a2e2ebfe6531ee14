/*
 * Declares the record behind one step-screen item: its texts, its scales and the numbers for its
 * animation, collision, trigger, gesture and sound settings. The constructor fills it through the
 * setters, and ItemList::getItemByID() then finds it by getItemID(). Those lookups return pointers
 * to const, so the setters are out of reach for their callers.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

// A draggable tool or ingredient of the step screens.
// Built from one element of its table and read-only afterwards.
class Item {
public:
    explicit Item(const rapidjson::Value& element);
    virtual ~Item();
    // Not copyable, so code that needs an item keeps a pointer or reference to the one record.
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    // Like the other getters here, this returns a reference to the member, which is valid only as
    // long as the record.
    const int& getItemID() const { return m_ID; }
    const int& getScene() const { return m_Scene; }
    const std::string& getName() const { return m_Name; }
    // A bool in the positive sense, unlike the int getIsLock() of records such as Icing; a
    // condition moved from one to the other has to be turned round.
    const bool& getIsUnlock() const { return m_IsUnlock; }
    const std::string& getItemKey() const { return m_ItemKey; }
    const std::string& getItemImage() const { return m_Image; }
    const std::string& getBlockName() const { return m_BlockName; }
    const int& getAniType() const { return m_AniType; }
    const int& getCollisionType() const { return m_CollisionType; }
    const int& getTriggerAnimation() const { return m_TriggerAnimation; }
    const float& getStandScale() const { return m_StandScale; }
    const float& getTouchScale() const { return m_TouchScale; }
    const int& getTriggerType() const { return m_TriggerType; }
    // Returns m_ArmatureID; the accessor pair shares this spelling, so a search for the member's
    // name alone misses its callers.
    const int& getAmartureID() const { return m_ArmatureID; }
    const int& getTipsArmatureID() const { return m_TipsArmatureID; }
    const int& getGestureID() const { return m_GestureID; }
    // A list, unlike the other id fields, so check that it is not empty before taking an element.
    const std::vector<int>& getSoundID() const { return m_SoundID; }
    const int& getSoundTriggerType() const { return m_SoundTriggerType; }

    void setItemID(int value) { m_ID = value; }
    void setScene(int value) { m_Scene = value; }
    void setName(std::string value) { m_Name = std::move(value); }
    void setIsUnlock(bool value) { m_IsUnlock = value; }
    void setItemKey(std::string value) { m_ItemKey = std::move(value); }
    void setItemImage(std::string value) { m_Image = std::move(value); }
    void setBlockName(std::string value) { m_BlockName = std::move(value); }
    void setAniType(int value) { m_AniType = value; }
    void setCollisionType(int value) { m_CollisionType = value; }
    void setTriggerAnimation(int value) { m_TriggerAnimation = value; }
    void setStandScale(float value) { m_StandScale = value; }
    void setTouchScale(float value) { m_TouchScale = value; }
    void setTriggerType(int value) { m_TriggerType = value; }
    void setAmartureID(int value) { m_ArmatureID = value; }
    void setTipsArmatureID(int value) { m_TipsArmatureID = value; }
    void setGestureID(int value) { m_GestureID = value; }
    void setSoundID(std::vector<int> value) { m_SoundID = std::move(value); }
    void setSoundTriggerType(int value) { m_SoundTriggerType = value; }

private:
    // The numbers and the flag have defaults because the constructor assigns members in its body,
    // one setter at a time.
    int m_ID = 0;
    int m_Scene = 0;
    std::string m_Name;
    bool m_IsUnlock = false;
    std::string m_ItemKey;
    std::string m_Image;
    std::string m_BlockName;
    int m_AniType = 0;
    int m_CollisionType = 0;
    int m_TriggerAnimation = 0;
    float m_StandScale = 0;
    float m_TouchScale = 0;
    int m_TriggerType = 0;
    int m_ArmatureID = 0;
    int m_TipsArmatureID = 0;
    int m_GestureID = 0;
    std::vector<int> m_SoundID;
    int m_SoundTriggerType = 0;
};

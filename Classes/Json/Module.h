/*
 * Holds one record's values behind plain getters and setters. The constructor fills all the fields
 * by way of the setters, after which readers use the getters; no setter checks a range or compares
 * one field with another.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

// A station of the shop hall with the screens of its task and its customers' path pair.
// Built from one element of its table and read-only afterwards.
class Module {
public:
    explicit Module(const rapidjson::Value& element);
    virtual ~Module();
    // With copying deleted there is no implicit move either, so a container must build a Module in
    // place or hold it through a pointer.
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    // The getters return references into the record, so a reference must not outlive it, and one
    // kept across a setter call shows the new value.
    const int& getModuleID() const { return m_ID; }
    const std::string& getName() const { return m_Name; }
    const std::string& getKey() const { return m_Key; }
    const bool& getIsUnlock() const { return m_IsUnlock; }
    const int& getPathID() const { return m_PathID; }
    const std::vector<int>& getWindowID() const { return m_WindowID; }
    const bool& getIsPrepareEnable() const { return m_IsPrepareEnable; }
    const bool& getIsCustomEnable() const { return m_IsCustomEnable; }
    const std::string& getIcon() const { return m_Icon; }
    const std::string& getPreview() const { return m_Preview; }
    const bool& getIsCustomCheck() const { return m_IsCustomCheck; }
    const int& getPrepareSoundID() const { return m_PrepareSoundID; }
    const int& getStep1SoundID() const { return m_Step1SoundID; }
    const int& getStep2SoundID() const { return m_Step2SoundID; }

    void setModuleID(int value) { m_ID = value; }
    // Text and list setters take their argument by value and move it in, so the temporary returned
    // by the reader is not copied.
    void setName(std::string value) { m_Name = std::move(value); }
    void setKey(std::string value) { m_Key = std::move(value); }
    void setIsUnlock(bool value) { m_IsUnlock = value; }
    void setPathID(int value) { m_PathID = value; }
    void setWindowID(std::vector<int> value) { m_WindowID = std::move(value); }
    void setIsPrepareEnable(bool value) { m_IsPrepareEnable = value; }
    void setIsCustomEnable(bool value) { m_IsCustomEnable = value; }
    void setIcon(std::string value) { m_Icon = std::move(value); }
    void setPreview(std::string value) { m_Preview = std::move(value); }
    void setIsCustomCheck(bool value) { m_IsCustomCheck = value; }
    void setPrepareSoundID(int value) { m_PrepareSoundID = value; }
    void setStep1SoundID(int value) { m_Step1SoundID = value; }
    void setStep2SoundID(int value) { m_Step2SoundID = value; }

private:
    // A missing or non-integer "ID" also leaves 0, so 0 alone does not tell a bad record from a
    // file that says 0.
    int m_ID = 0;
    std::string m_Name;
    std::string m_Key;
    // Comes from an integer: 1 or 2 gives true, 0 or -1 gives false, and a JSON true counts as a
    // wrong kind and gives false.
    bool m_IsUnlock = false;
    int m_PathID = 0;
    std::vector<int> m_WindowID;
    bool m_IsPrepareEnable = false;
    bool m_IsCustomEnable = false;
    std::string m_Icon;
    std::string m_Preview;
    bool m_IsCustomCheck = false;
    int m_PrepareSoundID = 0;
    int m_Step1SoundID = 0;
    int m_Step2SoundID = 0;
};

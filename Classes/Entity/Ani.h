#pragma once

#include <string>
#include <utility>

#include <rapidjson/document.h>

// One numbered animation of "config/Ani.json": a layout file with a timeline, or an armature file
// with the armature's name in it, and the animation or movement to play (may be empty).
class Ani {
public:
    explicit Ani(const rapidjson::Value& element);
    virtual ~Ani();
    Ani(const Ani&) = delete;
    Ani& operator=(const Ani&) = delete;

    const int& getID() const { return m_ID; }
    const std::string& getFilePath() const { return m_FilePath; }
    const std::string& getFileName() const { return m_FileName; }
    const std::string& getAniName() const { return m_AniName; }

    void setID(int value) { m_ID = value; }
    void setFilePath(std::string value) { m_FilePath = std::move(value); }
    void setFileName(std::string value) { m_FileName = std::move(value); }
    void setAniName(std::string value) { m_AniName = std::move(value); }

private:
    int m_ID = 0;
    std::string m_FilePath;
    std::string m_FileName;
    std::string m_AniName;
};

#pragma once

#include <string>

#include <rapidjson/document.h>

// The resource scenes of "config/Gather.json": which screen a group of sprite sheets belongs to.
enum Resource_EnumID : int {
    Resource_Hall = 1,         // the hall, loaded after Resource_HallScenery; never removed
    Resource_Loading = 2,      // the loading screens
    Resource_Home = 3,         // the home screen
    Resource_HallScenery = 4,  // the hall, loaded first; never removed
    Resource_ToyCorner = 5,    // the toy corner
    Resource_Common = 6,       // pictures of several screens: loaded at launch, never removed
};

// One sprite sheet of the catalogue "config/Gather.json".
class Resource {
public:
    explicit Resource(const rapidjson::Value& element);

    int getID() const { return m_ID; }
    const std::string& getName() const { return m_Name; }
    const std::string& getDir() const { return m_Dir; }
    // The sheet's name without ".plist"; empty when the catalogue says "null" (no sheet).
    const std::string& getFile() const { return m_File; }
    int getScene() const { return m_Scene; }

    bool hasSheet() const { return !m_File.empty(); }
    // The one name the sheet goes by, for loading and removing alike: Dir + File + ".plist".
    std::string sheetPath() const { return m_Dir + m_File + ".plist"; }

private:
    int m_ID = 0;
    std::string m_Name;
    std::string m_Dir;
    std::string m_File;
    int m_Scene = 0;
};

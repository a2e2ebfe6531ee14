#pragma once

#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

// A category tab of the decorating screen; the record at file position n is the tab of category n.
// Built from one element of its table and read-only afterwards.
class Decorate {
public:
    explicit Decorate(const rapidjson::Value& element);
    virtual ~Decorate();
    Decorate(const Decorate&) = delete;
    Decorate& operator=(const Decorate&) = delete;

    const int& getID() const { return m_ID; }
    const std::string& getName() const { return m_Name; }
    const std::vector<int>& getIcons() const { return m_Icons; }

    void setID(int value) { m_ID = value; }
    void setName(std::string value) { m_Name = std::move(value); }
    void setIcons(std::vector<int> value) { m_Icons = std::move(value); }

private:
    int m_ID = 0;
    std::string m_Name;
    std::vector<int> m_Icons;
};

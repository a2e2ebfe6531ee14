#pragma once

#include <string>
#include <utility>

#include <rapidjson/document.h>

// One picture of the shared picture table: the path behind a picture id.
// Built from one element of its table and read-only afterwards.
class Images {
public:
    explicit Images(const rapidjson::Value& element);
    virtual ~Images();
    Images(const Images&) = delete;
    Images& operator=(const Images&) = delete;

    const int& getID() const { return m_ID; }
    const std::string& getPath() const { return m_Path; }

    void setID(int value) { m_ID = value; }
    void setPath(std::string value) { m_Path = std::move(value); }

private:
    int m_ID = 0;
    std::string m_Path;
};

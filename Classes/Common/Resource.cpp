/*
 * Fills one catalogue record from its JSON element, reading File so that "null" becomes an empty
 * name.
 */
#include "Common/Resource.h"

#include "Json/RecordReader.h"

Resource::Resource(const rapidjson::Value& element) {
    RecordReader reader(element, "Resource");
    m_ID = reader.readInt("ID");
    m_Name = reader.readText("Name");
    m_Dir = reader.readText("Dir");
    m_File = reader.readTextOrNull("File");
    m_Scene = reader.readInt("Scene");
}

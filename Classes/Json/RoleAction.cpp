/*
 * Fills one record by reading four named fields of a JSON element through RecordReader into the
 * setters.
 */
#include "Json/RoleAction.h"

#include "Json/RecordReader.h"

RoleAction::RoleAction(const rapidjson::Value& element) {
    RecordReader reader(element, "RoleAction");
    setRoleID(reader.readInt("ID"));
    setRoleName(reader.readText("Name"));
    setActionName(reader.readText("ActionName"));
    setActionID(reader.readInt("ActionID"));
}

RoleAction::~RoleAction() = default;

/*
 * Stands a role's figure in a contest layout, or returns null when the record, a node or the
 * figure is missing.
 */
#include "GUI/Game/Forms/ContestRoles.h"

#include "GUI/Control/RoleArmature.h"
#include "Json/RoleList.h"
#include "engine/base/Log.h"

RoleArmature* ContestRoles::addRole(mv::Node* panel, mv::Node* place, int roleId, float scaleX,
                                    float scaleY) {
    const Role* role = RoleList::getInstance()->getRoleByID(roleId);
    if (!panel || !place || !role) {
        mv::logWarn("ContestRoles: role %d has no record or no place; it is left out", roleId);
        return nullptr;
    }
    RoleArmature* figure = RoleArmature::create(role, 1.0f);
    if (!figure)
        return nullptr;
    // The position is relative to the place's parent, so it fits when panel is that parent.
    figure->setPosition(place->getPosition());
    figure->setScale(scaleX, scaleY);
    panel->addChild(figure);
    return figure;
}

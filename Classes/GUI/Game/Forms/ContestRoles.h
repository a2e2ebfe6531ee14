#pragma once

namespace mv {
class Node;
}

class RoleArmature;

// The contestants the three contest screens stand in their layouts: a customer figure of the
// role table at the place image, in the given scale (negative x mirrors it), added to the panel.
class ContestRoles {
public:
    static RoleArmature* addRole(mv::Node* panel, mv::Node* place, int roleId, float scaleX, float scaleY);
};

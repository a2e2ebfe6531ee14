/*
 * Runs the character viewer scene headless and checks, from captured log lines alone, that each
 * listed role action and each of the girl's animations was started. The capture is set up before
 * the scene is created, so lines logged at the very start count too; afterwards the lines are
 * searched for each expected pair of file and animation.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Classes/Json/support/LogCapture.h"
#include "GUI/Control/CharacterViewer.h"
#include "GUI/Control/SkGirl.h"
#include "Json/RoleActionList.h"
#include "Json/RoleList.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessDriver.h"

namespace {

// Every action name of every role, and the girl's six, are played in turn.
TEST(CharacterViewerTest, PlaysEveryNamedAnimationOfEveryCharacter) {
    mv::HeadlessDriver driver({1136, 640});
    LogCapture log(mv::LogLevel::Info);
    mv::Scene* viewer = CharacterViewer::createScene();
    ASSERT_NE(viewer, nullptr);
    driver.run(viewer);
    driver.runFor(CharacterViewer::kSecondsEach * 15);

    std::set<std::string> played;
    for (const std::string& line : log.lines()) {
        // Cutting off what precedes the marker lets repeated plays collapse into one entry of the
        // set.
        if (line.find("viewer: ") != std::string::npos)
            played.insert(line.substr(line.find("viewer: ")));
    }
    auto shown = [&played](const std::string& file, const std::string& animation) {
        for (const std::string& line : played) {
            // The opening quote and the trailing " (" pin both ends, so a name such as "run" does
            // not match a line for "run2".
            if (line.find("\"" + file + "\" plays " + animation + " (") != std::string::npos)
                return true;
        }
        return false;
    };
    for (const RoleAction* action : RoleActionList::getInstance()->getRoleActions()) {
        const Role* role = RoleList::getInstance()->getRoleByID(action->getRoleID());
        ASSERT_NE(role, nullptr);
        EXPECT_TRUE(shown(role->getJsonFile(), action->getActionName()))
            << role->getJsonFile() << " " << action->getActionName();
    }
    for (const char* name : SkGirl::kAnimationNames)
        EXPECT_TRUE(shown(SkGirl::kSkeletonFile, name)) << name;
}

}  // namespace

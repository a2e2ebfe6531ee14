/*
 * Builds viewer scenes from layout files and checks what they show, play and log. The driver runs
 * a scene, steps it frame by frame and taps it, while the fixture class supplies the search path
 * and pictures.
 */
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/LayoutViewer.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/WidgetLookup.h"

namespace mv::test {
namespace {

class LayoutViewing : public UiTest {
protected:
    LayoutViewing() {
        FileUtils::getInstance().addSearchPath(LAYOUT_FIXTURES, true);
        makePicture("test/cell.png", 40, 30);
        makePicture("test/dot.png", 8, 8);
    }
    ~LayoutViewing() override { LayoutReader::purgeCache(); }
};

TEST_F(LayoutViewing, ShowsTheLayoutCentredAndLoopsItsAnimation) {
    Scene* viewer = createLayoutViewerScene("lock.csb", "shake");
    ASSERT_NE(viewer, nullptr);
    driver().run(viewer);
    Node* lock = driver().find("Img_Lock");
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->getParent()->getPosition(),
              Vec2(0, 0));  // a root without a size: the 960 × 640 reference
    driver().step(5);       // frame 6: the scene came on stage with the first step
    EXPECT_NEAR(lock->getRotation(), 12, 1e-3);
    // Frame 6 + 10 is 16, which a ten-frame loop shows as frame 6 again.
    driver().step(10);
    EXPECT_NEAR(lock->getRotation(), 12, 1e-3);  // looped: frame 6 of the next pass
    // A tap makes the viewer log the place and the widget under it.
    driver().tap({2, 2});
    EXPECT_TRUE(logged("viewer: at (2, 2) of the layout: Img_Lock"));
}

TEST_F(LayoutViewing, AnUnknownAnimationIsReportedWithTheNamesThereAre) {
    Scene* viewer = createLayoutViewerScene("lock.csb", "wobble");
    // A wrong animation name still gives a scene; only the log tells of it.
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(logged("lock.csb has no animation \"wobble\"; it has: shake"));
}

TEST_F(LayoutViewing, AMissingLayoutGivesNoScene) {
    EXPECT_EQ(createLayoutViewerScene("ui/UI_Nowhere.csb"), nullptr);
}

}  // namespace
}  // namespace mv::test

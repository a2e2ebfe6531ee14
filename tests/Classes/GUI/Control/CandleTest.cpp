#include <gtest/gtest.h>

#include "GUI/Control/Candle.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessDriver.h"

namespace {

// One cycle is 10 s: the fill rises from empty to full in 5 s while the bar rises by its length,
// then falls back in 5 s while the bar sinks, and so on without end.
TEST(CandleTest, RisesAndFallsEveryFiveSeconds) {
    mv::HeadlessDriver driver;
    mv::Scene* scene = mv::Scene::create();
    driver.run(scene);
    Candle* candle = Candle::create();
    ASSERT_NE(candle, nullptr);
    candle->setPosition(300, 0);
    scene->addChild(candle);
    const float length = candle->getBarSize().width;
    ASSERT_GT(length, 0);
    EXPECT_FLOAT_EQ(candle->getRotation(), 90.0f);
    EXPECT_FLOAT_EQ(candle->getPercent(), 0.0f);

    struct Moment {
        float at;  // seconds since the candle entered
        float percent;
        float y;  // in lengths of the bar
    };
    const Moment moments[] = {{2.5f, 50, 0.5f},  {5.0f, 100, 1.0f},  {7.5f, 50, 0.0f}, {10.0f, 0, -1.0f},
                              {12.5f, 50, 0.0f}, {15.0f, 100, 1.0f}, {20.0f, 0, -1.0f}};
    float now = 0;
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.at);
        driver.runFor(moment.at - now);
        now = moment.at;
        EXPECT_NEAR(candle->getPercent(), moment.percent, 2.5f);
        EXPECT_NEAR(candle->getPositionY(), moment.y * length, length * 0.04f);
        EXPECT_FLOAT_EQ(candle->getPositionX(), 300.0f);
    }
}

}  // namespace

/*
 * Gives the skeleton tests a scene that is already running, a log they can search and a way to
 * load one known skeleton into that scene. SetUp starts the scene before it installs the log sink,
 * so logLines holds only lines logged after that point. Tests advance time through the driver and
 * look in logLines with logged().
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/testing/HeadlessDriver.h"

namespace mv::test {

inline std::string skeletonFixture(const std::string& name) {
    return std::string(SKELETON_FIXTURES) + "/" + name;
}

// A running scene, a 60 fps virtual clock, captured log lines, and the "girl" fixture skeleton.
class SkeletonTest : public testing::Test {
protected:
    HeadlessDriver driver;
    Scene* scene = nullptr;
    std::vector<std::string> logLines;

    void SetUp() override {
        scene = Scene::create();
        driver.run(scene);
        setLogSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
    }
    // The sink's lambda captures this fixture, so it has to be replaced before the fixture and its
    // vector are destroyed.
    void TearDown() override { setLogSink({}); }

    SkeletonAnimation* makeGirl(float scale = 1.0f) {
        SkeletonAnimation* girl = SkeletonAnimation::createWithFiles(skeletonFixture("girl.json"),
                                                                     skeletonFixture("girl.atlas"), scale);
        // A failed load adds nothing to the scene and is passed on as null, so the caller decides
        // whether that fails the test.
        if (girl)
            scene->addChild(girl);
        return girl;
    }

    // Matches part of any line captured since logLines was last cleared; a test that makes several
    // checks clears it in between.
    bool logged(const std::string& part) const {
        for (const std::string& line : logLines) {
            if (line.find(part) != std::string::npos)
                return true;
        }
        return false;
    }
};

}  // namespace mv::test

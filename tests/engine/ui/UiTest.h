#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessDriver.h"

namespace mv::test {

// The process pool must outlive the director (whose destructor drains it at exit): make it first.
struct UiPoolFirst {
    UiPoolFirst() { (void)AutoreleasePool::current(); }
};

// A 960 × 640 scene driven headless, with the log lines of the test kept.
class UiTest : public ::testing::Test, private UiPoolFirst {
protected:
    UiTest() {
        setLogSink([this](LogLevel, std::string_view line) { m_logLines.emplace_back(line); });
        m_scene = Scene::create();
        m_driver.run(m_scene.get());
    }
    ~UiTest() override { setLogSink({}); }

    Scene* scene() { return m_scene.get(); }
    HeadlessDriver& driver() { return m_driver; }
    const std::vector<std::string>& logLines() const { return m_logLines; }
    bool logged(std::string_view part) const {
        for (const std::string& line : m_logLines) {
            if (line.find(part) != std::string::npos)
                return true;
        }
        return false;
    }

    // A plain picture of w × h pixels kept by the texture cache under `name`.
    static void makePicture(const std::string& name, int w, int h, Color4B color = {255, 255, 255, 255}) {
        if (TextureCache::getInstance().getTextureForKey(name))
            return;
        Image image;
        image.initWithColor(w, h, color);
        TextureCache::getInstance().addImage(image, name);
    }

private:
    std::vector<std::string> m_logLines;  // made before the driver, gone after it
    HeadlessDriver m_driver;
    RefPtr<Scene> m_scene;
};

}  // namespace mv::test

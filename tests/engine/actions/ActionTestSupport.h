#pragma once

#include <gtest/gtest.h>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace mv::test {

constexpr float kFrame = 1.0f / 60.0f;

// Counts its destructions, to see when the engine lets a node go.
class TrackedNode : public Node {
public:
    static TrackedNode* create(int& destructions) {
        auto* node = new TrackedNode(destructions);
        node->init();
        node->autorelease();
        return node;
    }
    ~TrackedNode() override { ++m_destructions; }

private:
    explicit TrackedNode(int& destructions) : m_destructions(destructions) {}
    int& m_destructions;
};

// A running scene on the director, stepped one frame of 1/60 s at a time; `frame` counts the steps
// since the scene came on stage.
class ActionTest : public testing::Test {
protected:
    // The process pool must outlive the director, whose destructor at exit still drains it: touch
    // the pool first so that it is destroyed last.
    AutoreleasePool& pool = AutoreleasePool::current();
    Director& director = Director::getInstance();
    ActionManager& actions = Director::getInstance().getActionManager();
    Scene* scene = nullptr;
    int frame = 0;

    void SetUp() override {
        director.reset();
        scene = Scene::create();
        director.runWithScene(scene);
        director.step(kFrame);
        ASSERT_TRUE(scene->isRunning());
    }

    void TearDown() override { director.reset(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            director.step(kFrame);
        }
    }

    // A node on stage at (10, 20).
    Node* addNode() {
        Node* node = Node::create();
        node->setPosition(10, 20);
        scene->addChild(node);
        return node;
    }

    // Steps until the node has no action left; the number of steps taken, or -1 after `limit`.
    int stepsUntilIdle(const Node& node, int limit = 1000) {
        for (int steps = 1; steps <= limit; ++steps) {
            step();
            if (node.getNumberOfRunningActions() == 0)
                return steps;
        }
        return -1;
    }
};

}  // namespace mv::test

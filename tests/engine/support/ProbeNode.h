#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace mv::test {

// Records its life-cycle calls as "<name>:<hook>" lines in a shared journal.
template <typename Base>
class Probe : public Base {
public:
    static Probe* create(std::string name, std::vector<std::string>& journal) {
        auto* probe = new Probe(std::move(name), journal);
        probe->init();
        probe->autorelease();
        return probe;
    }

    void onEnter() override {
        Base::onEnter();
        note("enter");
    }
    void onEnterTransitionDidFinish() override {
        Base::onEnterTransitionDidFinish();
        note("enterDone");
    }
    void onExitTransitionDidStart() override {
        Base::onExitTransitionDidStart();
        note("exitStart");
    }
    void onExit() override {
        Base::onExit();
        note("exit");
    }
    void cleanup() override {
        Base::cleanup();
        note("cleanup");
    }

private:
    Probe(std::string name, std::vector<std::string>& journal) : m_journal(journal) { this->setName(name); }
    void note(const char* hook) { m_journal.push_back(this->getName() + ":" + hook); }
    std::vector<std::string>& m_journal;
};

using ProbeNode = Probe<Node>;
using ProbeScene = Probe<Scene>;

}  // namespace mv::test

/*
 * Wraps a node type so that tests can check the order of its life-cycle hooks across several nodes
 * sharing one journal. Each hook writes its line before calling the base, so the line precedes
 * whatever the base does in turn.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace mv::test {

// Records its life-cycle calls as "<name>:<hook>" lines in a shared journal, at the moment the
// engine calls each hook.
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
        note("enter");
        Base::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("enterDone");
        Base::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        note("exitStart");
        Base::onExitTransitionDidStart();
    }
    void onExit() override {
        note("exit");
        Base::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Base::cleanup();
    }

private:
    // The base depends on the template parameter, so its members are found only through `this->`.
    Probe(std::string name, std::vector<std::string>& journal) : m_journal(journal) { this->setName(name); }
    void note(const char* hook) { m_journal.push_back(this->getName() + ":" + hook); }
    // Held by reference: the journal must outlive the probe, which still writes to it on exit and
    // cleanup.
    std::vector<std::string>& m_journal;
};

using ProbeNode = Probe<Node>;
using ProbeScene = Probe<Scene>;

}  // namespace mv::test

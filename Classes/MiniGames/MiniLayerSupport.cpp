/*
 * Implements the helpers that the mini-games' layers build their screens with. They pass a missing
 * widget or file on as null or do nothing, so callers can chain a lookup straight into them.
 */
#include "MiniGames/MiniLayerSupport.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/layout/LayoutReader.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Widget.h"

namespace mini {

mv::Size windowSize() {
    return mv::Director::getInstance().getWinSize();
}

mv::Widget* loadLayout(mv::Node* parent, std::string_view file, int z) {
    mv::Node* root = mv::LayoutReader::createNode(file);
    // A layout whose root is not a widget counts as missing and is not added to the parent.
    auto* widget = dynamic_cast<mv::Widget*>(root);
    if (!widget)
        return nullptr;
    if (parent)
        parent->addChild(widget, z);
    return widget;
}

void fitToWindow(mv::Node* node) {
    if (!node)
        return;
    const mv::Size size = node->getContentSize();
    const mv::Size window = windowSize();
    // Width and height are scaled separately, so the picture fills the window but may be
    // distorted. An empty size would divide by zero and is left alone.
    if (size.width > 0 && size.height > 0)
        node->setScale(window.width / size.width, window.height / size.height);
}

mv::ParticleBatchNode* particleBatchFor(const char* file) {
    // The particle system is created only to learn its texture, which the batch needs.
    mv::ParticleSystem* model = mv::ParticleSystem::create(file);
    return model ? mv::ParticleBatchNode::createWithTexture(model->getTexture(), 500) : nullptr;
}

void onTouchEnded(mv::Widget* widget, std::function<void(mv::Widget*)> action) {
    if (!widget)
        return;
    widget->addTouchEventListener([action = std::move(action)](mv::Ref* sender, mv::TouchEventType type) {
        if (type == mv::TouchEventType::Ended)
            action(static_cast<mv::Widget*>(sender));
    });
}

BackKey::~BackKey() {
    if (m_listener && m_listener->isRegistered())
        mv::Director::getInstance().getEventDispatcher().removeEventListener(m_listener.get());
}

void BackKey::attach(mv::Node* owner, std::function<void()> onBack) {
    mv::EventListenerKeyboard* listener = mv::EventListenerKeyboard::create();
    listener->onKeyReleased = [onBack = std::move(onBack)](mv::KeyCode code, mv::Event*) {
        if (code == mv::KeyCode::Back)
            onBack();
    };
    // The key starts switched off; the owner enables it on entering the stage.
    listener->setEnabled(false);
    mv::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, owner);
    m_listener = listener;
}

void BackKey::setEnabled(bool enabled) {
    if (m_listener)
        m_listener->setEnabled(enabled);
}

}  // namespace mini

// The shared animations, timings and layout helpers of Form.
#include "Common/QelUtils.h"
#include "GUI/Form.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Widget.h"

namespace {

// The tag under which a widget's own decoration child (a lock, a glow) is kept.
constexpr int kDecorationChildTag = 1000;

// The last step goes to scale 1 on both axes, so a node laid out at another scale does not get
// that scale back. The three steps take 0.3 s together.
mv::FiniteTimeAction* squashSteps(float x1, float y1, float x2, float y2) {
    return mv::Sequence::create(mv::ScaleTo::create(0.1f, x1, y1), mv::ScaleTo::create(0.1f, x2, y2),
                                mv::ScaleTo::create(0.1f, 1.0f, 1.0f));
}

// The callback is the last step of the sequence, so it is lost when the node's actions are stopped
// early. A second squash 0.2 s after the first drops the first callback, and only the second one
// runs, 0.3 s later. A null node runs no callback at all.
void runSquash(mv::Node* node, float x1, float y1, float x2, float y2, Form::Callback callback) {
    if (!node)
        return;
    // This also drops a delayExecute pending on the same node, together with its step that turns
    // touch back on. Start the squash first and the delay after it.
    node->stopAllActions();
    mv::CallFunc* done = callback ? mv::CallFunc::create(std::move(callback)) : nullptr;
    node->runAction(mv::Sequence::create(squashSteps(x1, y1, x2, y2), done));
}

// Takes any node and does nothing for one that is not a widget, so the timing helpers can be used
// on plain nodes and forms too.
void setWidgetTouch(mv::Node* node, bool enabled) {
    if (auto* widget = dynamic_cast<mv::Widget*>(node))
        widget->setTouchEnabled(enabled);
}

float showStepSeconds(FORM_SHOW_SPEED speed) {
    switch (speed) {
        case FORM_SHOW_SPEED_FAST:
            return 0.05f;
        case FORM_SHOW_SPEED_SLOW:
            return 0.15f;
        default:
            return 0.1f;
    }
}

// Shared by appearing and disappearing. The start scale is set before the wait: a node that
// appears stays at scale 0 during the delay, and one that disappears stays at full size.
void runElastic(mv::Node* node, mv::ActionInterval* bounce, float startScale, Form::Callback callback,
                float delay) {
    if (!node)
        return;
    node->stopAllActions();
    node->setVisible(true);
    node->setScale(startScale);
    mv::DelayTime* wait = delay > 0 ? mv::DelayTime::create(delay) : nullptr;
    mv::CallFunc* done = callback ? mv::CallFunc::create(std::move(callback)) : nullptr;
    node->runAction(mv::Sequence::create(wait, bounce, done));
}

}  // namespace

void Form::ButtonAction(mv::Node* node, Callback callback) {
    runSquash(node, 1.3f, 0.7f, 0.7f, 1.3f, std::move(callback));
}

// The squash and the sound belong to Began and the true result to Ended, so a handler that acts on
// true runs once per completed press. Other touch events give false and no feedback.
bool Form::isPressReleased(mv::Ref* sender, mv::TouchEventType type, bool squash) {
    if (type == mv::TouchEventType::Began && squash) {
        ButtonAction(dynamic_cast<mv::Node*>(sender));
        SoundManage::instance()->playSound(RES_SOUND_BUTTON, false, false);
    }
    return type == mv::TouchEventType::Ended;
}

void Form::bindPressButton(mv::Widget* widget, ReleaseAction onReleased, bool squash) {
    if (!widget)
        return;
    // The handler belongs to the widget, so it keeps a plain pointer; a counted reference here
    // would make the widget keep itself alive.
    widget->addTouchEventListener(
        [widget, squash, onReleased = std::move(onReleased)](mv::Ref* sender, mv::TouchEventType type) {
            if (isPressReleased(sender, type, squash) && onReleased)
                onReleased(widget);
        });
}

void Form::ButtonAction2(mv::Node* node, Callback callback) {
    runSquash(node, 1.2f, 1.2f, 0.8f, 0.8f, std::move(callback));
}

void Form::RepeatButtonAction(mv::Node* node) {
    if (!node)
        return;
    node->stopAllActions();
    // One round lasts 1.3 s: 0.3 s of squash and 1 s of rest. It has no end of its own, so it runs
    // until the node's actions are stopped or the node goes.
    node->runAction(mv::RepeatForever::create(
        mv::Sequence::create(squashSteps(1.3f, 0.7f, 0.7f, 1.3f), mv::DelayTime::create(1.0f))));
}

void Form::ButtonBreathAction(mv::Node* node) {
    if (!node)
        return;
    node->stopAllActions();
    node->runAction(mv::RepeatForever::create(
        mv::Sequence::create(mv::ScaleTo::create(1.0f, 1.1f), mv::ScaleTo::create(1.0f, 1.0f))));
}

// With stopFirst false, earlier actions go on beside the pulse, and two that both set the scale
// work against each other. Calling it repeatedly with repeat true and stopFirst false piles up
// endless pulses.
void Form::PulseNode(mv::Node* node, float scaleA, float scaleB, float seconds, bool repeat, bool stopFirst) {
    if (!node)
        return;
    if (stopFirst)
        node->stopAllActions();
    mv::Sequence* pulse =
        mv::Sequence::create(mv::EaseExponentialIn::create(mv::ScaleTo::create(seconds, scaleA)),
                             mv::EaseExponentialOut::create(mv::ScaleTo::create(seconds, scaleB)));
    if (repeat)
        node->runAction(mv::RepeatForever::create(pulse));
    else
        node->runAction(pulse);
}

void Form::NodeElasticAppear(mv::Node* node, Callback callback, float delay) {
    if (node)
        runElastic(node, genBounceShowAction(), 0.0f, std::move(callback), delay);
}

void Form::NodeElasticDisAppear(mv::Node* node, Callback callback, float delay) {
    if (node)
        runElastic(node, genBounceDisappearAction(), 1.0f, std::move(callback), delay);
}

// The zero-length first step forces scale 0 wherever the action is used. The node then stretches
// tall (0.3 by 1.1, 0.8 by 1.1), flattens to 1.1 by 0.6 and springs to 1, 0.7 s in all.
mv::ActionInterval* Form::genBounceShowAction() {
    return mv::Sequence::create(mv::ScaleTo::create(0.0f, 0.0f),
                                mv::EaseInOut::create(mv::ScaleTo::create(0.08f, 0.3f, 1.1f), 1.2f),
                                mv::EaseIn::create(mv::ScaleTo::create(0.08f, 0.8f, 1.1f), 1.3f),
                                mv::EaseInOut::create(mv::ScaleTo::create(0.14f, 1.1f, 0.6f), 1.3f),
                                mv::EaseElasticOut::create(mv::ScaleTo::create(0.4f, 1.0f)));
}

// Takes 0.38 s and leaves the node at scale 0, still visible and still in its parent; removing it
// is up to the caller's callback.
mv::ActionInterval* Form::genBounceDisappearAction() {
    return mv::Sequence::create(mv::ScaleTo::create(0.0f, 1.0f), mv::ScaleTo::create(0.1f, 1.1f, 0.65f),
                                mv::ScaleTo::create(0.1f, 0.75f, 1.1f), mv::ScaleTo::create(0.1f, 0.3f, 1.1f),
                                mv::ScaleTo::create(0.08f, 0.0f));
}

// Earlier actions are not stopped, so several delays can run on one node. Touch comes back on at
// the end of each, whatever its state before: with delays of 0.3 s and 1 s started together, the
// widget takes touches again after 0.3 s.
void Form::delayExecute(mv::Node* node, float seconds, Callback callback) {
    if (!node)
        return;
    setWidgetTouch(node, false);
    node->runAction(
        mv::Sequence::create(mv::DelayTime::create(seconds),
                             mv::CallFuncN::create([callback = std::move(callback)](mv::Node* target) {
                                 setWidgetTouch(target, true);
                                 if (callback)
                                     callback();
                             })));
}

// Hands the node to the callback, which therefore need not capture a pointer to it.
void Form::delayExecuteWithNode(mv::Node* node, float seconds, NodeCallback callback) {
    if (!node)
        return;
    setWidgetTouch(node, false);
    node->runAction(
        mv::Sequence::create(mv::DelayTime::create(seconds),
                             mv::CallFuncN::create([callback = std::move(callback)](mv::Node* target) {
                                 setWidgetTouch(target, true);
                                 if (callback)
                                     callback(target);
                             })));
}

void Form::delayEnableWidget(mv::Node* widget, float seconds) {
    delayExecute(widget, seconds, {});
}

// Scale 0 hides the node during the delay without touching its visible flag. With a delay of 0.5 s
// at the slow speed, the three steps of 0.15 s end at 0.95 s.
void Form::delayShowNode(mv::Node* node, float delay, FORM_SHOW_SPEED speed, bool breathe) {
    if (!node)
        return;
    node->stopAllActions();
    node->setScale(0.0f);
    const float step = showStepSeconds(speed);
    // Breathing must stay the last step: ButtonBreathAction stops every action of the node,
    // including the sequence that calls it, so a step after it would not run.
    mv::CallFuncN* breath =
        breathe ? mv::CallFuncN::create([](mv::Node* target) { ButtonBreathAction(target); }) : nullptr;
    node->runAction(mv::Sequence::create(mv::DelayTime::create(delay), mv::ScaleTo::create(step, 1.3f),
                                         mv::ScaleTo::create(step, 0.9f), mv::ScaleTo::create(step, 1.0f),
                                         breath));
}

void Form::showFormAction(mv::Node* root, const std::string& panelName, const std::string& dialogName,
                          float finalScale) {
    if (!root)
        return;
    (void)root->findDescendantByName(panelName);
    mv::Node* dialog = root->findDescendantByName(dialogName);
    if (!dialog)
        return;
    // Set at once, so the dialog is not seen at full size before its first step.
    dialog->setScale(0.0f);
    dialog->runAction(
        mv::Sequence::create(mv::ScaleTo::create(0.1f, 1.05f), mv::ScaleTo::create(0.1f, finalScale)));
}

bool Form::closeFormAction(mv::Node* root, bool removeForm, const std::string& panelName,
                           const std::string& dialogName, NodeCallback callback) {
    if (!root || m_closing)
        return false;
    (void)root->findDescendantByName(panelName);
    mv::Node* dialog = root->findDescendantByName(dialogName);
    if (!dialog)
        return false;
    // Set only after the dialog was found, so a call with a wrong name leaves the form free to
    // close later.
    m_closing = true;
    // Ends an opening animation that is still running, which would otherwise change the scale at
    // the same time.
    dialog->stopAllActions();
    dialog->setScale(0.8f);
    // The closing step captures this form uncounted and runs as an action of the dialog, so the
    // dialog must not outlive the form: pass a root that belongs to it.
    auto finish = mv::CallFuncN::create([this, removeForm, callback = std::move(callback)](mv::Node* target) {
        // The callback may drop the last outside reference to the form; hold it until the end.
        mv::RefPtr<Form> keep(this);
        if (callback)
            callback(target);
        // m_closing stays true on this path, so a form that is kept and shown again would refuse
        // to close through this method.
        if (removeForm) {
            removeFromParent();
        } else {
            // The form stays (a screen closing one of its own layers) and may close another later.
            m_closing = false;
            // Removes the dialog's parent rather than the dialog, so siblings such as a backdrop
            // go with it.
            if (mv::Node* holder = target->getParent())
                holder->removeFromParent();
        }
    });
    // From 0.8 the dialog swells to 1.05 in 0.1 s, then shrinks to 0 in 0.2 s, and the closing
    // step follows.
    dialog->runAction(
        mv::Sequence::create(mv::ScaleTo::create(0.1f, 1.05f), mv::ScaleTo::create(0.2f, 0.0f), finish));
    return true;
}

// The width goes 0, 1.1, 0.9, 1 in 0.3 s. Each step also drives the height towards 1, so a panel
// with another y scale loses it.
void Form::elasticPanelAction(mv::Node* node, Callback callback) {
    if (!node)
        return;
    node->stopAllActions();
    node->setScaleX(0.0f);
    mv::CallFunc* done = callback ? mv::CallFunc::create(std::move(callback)) : nullptr;
    node->runAction(mv::Sequence::create(mv::ScaleTo::create(0.1f, 1.1f, 1.0f),
                                         mv::ScaleTo::create(0.1f, 0.9f, 1.0f),
                                         mv::ScaleTo::create(0.1f, 1.0f, 1.0f), done));
}

// The tag data must already hold the home point when this is called; it is read now, so changing
// it during the move has no effect on the target.
void Form::restoreWidgetPosition(mv::Node* node, float seconds) {
    if (!node)
        return;
    const mv::Vec2 home = qel::QelUtils::toPoint(node->getTagData());
    if (seconds <= 0)
        node->setPosition(home);
    else
        node->runAction(mv::MoveTo::create(seconds, home));
}

// Despite the name, the widget ends up enabled: touch is off only during the move. The last
// argument is ignored.
void Form::restoreAndDisableWidget(mv::Node* widget, float seconds, float) {
    if (!widget)
        return;
    setWidgetTouch(widget, false);
    const mv::Vec2 home = qel::QelUtils::toPoint(widget->getTagData());
    // Shared by both paths, so an instant return and an animated one leave the widget in the same
    // state. It works on its argument and captures nothing, which lets it run after this method
    // has returned.
    auto settle = [](mv::Node* target) {
        setWidgetTouch(target, true);
        target->setVisible(true);
        target->setOpacity(255);
        target->removeChildByTag(kDecorationChildTag);
    };
    if (seconds <= 0) {
        widget->setPosition(home);
        settle(widget);
    } else {
        widget->runAction(
            mv::Sequence::create(mv::MoveTo::create(seconds, home), mv::CallFuncN::create(settle)));
    }
}

void Form::addParticleOnWidget(const std::string& plist, mv::Node* widget) {
    if (!widget)
        return;
    const mv::Size& size = widget->getContentSize();
    addParticleOnNode(plist, widget,
                      {size.width / 2 * widget->getScaleX(), size.height / 2 * widget->getScaleY()}, 10);
}

void Form::addParticleOnNode(const std::string& plist, mv::Node* node, const mv::Vec2& position, int z) {
    if (!node)
        return;
    mv::ParticleSystem* particles = mv::ParticleSystem::create(plist);
    if (!particles)
        return;
    // Without this, finished effects would pile up as children of the node. An effect that never
    // finishes still has to be removed by hand.
    particles->setAutoRemoveOnFinish(true);
    particles->setPosition(position);
    node->addChild(particles, z);
}

// Hides the direct children one by one; the node keeps its own visible flag.
void Form::hideWidgetItem(mv::Node* node) {
    if (!node)
        return;
    for (mv::Node* child : node->getChildren())
        child->setVisible(false);
}

// Shows every direct child, including those that were hidden before hideWidgetItem, so the pair
// does not restore an earlier mix.
void Form::showWidgetItem(mv::Node* node) {
    if (!node)
        return;
    for (mv::Node* child : node->getChildren())
        child->setVisible(true);
}

void Form::showSubWidgetByName(mv::Node* root, const std::string& name) {
    if (mv::Widget* widget = getChildWidgetByName(root, name))
        widget->setVisible(true);
}

void Form::hideSubWidgetByName(mv::Node* root, const std::string& name) {
    if (mv::Widget* widget = getChildWidgetByName(root, name))
        widget->setVisible(false);
}

// Works for nodes of any type, while showSubWidgetByName finds widgets only.
void Form::showSubNodeByName(mv::Node* node, const std::string& name) {
    if (node)
        if (mv::Node* child = node->getChildByName(name))
            child->setVisible(true);
}

void Form::hideSubNodeByName(mv::Node* node, const std::string& name) {
    if (node)
        if (mv::Node* child = node->getChildByName(name))
            child->setVisible(false);
}

// Gives null for a null root, so the show and hide helpers above need only one check.
mv::Widget* Form::getChildWidgetByName(mv::Node* root, const std::string& name) {
    if (!root)
        return nullptr;
    return root->findDescendantByName<mv::Widget>(name);
}

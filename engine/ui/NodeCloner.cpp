/*
 * Copies a node tree by recursion. cloneNode() hands widgets to their own clone() and sends other
 * nodes through copyOwnKind(), which makes a bare node of the right kind. The shared properties,
 * the content size and the children are then added to that bare node. A null result for a child
 * drops that child's subtree and the rest of the copy goes on.
 */
#include "engine/ui/NodeCloner.h"

#include <set>
#include <string>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace mv {
namespace {

Node* copySprite(const Sprite& model) {
    Sprite* copy = nullptr;
    if (model.getTexture()) {
        if (SpriteFrame* frame = model.getSpriteFrame())
            copy = Sprite::createWithSpriteFrame(frame);
    }
    // Reached without a texture or a frame, or when creation from the frame failed; an empty
    // sprite then still carries the flips and the blend function.
    if (!copy)
        copy = Sprite::create();
    if (copy) {
        copy->setFlippedX(model.isFlippedX());
        copy->setFlippedY(model.isFlippedY());
        copy->setBlendFunc(model.getBlendFunc());
    }
    return copy;
}

Node* copyScale9(const Scale9Sprite& model) {
    Scale9Sprite* copy = Scale9Sprite::createWithSpriteFrame(model.getSpriteFrame(), model.getCapInsets());
    if (copy)
        copy->setBlendFunc(model.getBlendFunc());
    return copy;
}

Node* copyLabel(const Label& model) {
    Label* copy = Label::createWithTTF(model.getString(), model.getFontFile(), model.getFontSize(),
                                       model.getDimensions(), model.getHorizontalAlignment(),
                                       model.getVerticalAlignment());
    if (copy)
        copy->setTextColor(model.getTextColor());
    return copy;
}

Node* copyLayerColor(const LayerColor& model) {
    const Size size = model.getContentSize();
    LayerColor* copy =
        LayerColor::create(Color4B(model.getColor(), model.getOpacity()), size.width, size.height);
    if (copy)
        copy->setBlendFunc(model.getBlendFunc());
    return copy;
}

Node* standIn(const Node& model) {
    // The set lives as long as the program, so a kind is logged at its first meeting and stays
    // quiet in later clones too.
    static std::set<std::string> reported;
    const std::string kind = typeid(model).name();
    if (reported.insert(kind).second)
        logWarn("clone: nodes of kind %s cannot be copied; a plain node stands in (first: '%s')",
                kind.c_str(), model.getName().c_str());
    return Node::create();
}

Node* copyOwnKind(const Node& model) {
    // Asked before the exact type tests, so that a node which can copy itself does so whatever
    // class it derives from.
    if (const auto* cloneable = dynamic_cast<const CloneableNode*>(&model))
        return cloneable->cloneSelf();
    // Types are compared exactly, not by dynamic_cast: a class derived from Sprite would otherwise
    // come back as a bare Sprite with its additions silently lost. It goes to standIn() instead,
    // which logs it.
    const std::type_info& kind = typeid(model);
    if (kind == typeid(Node))
        return Node::create();
    if (kind == typeid(Sprite))
        return copySprite(static_cast<const Sprite&>(model));
    if (kind == typeid(Scale9Sprite))
        return copyScale9(static_cast<const Scale9Sprite&>(model));
    if (kind == typeid(Label))
        return copyLabel(static_cast<const Label&>(model));
    if (kind == typeid(LayerColor))
        return copyLayerColor(static_cast<const LayerColor&>(model));
    return standIn(model);
}

}  // namespace

void copyNodeProperties(const Node& from, Node& to) {
    to.setName(from.getName());
    to.setTag(from.getTag());
    to.setNodeMark(from.getNodeMark());
    to.setTagData(from.getTagData());
    to.setAnchorPoint(from.getAnchorPoint());
    to.setPosition(from.getPosition());
    to.setScaleX(from.getScaleX());
    to.setScaleY(from.getScaleY());
    to.setRotation(from.getRotation());
    to.setVisible(from.isVisible());
    to.setOpacity(from.getOpacity());
    to.setColor(from.getColor());
    to.setCascadeOpacityEnabled(from.isCascadeOpacityEnabled());
    to.setCascadeColorEnabled(from.isCascadeColorEnabled());
    // A target that already sits under a parent keeps the z order it has there; a fresh copy has
    // no parent yet and takes the model's.
    if (!to.getParent())
        to.setLocalZOrder(from.getLocalZOrder());
}

Node* cloneNode(const Node* node) {
    if (!node)
        return nullptr;
    if (const auto* widget = dynamic_cast<const Widget*>(node))
        return widget->clone();
    Node* copy = copyOwnKind(*node);
    if (!copy)
        return nullptr;
    copyNodeProperties(*node, *copy);
    // copyNodeProperties() leaves the size out, so it is set here, over whatever size the new node
    // got when it was made.
    copy->setContentSize(node->getContentSize());
    for (Node* child : node->getChildren()) {
        if (Node* childCopy = cloneNode(child))
            copy->addChild(childCopy, child->getLocalZOrder());
    }
    return copy;
}

}  // namespace mv

#include "engine/layout/LayoutBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/layout/LayoutParticle.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/LayoutSkeleton.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/timeline/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

namespace mv {
namespace {

// The layouts being built, innermost last, so that a layout that includes itself is caught.
std::vector<std::string>& buildStack() {
    static std::vector<std::string> stack;
    return stack;
}

Vec2 defaultAnchor(LayoutNodeKind kind) {
    switch (kind) {
        case LayoutNodeKind::Node:
        case LayoutNodeKind::Panel:
        case LayoutNodeKind::ListView:
        case LayoutNodeKind::PageView:
        case LayoutNodeKind::LayoutFile:
            return {0, 0};
        default:
            return {0.5f, 0.5f};
    }
}

void applyCommon(Node& node, const LayoutNodeSpec& spec) {
    node.setName(spec.name);
    node.setTag(spec.tag);
    node.setAnchorPoint(spec.anchor.value_or(defaultAnchor(spec.kind)));
    node.setPosition(spec.position);
    node.setScaleX(spec.scaleX);
    node.setScaleY(spec.scaleY);
    node.setRotation(spec.rotation);
    node.setOpacity(spec.opacity);
    node.setColor(spec.color);
    node.setVisible(spec.visible);
    node.setCascadeOpacityEnabled(spec.cascadeOpacity);
    node.setCascadeColorEnabled(spec.cascadeColor);
}

// Size and touch: a widget given a size keeps it, unless told to adapt to its picture or text.
void applyWidget(Widget& widget, const LayoutNodeSpec& spec, bool touchByDefault) {
    if (spec.size) {
        widget.setContentSize(*spec.size);
        widget.ignoreContentAdaptWithSize(spec.adaptSize.value_or(false));
    } else if (spec.adaptSize) {
        widget.ignoreContentAdaptWithSize(*spec.adaptSize);
    }
    widget.setTouchEnabled(spec.touchEnabled.value_or(touchByDefault));
    widget.setSwallowTouches(spec.swallowTouches);
    widget.setEnabled(spec.enabled);
}

void applyPanel(Panel& panel, const LayoutNodeSpec& spec, bool clipByDefault) {
    if (spec.backgroundColor)
        panel.setBackgroundColor(*spec.backgroundColor);
    panel.setBackgroundColorOpacity(spec.backgroundOpacity);
    if (!spec.picture.empty()) {
        panel.setBackgroundImageScale9Enabled(spec.scale9);
        panel.setBackgroundImageCapInsets(spec.capInsets);
        panel.setBackgroundImage(spec.picture.name, spec.picture.type);
    }
    panel.setClippingEnabled(spec.clipping.value_or(clipByDefault));
}

Node* placeholder(const LayoutNodeSpec& spec) {
    Node* node = Node::create();
    applyCommon(*node, spec);
    if (spec.size)
        node->setContentSize(*spec.size);
    return node;
}

class Builder {
public:
    Node* build(const LayoutNodeSpec& spec) {
        Node* node = make(spec);
        if (!node)
            node = placeholder(spec);
        addChildren(*node, spec);
        return node;
    }

private:
    void addChildren(Node& node, const LayoutNodeSpec& spec) {
        auto* list = dynamic_cast<ListView*>(&node);
        for (const LayoutNodeSpec& childSpec : spec.children) {
            Node* child = build(childSpec);
            if (list) {
                child->setLocalZOrder(childSpec.zOrder);
                list->pushBackCustomItem(child);
            } else {
                node.addChild(child, childSpec.zOrder);
            }
        }
    }

    Node* make(const LayoutNodeSpec& spec) {
        switch (spec.kind) {
            case LayoutNodeKind::Node: {
                Node* node = Node::create();
                applyCommon(*node, spec);
                if (spec.size)
                    node->setContentSize(*spec.size);
                return node;
            }
            case LayoutNodeKind::Sprite:
                return makeSprite(spec);
            case LayoutNodeKind::Image: {
                ImageView* image = ImageView::create();
                applyCommon(*image, spec);
                image->setScale9Enabled(spec.scale9);
                image->setCapInsets(spec.capInsets);
                image->setFlippedX(spec.flipX);
                image->setFlippedY(spec.flipY);
                if (!spec.picture.empty())
                    image->loadTexture(spec.picture.name, spec.picture.type);
                applyWidget(*image, spec, false);
                return image;
            }
            case LayoutNodeKind::Button: {
                Button* button = Button::create();
                applyCommon(*button, spec);
                button->setScale9Enabled(spec.scale9);
                button->setCapInsets(spec.capInsets);
                button->loadTextures(spec.picture.name, spec.pressed.name, spec.disabled.name,
                                     spec.picture.type);
                if (spec.pressed.type != spec.picture.type)
                    button->loadTexturePressed(spec.pressed.name, spec.pressed.type);
                if (spec.disabled.type != spec.picture.type)
                    button->loadTextureDisabled(spec.disabled.name, spec.disabled.type);
                if (!spec.text.empty()) {
                    button->setTitleFontName(spec.font);
                    button->setTitleFontSize(spec.fontSize);
                    button->setTitleColor(spec.textColor);
                    button->setTitleText(spec.text);
                }
                applyWidget(*button, spec, true);
                return button;
            }
            case LayoutNodeKind::Text: {
                Text* text = Text::create();
                applyCommon(*text, spec);
                text->setFontName(spec.font);
                text->setFontSize(spec.fontSize);
                text->setTextColor(Color4B(spec.textColor, 255));
                text->setTextHorizontalAlignment(spec.hAlign);
                text->setTextVerticalAlignment(spec.vAlign);
                if (spec.outlineSize > 0)
                    text->enableOutline(Color4B(spec.outlineColor, 255), spec.outlineSize);
                text->setString(spec.text);
                applyWidget(*text, spec, false);
                return text;
            }
            case LayoutNodeKind::AtlasText: {
                TextAtlas* text = TextAtlas::create();
                applyCommon(*text, spec);
                text->setProperty(spec.text, spec.charMap, spec.itemWidth, spec.itemHeight, spec.startChar);
                applyWidget(*text, spec, false);
                return text;
            }
            case LayoutNodeKind::Panel: {
                Panel* panel = Panel::create();
                applyCommon(*panel, spec);
                applyPanel(*panel, spec, false);
                applyWidget(*panel, spec, false);
                return panel;
            }
            case LayoutNodeKind::ListView: {
                ListView* list = ListView::create();
                applyCommon(*list, spec);
                applyPanel(*list, spec, true);
                list->setDirection(spec.direction);
                list->setItemsMargin(spec.itemsMargin);
                if (spec.gravity)
                    list->setGravity(*spec.gravity);
                else
                    list->setGravity(spec.direction == ScrollDirection::Horizontal
                                         ? ListGravity::CenterVertical
                                         : ListGravity::CenterHorizontal);
                list->setBounceEnabled(spec.bounce);
                list->setInertiaScrollEnabled(spec.inertia);
                list->setScrollBarEnabled(spec.scrollBar);
                applyWidget(*list, spec, true);
                return list;
            }
            case LayoutNodeKind::PageView: {
                PageView* pages = PageView::create();
                applyCommon(*pages, spec);
                applyPanel(*pages, spec, true);
                pages->setBounceEnabled(spec.bounce);
                applyWidget(*pages, spec, true);
                return pages;
            }
            case LayoutNodeKind::LoadingBar: {
                LoadingBar* bar = LoadingBar::create();
                applyCommon(*bar, spec);
                bar->setScale9Enabled(spec.scale9);
                bar->setCapInsets(spec.capInsets);
                if (!spec.picture.empty())
                    bar->loadTexture(spec.picture.name, spec.picture.type);
                bar->setDirection(spec.barDirection);
                bar->setPercent(spec.percent);
                applyWidget(*bar, spec, false);
                return bar;
            }
            case LayoutNodeKind::Particle: {
                LayoutParticle* particle = LayoutParticle::create(spec.file);
                if (particle)
                    applyCommon(*particle, spec);
                return particle;
            }
            case LayoutNodeKind::Skeleton: {
                LayoutSkeleton* skeleton = LayoutSkeleton::create(spec.file, spec.atlas, spec.dataScale,
                                                                  spec.skin, spec.animation, spec.loop);
                if (skeleton)
                    applyCommon(*skeleton, spec);
                return skeleton;
            }
            case LayoutNodeKind::LayoutFile:
                return makeNested(spec);
        }
        return nullptr;
    }

    Node* makeSprite(const LayoutNodeSpec& spec) {
        Sprite* sprite = nullptr;
        if (spec.picture.type == PictureType::Frame && !spec.picture.empty())
            sprite = Sprite::createWithSpriteFrameName(spec.picture.name);
        else if (!spec.picture.empty())
            sprite = Sprite::create(spec.picture.name);
        if (!sprite)
            sprite = Sprite::create();
        applyCommon(*sprite, spec);
        sprite->setFlippedX(spec.flipX);
        sprite->setFlippedY(spec.flipY);
        return sprite;
    }

    Node* makeNested(const LayoutNodeSpec& spec) {
        Node* root = LayoutReader::createNode(spec.file);
        if (!root)
            return nullptr;
        if (!spec.name.empty())
            root->setName(spec.name);
        if (spec.tag != -1)
            root->setTag(spec.tag);
        if (spec.anchor)
            root->setAnchorPoint(*spec.anchor);
        if (spec.size)
            root->setContentSize(*spec.size);
        root->setPosition(spec.position);
        root->setScaleX(spec.scaleX);
        root->setScaleY(spec.scaleY);
        root->setRotation(spec.rotation);
        root->setOpacity(spec.opacity);
        root->setColor(spec.color);
        root->setVisible(spec.visible);
        if (!spec.animation.empty()) {
            if (Timeline* timeline = LayoutReader::createTimeline(spec.file)) {
                root->runAction(timeline);
                timeline->play(spec.animation, spec.loop);
            }
        }
        return root;
    }
};

}  // namespace

Node* LayoutBuilder::build(const LayoutData& layout) {
    auto& stack = buildStack();
    if (std::find(stack.begin(), stack.end(), layout.path) != stack.end()) {
        logError("layout %s includes itself; the inner copy is left out", layout.path.c_str());
        return nullptr;
    }
    for (const std::string& sheet : layout.sheets)
        SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
    stack.push_back(layout.path);
    Node* root = Builder().build(layout.root);
    stack.pop_back();
    return root;
}

}  // namespace mv

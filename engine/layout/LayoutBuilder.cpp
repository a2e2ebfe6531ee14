/*
 * Builds a tree of engine nodes from a parsed layout description. It loads the layout's sprite
 * sheets, then makes each node by its kind, applies the properties nodes share and those of the
 * kind, and builds the children recursively. A node that cannot be made is replaced by a plain
 * one, so its children still have a parent. An included layout is created through LayoutReader and
 * then adjusted by the node that includes it. A stack of layout paths shared by all builds stops a
 * layout from including itself.
 */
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
    // Static, because each call of LayoutBuilder::build makes its own Builder, and a stack kept
    // there would not show the outer layouts. It has no lock, so builds must not run on several
    // threads at once.
    static std::vector<std::string> stack;
    return stack;
}

// Used when the description gives no anchor: containers are placed by their (0, 0) corner,
// everything else by its centre. makeNested does not ask for it, so the LayoutFile case matters
// only for the placeholder of an include that failed.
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

// Writes every shared property, whether or not the layout stated it, so it runs right after
// creation and before the settings of the kind. The z order is left to addChildren and the size to
// the callers.
void applyCommon(Node& node, const LayoutNodeDescription& desc) {
    node.setName(desc.name);
    node.setTag(desc.tag);
    node.setAnchorPoint(desc.anchor.value_or(defaultAnchor(desc.kind)));
    node.setPosition(desc.position);
    node.setScaleX(desc.scaleX);
    node.setScaleY(desc.scaleY);
    node.setRotation(desc.rotation);
    node.setOpacity(desc.opacity);
    node.setColor(desc.color);
    node.setVisible(desc.visible);
    node.setCascadeOpacityEnabled(desc.cascadeOpacity);
    node.setCascadeColorEnabled(desc.cascadeColor);
}

// Size and touch: a widget given a size keeps it, unless told to adapt to its picture or text.
void applyWidget(Widget& widget, const LayoutNodeDescription& desc, bool touchByDefault) {
    // Three cases: a stated size switches adapting off unless the layout asks for it; adaptSize
    // alone sets just that flag; with neither, the widget keeps its own behaviour. The cases in
    // make call this after loading the picture or text, so a stated size is set last.
    if (desc.size) {
        widget.setContentSize(*desc.size);
        widget.ignoreContentAdaptWithSize(desc.adaptSize.value_or(false));
    } else if (desc.adaptSize) {
        widget.ignoreContentAdaptWithSize(*desc.adaptSize);
    }
    // touchByDefault is true for buttons, list views and page views and false for the other
    // widgets; a value in the layout wins over it.
    widget.setTouchEnabled(desc.touchEnabled.value_or(touchByDefault));
    widget.setSwallowTouches(desc.swallowTouches);
    widget.setEnabled(desc.enabled);
}

// Shared by panels, list views and page views. clipByDefault is false for a plain panel and true
// for the other two, whose content can reach past their edges.
void applyPanel(Panel& panel, const LayoutNodeDescription& desc, bool clipByDefault) {
    if (desc.backgroundColor)
        panel.setBackgroundColor(*desc.backgroundColor);
    panel.setBackgroundColorOpacity(desc.backgroundOpacity);
    if (!desc.picture.empty()) {
        panel.setBackgroundImageScale9Enabled(desc.scale9);
        panel.setBackgroundImageCapInsets(desc.capInsets);
        panel.setBackgroundImage(desc.picture.name, desc.picture.type);
    }
    panel.setClippingEnabled(desc.clipping.value_or(clipByDefault));
}

// Keeps the name, tag, place and size of the node it replaces, so a lookup by name still finds
// something and the children stay where the layout put them.
Node* placeholder(const LayoutNodeDescription& desc) {
    Node* node = Node::create();
    applyCommon(*node, desc);
    if (desc.size)
        node->setContentSize(*desc.size);
    return node;
}

class Builder {
public:
    Node* build(const LayoutNodeDescription& desc) {
        // Null comes back for a particle, skeleton or included layout that could not be created,
        // and for a kind that no case handles.
        Node* node = make(desc);
        if (!node)
            node = placeholder(desc);
        // Children are added for every kind, so those described under an included layout join that
        // layout's own root, after the children it already has.
        addChildren(*node, desc);
        return node;
    }

private:
    void addChildren(Node& node, const LayoutNodeDescription& desc) {
        // Asks the node, not desc.kind, so an included layout whose root is a ListView also
        // receives its children as list items.
        auto* list = dynamic_cast<ListView*>(&node);
        for (const LayoutNodeDescription& childDescription : desc.children) {
            Node* child = build(childDescription);
            if (list) {
                // pushBackCustomItem takes no z order, so it is set on the child beforehand;
                // addChild takes it as an argument.
                child->setLocalZOrder(childDescription.zOrder);
                list->pushBackCustomItem(child);
            } else {
                node.addChild(child, childDescription.zOrder);
            }
        }
    }

    // Makes the node alone, without children. Widgets follow one order: create, shared properties,
    // settings of the kind, then applyWidget. The switch has no default, so a new kind without a
    // case falls through to the null at the end and becomes a placeholder.
    Node* make(const LayoutNodeDescription& desc) {
        switch (desc.kind) {
            case LayoutNodeKind::Node: {
                Node* node = Node::create();
                applyCommon(*node, desc);
                if (desc.size)
                    node->setContentSize(*desc.size);
                return node;
            }
            case LayoutNodeKind::Sprite:
                return makeSprite(desc);
            case LayoutNodeKind::Image: {
                ImageView* image = ImageView::create();
                applyCommon(*image, desc);
                image->setScale9Enabled(desc.scale9);
                image->setCapInsets(desc.capInsets);
                image->setFlippedX(desc.flipX);
                image->setFlippedY(desc.flipY);
                if (!desc.picture.empty())
                    image->loadTexture(desc.picture.name, desc.picture.type);
                applyWidget(*image, desc, false);
                return image;
            }
            case LayoutNodeKind::Button: {
                Button* button = Button::create();
                applyCommon(*button, desc);
                button->setScale9Enabled(desc.scale9);
                button->setCapInsets(desc.capInsets);
                button->loadTextures(desc.picture.name, desc.pressed.name, desc.disabled.name,
                                     desc.picture.type);
                // loadTextures takes a single picture type for all three states. When the pressed
                // or disabled picture is of another type than the normal one, it is loaded again
                // with its own: with a normal picture of type Frame and a pressed one of another
                // type, only the pressed one is repeated.
                if (desc.pressed.type != desc.picture.type)
                    button->loadTexturePressed(desc.pressed.name, desc.pressed.type);
                if (desc.disabled.type != desc.picture.type)
                    button->loadTextureDisabled(desc.disabled.name, desc.disabled.type);
                // Without a text, font, size and colour are not applied either, and the button
                // keeps its own title settings.
                if (!desc.text.empty()) {
                    button->setTitleFontName(desc.font);
                    button->setTitleFontSize(desc.fontSize);
                    button->setTitleColor(desc.textColor);
                    button->setTitleText(desc.text);
                }
                applyWidget(*button, desc, true);
                return button;
            }
            case LayoutNodeKind::Text: {
                Text* text = Text::create();
                applyCommon(*text, desc);
                text->setFontName(desc.font);
                text->setFontSize(desc.fontSize);
                // The text colour has no alpha of its own, so it is made opaque here; transparency
                // comes from the node's opacity, set in applyCommon.
                text->setTextColor(Color4B(desc.textColor, 255));
                text->setTextHorizontalAlignment(desc.hAlign);
                text->setTextVerticalAlignment(desc.vAlign);
                // A size of 0 or below means no outline, and the outline colour is then ignored.
                if (desc.outlineSize > 0)
                    text->enableOutline(Color4B(desc.outlineColor, 255), desc.outlineSize);
                text->setString(desc.text);
                applyWidget(*text, desc, false);
                return text;
            }
            case LayoutNodeKind::AtlasText: {
                TextAtlas* text = TextAtlas::create();
                applyCommon(*text, desc);
                text->setProperty(desc.text, desc.charMap, desc.itemWidth, desc.itemHeight, desc.startChar);
                applyWidget(*text, desc, false);
                return text;
            }
            case LayoutNodeKind::Panel: {
                Panel* panel = Panel::create();
                applyCommon(*panel, desc);
                applyPanel(*panel, desc, false);
                applyWidget(*panel, desc, false);
                return panel;
            }
            case LayoutNodeKind::ListView: {
                ListView* list = ListView::create();
                applyCommon(*list, desc);
                applyPanel(*list, desc, true);
                list->setDirection(desc.direction);
                list->setItemsMargin(desc.itemsMargin);
                // Without a stated gravity the items are centred across the scroll direction:
                // vertically in a horizontal list, horizontally otherwise.
                if (desc.gravity)
                    list->setGravity(*desc.gravity);
                else
                    list->setGravity(desc.direction == ScrollDirection::Horizontal
                                         ? ListGravity::CenterVertical
                                         : ListGravity::CenterHorizontal);
                list->setBounceEnabled(desc.bounce);
                list->setInertiaScrollEnabled(desc.inertia);
                list->setScrollBarEnabled(desc.scrollBar);
                applyWidget(*list, desc, true);
                return list;
            }
            case LayoutNodeKind::PageView: {
                PageView* pages = PageView::create();
                applyCommon(*pages, desc);
                applyPanel(*pages, desc, true);
                pages->setBounceEnabled(desc.bounce);
                applyWidget(*pages, desc, true);
                return pages;
            }
            case LayoutNodeKind::LoadingBar: {
                LoadingBar* bar = LoadingBar::create();
                applyCommon(*bar, desc);
                bar->setScale9Enabled(desc.scale9);
                bar->setCapInsets(desc.capInsets);
                if (!desc.picture.empty())
                    bar->loadTexture(desc.picture.name, desc.picture.type);
                bar->setDirection(desc.barDirection);
                bar->setPercent(desc.percent);
                applyWidget(*bar, desc, false);
                return bar;
            }
            case LayoutNodeKind::Particle: {
                LayoutParticle* particle = LayoutParticle::create(desc.file);
                // On null, build puts a placeholder in its place and applies the shared properties
                // to that instead.
                if (particle)
                    applyCommon(*particle, desc);
                return particle;
            }
            case LayoutNodeKind::Skeleton: {
                LayoutSkeleton* skeleton = LayoutSkeleton::create(desc.file, desc.atlas, desc.dataScale,
                                                                  desc.skin, desc.animation, desc.loop);
                if (skeleton)
                    applyCommon(*skeleton, desc);
                return skeleton;
            }
            case LayoutNodeKind::LayoutFile:
                return makeNested(desc);
        }
        return nullptr;
    }

    // A picture of type Frame is looked up by frame name, which is why LayoutBuilder::build loads
    // the sheets first; other types are opened by their own name.
    Node* makeSprite(const LayoutNodeDescription& desc) {
        Sprite* sprite = nullptr;
        if (desc.picture.type == PictureType::Frame && !desc.picture.empty())
            sprite = Sprite::createWithSpriteFrameName(desc.picture.name);
        else if (!desc.picture.empty())
            sprite = Sprite::create(desc.picture.name);
        // An empty name or a picture that failed to load still gives a Sprite, so the flips below
        // have an object to work on and the node keeps its type.
        if (!sprite)
            sprite = Sprite::create();
        applyCommon(*sprite, desc);
        sprite->setFlippedX(desc.flipX);
        sprite->setFlippedY(desc.flipY);
        return sprite;
    }

    // The included root already carries properties from its own file. Name, tag, anchor and size
    // are replaced only where the including node states them, a tag of -1 counting as not stated;
    // position, scale, rotation, opacity, colour and visibility are always replaced. The cascade
    // flags are not touched.
    Node* makeNested(const LayoutNodeDescription& desc) {
        Node* root = LayoutReader::createNode(desc.file);
        // Null goes up through make to build, which then uses a placeholder.
        if (!root)
            return nullptr;
        if (!desc.name.empty())
            root->setName(desc.name);
        if (desc.tag != -1)
            root->setTag(desc.tag);
        if (desc.anchor)
            root->setAnchorPoint(*desc.anchor);
        if (desc.size)
            root->setContentSize(*desc.size);
        root->setPosition(desc.position);
        root->setScaleX(desc.scaleX);
        root->setScaleY(desc.scaleY);
        root->setRotation(desc.rotation);
        root->setOpacity(desc.opacity);
        root->setColor(desc.color);
        root->setVisible(desc.visible);
        if (!desc.animation.empty()) {
            // The timeline comes from the same file as the nodes. If there is none, the root is
            // returned without animation.
            if (Timeline* timeline = LayoutReader::createTimeline(desc.file)) {
                root->runAction(timeline);
                timeline->play(desc.animation, desc.loop);
            }
        }
        return root;
    }
};

}  // namespace

// Returns null for a layout that is already being built. If A includes B and B includes A, the
// second A is found on the stack [A, B] and stops there. Including one layout twice side by side
// is fine, since its path is popped after the first build. Layouts are told apart by the exact
// text of their path.
Node* LayoutBuilder::build(const LayoutData& layout) {
    auto& stack = buildStack();
    if (std::find(stack.begin(), stack.end(), layout.path) != stack.end()) {
        logError("layout %s includes itself; the inner copy is left out", layout.path.c_str());
        return nullptr;
    }
    // Must come before the nodes are built, because sprites look up their frames by name as they
    // are created.
    for (const std::string& sheet : layout.sheets)
        SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
    // Push and pop must stay paired: a return added between them would leave the path behind, and
    // every later build of this layout would be refused as including itself.
    stack.push_back(layout.path);
    Node* root = Builder().build(layout.root);
    stack.pop_back();
    return root;
}

}  // namespace mv

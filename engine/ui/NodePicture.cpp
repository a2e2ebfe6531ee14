/*
 * Finds out which picture-showing kind a node is and passes the picture to that kind's own setter.
 * The widgets take the name and type and load for themselves. A sprite takes a frame, so the frame
 * is looked up here first.
 */
#include "engine/ui/NodePicture.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"

namespace mv {

bool setNodePicture(Node* node, std::string_view name, PictureType type) {
    if (!node)
        return false;
    if (auto* image = dynamic_cast<ImageView*>(node)) {
        image->loadTexture(name, type);
        return image->hasPicture();
    }
    if (auto* button = dynamic_cast<Button*>(node)) {
        button->loadTextureNormal(name, type);
        return true;
    }
    if (auto* bar = dynamic_cast<LoadingBar*>(node)) {
        bar->loadTexture(name, type);
        return true;
    }
    if (auto* panel = dynamic_cast<Panel*>(node)) {
        panel->setBackgroundImage(name, type);
        return true;
    }
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        SpriteFrameCache& frames = SpriteFrameCache::getInstance();
        SpriteFrame* frame =
            type == PictureType::Frame ? frames.getSpriteFrameByName(name) : frames.getPictureFrame(name);
        // The lookup comes before the sprite is touched, so a missing frame leaves the old picture
        // showing.
        if (!frame)
            return false;
        sprite->setSpriteFrame(frame);
        return true;
    }
    return false;
}

}  // namespace mv

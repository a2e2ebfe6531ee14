/*
 * Builds an autoreleased fish sprite from a cached sprite frame.
 */
#include "MiniGames/Fish.h"

#include <new>

#include "engine/render/SpriteFrameCache.h"

Fish* Fish::create(const std::string& frameName, FISH_ID id) {
    // Looked up before the allocation, so a missing frame leaves nothing to release.
    mv::SpriteFrame* frame = mv::SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame)
        return nullptr;
    auto* fish = new (std::nothrow) Fish();
    if (!fish)
        return nullptr;
    if (!fish->initWithSpriteFrame(frame)) {
        fish->release();
        return nullptr;
    }
    fish->setFishID(id);
    fish->autorelease();
    return fish;
}

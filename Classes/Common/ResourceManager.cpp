/*
 * Turns a screen's group number into its sprite sheets and moves them in and out of the shared
 * sprite-frame cache. Loading and removing by scene both start from getResourceListByScene and
 * name a sheet by sheetPath(), so they agree on what is held. Freeing takes two steps: the frames
 * go at once, the unused textures later in a timer callback.
 */
#include "Common/ResourceManager.h"

#include <malloc.h>

#include "Json/ConfigDataCenter.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scheduler/Scheduler.h"

namespace {

ResourceManager* s_instance = nullptr;

}  // namespace

ResourceManager* ResourceManager::getInstance() {
    // The catalogue is taken only here: if gather() gives null at the first call, this instance
    // stays empty for the whole run.
    if (!s_instance)
        s_instance = new ResourceManager(ConfigDataCenter::instance()->gather());
    return s_instance;
}

ResourceManager::ResourceManager(const rapidjson::Document* catalogue) {
    m_resources.load(catalogue, "Gather");
}

const Resource* ResourceManager::getResourceByResourceID(int id) const {
    return m_resources.findFirst([id](const Resource& resource) { return resource.getID() == id; });
}

std::vector<const Resource*> ResourceManager::getResourceListByScene(Resource_EnumID scene) const {
    std::vector<const Resource*> group;
    for (const Resource* resource : m_resources.records()) {
        if (resource->getScene() == scene)
            group.push_back(resource);
    }
    return group;
}

void ResourceManager::loadSheet(const Resource& resource) {
    if (resource.hasSheet())
        mv::SpriteFrameCache::getInstance().addSpriteFramesWithFile(resource.sheetPath());
}

void ResourceManager::loadResourceByScene(Resource_EnumID scene) {
    for (const Resource* resource : getResourceListByScene(scene))
        loadSheet(*resource);
}

std::vector<mv::TexturePreloader::NameList> ResourceManager::preloadLists(
    std::vector<Resource_EnumID> groups, mv::TexturePreloader::NameList pictures) {
    // Both lambdas may run after this function has returned, so each holds its own copy of
    // `groups` and reaches the manager through getInstance().
    auto pages = [groups] {
        std::vector<std::string> found;
        for (Resource_EnumID group : groups) {
            for (const Resource* resource : getInstance()->getResourceListByScene(group)) {
                if (!resource->hasSheet())
                    continue;
                std::string page = mv::SpriteFrameCache::getInstance().getSheetPicture(resource->sheetPath());
                if (!page.empty())
                    found.push_back(std::move(page));
            }
        }
        return found;
    };
    // Belongs second in the returned list: loading the groups before their pages are ready would
    // decode the pictures here instead. `pictures` may be empty, which gives no further names.
    auto sheetsThenPictures = [groups, pictures = std::move(pictures)] {
        for (Resource_EnumID group : groups)
            getInstance()->loadResourceByScene(group);
        return pictures ? pictures() : std::vector<std::string>{};
    };
    return {std::move(pages), std::move(sheetsThenPictures)};
}

void ResourceManager::loadResourceByResourceID(int id) {
    if (const Resource* resource = getResourceByResourceID(id))
        loadSheet(*resource);
    else
        mv::logWarn("ResourceManager::loadResourceByResourceID: no sheet record %d", id);
}

void ResourceManager::removeResourceByScene(Resource_EnumID scene, bool delayed) {
    for (const Resource* resource : getResourceListByScene(scene)) {
        if (resource->hasSheet())
            mv::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(resource->sheetPath());
    }
    // Asked for even when the group has no sheets, since the purge covers all unused textures and
    // not just this group's.
    if (delayed)
        delayClearMemory();
}

void ResourceManager::delayClearMemory() {
    // A repeat count of 0 makes the timer fire once. The callback uses no member; `this` and the
    // key only identify the timer.
    mv::Director::getInstance().getScheduler().schedule(
        [](float) {
            mv::TextureCache::getInstance().removeUnusedTextures();
            // The pictures' pixels were the largest blocks of the heap; hand what they leave free
            // back to the system, so a screen's memory goes when the screen does.
            ::malloc_trim(0);
        },
        this, kClearDelay, 0, 0.0f, false, kClearScheduleKey);
}

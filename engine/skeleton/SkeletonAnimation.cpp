/*
 * Puts a skeleton into the scene: the node joins shared data, a Skeleton with the pose and an
 * AnimationState with the tracks, and draws the result with the atlas page. Each update hands the
 * elapsed time and the skeleton to the state, and draw() turns the current pose into quads. When
 * there is no data, skeleton and state are missing too: init() returns false, and the public
 * methods that use them check first. Calls that can run listeners hold a reference to the node
 * until they return.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <new>

#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonDrawing.h"
#include "engine/skeleton/SkeletonLoader.h"

namespace mv {

SkeletonAnimation* SkeletonAnimation::createWithFiles(const std::string& jsonFile,
                                                      const std::string& atlasFile, float scale) {
    return initAndAutorelease(new (std::nothrow) SkeletonAnimation(jsonFile, atlasFile, scale));
}

SkeletonAnimation* SkeletonAnimation::createWithData(std::shared_ptr<const SkeletonData> data) {
    return initAndAutorelease(new (std::nothrow) SkeletonAnimation(std::move(data)));
}

// Delegates so that both ways of making a node share one setup. A null result from the loader
// leaves skeleton and state unset, which init() reports.
SkeletonAnimation::SkeletonAnimation(const std::string& jsonFile, const std::string& atlasFile, float scale)
    : SkeletonAnimation(SkeletonLoader::load(jsonFile, atlasFile, scale)) {}

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {
    if (!m_data)
        return;
    // The parameter has been moved from by now, so m_data is what gets passed on. Skeleton and
    // state must share the same data, since the animations address bones and slots by index.
    m_skeleton = std::make_unique<Skeleton>(m_data);
    m_state = std::make_unique<AnimationState>(m_data);
    // A page a loading screen has decoded already, or that a loaded sheet holds, is taken now, so
    // that no purge of unused textures can drop it before the first draw; any other page still
    // loads on first sight.
    if (m_data->atlas) {
        const std::string& path = m_data->atlas->getPagePath();
        if (SpriteFrame* frame = SpriteFrameCache::getInstance().findSpriteFrame(path)) {
            takePage(frame);
        } else if (Texture* page = TextureCache::getInstance().getTextureForKey(path)) {
            // Here the texture is the page itself, so m_pageOrigin stays at zero.
            m_page = page;
            m_pageLoaded = true;
        }
    }
}

// Settles which texture holds the atlas page and where in it the page starts. Needs m_data->atlas
// to be set, which both callers check.
void SkeletonAnimation::takePage(SpriteFrame* frame) {
    // Set before the null check, so that a missing page is asked for once and not again on every
    // draw.
    m_pageLoaded = true;
    if (!frame)
        return;  // a missing page is logged by the cache and then draws nothing
    if (frame->isRotated()) {
        // A sheet that turned the page cannot give back its regions: the file can.
        m_page = TextureCache::getInstance().addImage(m_data->atlas->getPagePath());
        return;
    }
    // A sheet may have cut the page's clear margins away: its regions keep their places from where
    // the page's top-left corner would be (the kept rectangle's corner, y down, from the offset).
    const Rect& rect = frame->getRect();
    const Size& page = frame->getOriginalSize();
    // The offset runs from the page's centre to the kept part's centre, y up. A 100x80 page with a
    // 60x40 kept part and offset (5, 10) gives x = 50 + 5 - 30 = 25 and y = 40 - 10 - 20 = 10: the
    // margins cut from the left and the top.
    const Vec2 kept{page.width / 2 + frame->getOffset().x - rect.size.width / 2,
                    page.height / 2 - frame->getOffset().y - rect.size.height / 2};
    m_page = frame->getTexture();
    // Continuing with the kept part at (200, 300) in the sheet, the origin is (175, 290), and a
    // region at (30, 20) of the page is found at (205, 310). The origin may be negative when the
    // kept part lies near the sheet's edge.
    m_pageOrigin = {rect.origin.x - kept.x, rect.origin.y - kept.y};
}

// The state goes without ending its entries: nobody is told anything once the node is gone.
SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::init() {
    if (!Node::init())
        return false;
    return m_skeleton != nullptr;
}

// Shared gate of setAnimation() and addAnimation(): null means the call must not go on to m_state,
// which also covers a node without data. The result points into m_data, so it is valid as long as
// the data lives.
const KeyedAnimation* SkeletonAnimation::findAnimationOrLog(int trackIndex, std::string_view name,
                                                            const char* operation) const {
    if (!m_data)
        return nullptr;
    if (trackIndex < 0) {
        logWarn("skeleton \"%s\": %s: track %d does not exist", m_data->fileName.c_str(), operation,
                trackIndex);
        return nullptr;
    }
    const KeyedAnimation* animation = m_data->findAnimation(name);
    if (!animation) {
        // The length is passed along because a string_view need not end in a zero byte.
        logWarn("skeleton \"%s\": %s: no animation \"%.*s\"; the track is left as it was",
                m_data->fileName.c_str(), operation, static_cast<int>(name.size()), name.data());
    }
    return animation;
}

TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, std::string_view name, bool loop) {
    const KeyedAnimation* animation = findAnimationOrLog(trackIndex, name, "setAnimation");
    if (!animation)
        return nullptr;
    // A listener run by this call may drop the last other reference to the node. Holding one here
    // puts off the destructor, so m_state is not destroyed while its own method is running.
    RefPtr<SkeletonAnimation> keepAlive(this);
    return m_state->setAnimation(trackIndex, *animation, loop);
}

TrackEntry* SkeletonAnimation::addAnimation(int trackIndex, std::string_view name, bool loop, float delay) {
    const KeyedAnimation* animation = findAnimationOrLog(trackIndex, name, "addAnimation");
    if (!animation)
        return nullptr;
    // Takes no extra reference, as callbacks come from update, setAnimation and the clear calls,
    // not from queuing.
    return m_state->addAnimation(trackIndex, *animation, loop, delay);
}

TrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const {
    return m_state ? m_state->getCurrent(trackIndex) : nullptr;
}

std::string SkeletonAnimation::getCurrentAnimationName(int trackIndex) const {
    TrackEntry* entry = getCurrent(trackIndex);
    return entry ? entry->getAnimationName() : std::string();
}

void SkeletonAnimation::clearTrack(int trackIndex) {
    if (!m_state)
        return;
    RefPtr<SkeletonAnimation> keepAlive(this);
    m_state->clearTrack(trackIndex);
}

void SkeletonAnimation::clearTracks() {
    if (!m_state)
        return;
    RefPtr<SkeletonAnimation> keepAlive(this);
    m_state->clearTracks();
}

// Unlike setAnimation(), an unknown name is not logged here, so this suits a check before playing.
bool SkeletonAnimation::hasAnimation(std::string_view name) const {
    return m_data && m_data->findAnimation(name) != nullptr;
}

// Without a state the value is dropped, and getTimeScale() goes on giving 1.
void SkeletonAnimation::setTimeScale(float scale) {
    if (m_state)
        m_state->setTimeScale(scale);
}

float SkeletonAnimation::getTimeScale() const {
    return m_state ? m_state->getTimeScale() : 1.0f;
}

// Assigning replaces the listener set before, so the node has one of each kind; the same holds for
// the three setters below.
void SkeletonAnimation::setStartListener(TrackListener listener) {
    if (m_state)
        m_state->listeners().start = std::move(listener);
}

void SkeletonAnimation::setEndListener(TrackListener listener) {
    if (m_state)
        m_state->listeners().end = std::move(listener);
}

void SkeletonAnimation::setCompleteListener(CompleteListener listener) {
    if (m_state)
        m_state->listeners().complete = std::move(listener);
}

void SkeletonAnimation::setEventListener(EventListener listener) {
    if (m_state)
        m_state->listeners().event = std::move(listener);
}

// Resets the pose only: the tracks are not touched and go on playing.
void SkeletonAnimation::setToSetupPose() {
    if (m_skeleton)
        m_skeleton->setToSetupPose();
}

void SkeletonAnimation::setBonesToSetupPose() {
    if (m_skeleton)
        m_skeleton->setBonesToSetupPose();
}

void SkeletonAnimation::setSlotsToSetupPose() {
    if (m_skeleton)
        m_skeleton->setSlotsToSetupPose();
}

bool SkeletonAnimation::setSkin(std::string_view skinName) {
    if (!m_skeleton)
        return false;
    if (m_skeleton->setSkin(skinName))
        return true;
    logWarn("skeleton \"%s\": no skin \"%.*s\"", m_data->fileName.c_str(), static_cast<int>(skinName.size()),
            skinName.data());
    return false;
}

bool SkeletonAnimation::setAttachment(std::string_view slotName, std::string_view attachmentName) {
    if (!m_skeleton)
        return false;
    int slot = m_data->findSlot(slotName);
    // The slot test comes first, so an unknown slot and an unknown attachment end in the same log
    // line. An empty attachment name works for any known slot.
    if (slot >= 0 && m_skeleton->setAttachment(slot, attachmentName))
        return true;
    logWarn("skeleton \"%s\": no attachment \"%.*s\" in slot \"%.*s\"", m_data->fileName.c_str(),
            static_cast<int>(attachmentName.size()), attachmentName.data(), static_cast<int>(slotName.size()),
            slotName.data());
    return false;
}

bool SkeletonAnimation::hasBone(std::string_view boneName) const {
    return m_data && m_data->findBone(boneName) >= 0;
}

Vec2 SkeletonAnimation::getBoneWorldPosition(std::string_view boneName) const {
    int bone = m_data ? m_data->findBone(boneName) : -1;
    if (bone < 0) {
        logWarn("skeleton \"%s\": no bone \"%.*s\"", m_data ? m_data->fileName.c_str() : "?",
                static_cast<int>(boneName.size()), boneName.data());
        return {};
    }
    // A bone index of 0 or more means m_data is set, and then m_skeleton is too. The position
    // dates from the last updateWorldTransform(): local values changed since do not show yet.
    const AffineTransform& world = m_skeleton->getBones()[static_cast<size_t>(bone)].world;
    return {world.tx, world.ty};
}

std::vector<SkeletonQuad> SkeletonAnimation::collectQuads() const {
    return m_skeleton ? collectNodeQuads(*this, *m_skeleton) : std::vector<SkeletonQuad>{};
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::update(float dt) {
    // A paused node discards dt rather than saving it up, so it later goes on from where it
    // stopped.
    if (!m_state || isPaused())
        return;
    RefPtr<SkeletonAnimation> keepAlive(this);
    m_state->update(dt, *m_skeleton);
}

void SkeletonAnimation::pause() {
    Node::pause();
    // The isPaused() test in update() acts only from the next call on; halt() is what ends an
    // update already running when a listener pauses the node.
    if (m_state)
        m_state->halt();
}

void SkeletonAnimation::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!m_skeleton)
        return;
    // Armatures have no atlas and skip this, since their pictures come from the sprite-frame
    // cache.
    if (!m_pageLoaded && m_data->atlas) {
        // Loaded on first sight, once: a missing page is logged by the cache and then draws nothing.
        takePage(SpriteFrameCache::getInstance().getPictureFrame(m_data->atlas->getPagePath()));
    }
    // Atlas and page may be null here; quads that need them are then skipped, while sprite-frame
    // quads still draw.
    drawSkeletonQuads(renderer, nodeToWorld, collectQuads(), m_data->atlas.get(), m_page.get(), m_pageOrigin);
}

}  // namespace mv

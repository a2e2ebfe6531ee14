/*
 * Forwards adverts and the sound switch to the hooks the host has assigned, and carries the
 * sounds, frame animations and node helpers the mini-games share. One heap instance, made on first
 * request, serves its callers, and its delayed steps hang on a single timer target that the
 * destructor unschedules. Starting a sound asks the sound hook first; stopping one does not.
 * returnGameMainScene closes the module in a fixed order: sounds, banner, graphics, result, then
 * the scene pop.
 */
#include "MiniGames/MiniGTools.h"

#include <cstdio>
#include <new>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/ui/Widget.h"

namespace {

MiniGTools* s_instance = nullptr;

// Has no content of its own: its identity is what the delayed steps are scheduled under, since
// MiniGTools is not an mv::Ref.
struct TimerTarget : mv::Ref {};

constexpr float kFrameSeconds = 0.1f;
constexpr float kWidgetLockSeconds = 0.5f;
constexpr float kTextureClearSeconds = 0.02f;

// The enum value is the row number in musicDatas, and at() throws for a value without a row
// instead of reading past the table.
const _MusicEffect& soundEntry(EFFECT_MUSIC sound) {
    return musicDatas.at(static_cast<size_t>(sound));
}

}  // namespace

MiniGTools* MiniGTools::getInstance() {
    if (!s_instance)
        s_instance = new (std::nothrow) MiniGTools();
    return s_instance;
}

void MiniGTools::purgeInstance() {
    delete s_instance;
    s_instance = nullptr;
}

MiniGTools::MiniGTools() {
    auto* target = new TimerTarget();
    m_timerTarget = target;
    // The RefPtr holds its own reference by now, so the one from new is given up here; otherwise
    // the target would leak.
    target->release();
}

// The timer set by showPopAd captures this, so it must be gone before the instance is.
MiniGTools::~MiniGTools() {
    mv::Director::getInstance().getScheduler().unscheduleAllForTarget(m_timerTarget.get());
}

// The hook is tested first because calling an empty std::function throws; the other wrappers
// follow the same pattern.
bool MiniGTools::isSoundEnabled() const {
    return isSoundEnabledFunc && isSoundEnabledFunc();
}

bool MiniGTools::isNativeAdLoaded() const {
    return isNativeAdLoadedFunc && isNativeAdLoadedFunc();
}

bool MiniGTools::isShowAdLeaveGame() const {
    return isShowAdLeaveGameFunc && isShowAdLeaveGameFunc();
}

void MiniGTools::showNativeAd(mv::Node* node) const {
    // toWorldRect dereferences the node, so null has to stop here.
    if (showNativeAdFunc && node)
        showNativeAdFunc(toWorldRect(node));
}

void MiniGTools::hideNativeAd() const {
    if (hideNativeAdFunc)
        hideNativeAdFunc();
}

void MiniGTools::showLoadingNativeAd() const {
    if (showLoadingNativeAdFunc)
        showLoadingNativeAdFunc();
}

void MiniGTools::showPop1() const {
    if (showPop1Func)
        showPop1Func();
}

void MiniGTools::showPop2() const {
    if (showPop2Func)
        showPop2Func();
}

// The two hooks are tested separately, so the confirmation still runs when the second step has no
// hook.
void MiniGTools::showPop2AndConfirm() const {
    showPop2();
    if (confirmPopFunc)
        confirmPopFunc();
}

void MiniGTools::showNormalPopAd() const {
    if (showNormalPopAdFunc)
        showNormalPopAdFunc();
}

void MiniGTools::hidePopAd() const {
    if (hidePopAdFunc)
        hidePopAdFunc();
}

void MiniGTools::showBannerAd() const {
    if (showBannerAdFunc)
        showBannerAdFunc();
}

void MiniGTools::hideBannerAd() const {
    if (hideBannerAdFunc)
        hideBannerAdFunc();
}

bool MiniGTools::isRejectPopAndNative() const {
    return isRejectPopAndNativeFunc && isRejectPopAndNativeFunc();
}

bool MiniGTools::isShowRandomPopAvailable() const {
    return isShowRandomPopAvailableFunc && isShowRandomPopAvailableFunc();
}

// Without a hook for the first step nothing is scheduled either, so the second step never appears
// alone through this path.
void MiniGTools::showPopAd(float delay) {
    if (!showPop1Func)
        return;
    showPop1Func();
    // Zero repeats make it fire once, after the delay. The second hook is looked up when the timer
    // fires, not now. The key differs in case from the texture timer's, which shares this target.
    mv::Director::getInstance().getScheduler().schedule([this](float) { showPop2(); }, m_timerTarget.get(),
                                                        0.0f, 0, delay, false, "SCHEDULE_CLEAR");
}

unsigned MiniGTools::playEffect(EFFECT_MUSIC sound, bool loop) {
    if (!isSoundEnabled())
        return 0;
    const unsigned id =
        mv::AudioEngine::getInstance().playEffect(soundEntry(sound).ogg, loop, 1.0f, 0.0f, 1.0f);
    mv::logDebug("GTools::playEffect SoundId=%u  , key=%d", id, static_cast<int>(sound));
    return id;
}

void MiniGTools::stopEffect(unsigned id) {
    // 0 is the id of an effect that never played.
    if (id != 0)
        mv::AudioEngine::getInstance().stopEffect(id);
}

// With sound off it returns before the stop, so it neither starts a track nor ends one.
void MiniGTools::playBgMusic(EFFECT_MUSIC sound, bool loop) {
    if (!isSoundEnabled())
        return;
    mv::AudioEngine& audio = mv::AudioEngine::getInstance();
    audio.stopBackgroundMusic(false);
    audio.preloadBackgroundMusic(soundEntry(sound).ogg);
    audio.playBackgroundMusic(soundEntry(sound).ogg, loop);
}

// Not gated by the sound hook, so music can still be stopped after the player has switched sound
// off.
void MiniGTools::stopBgMusic(bool release) {
    mv::AudioEngine::getInstance().stopBackgroundMusic(release);
}

void MiniGTools::preloadAllEffect() {
    mv::AudioEngine& audio = mv::AudioEngine::getInstance();
    for (const _MusicEffect& sound : musicDatas) {
        if (sound.isMusic)
            audio.preloadBackgroundMusic(sound.ogg);
        else
            audio.preloadEffect(sound.ogg);
    }
}

// Covers the short effects alone; rows marked as music are skipped.
void MiniGTools::unloadAllEffect() {
    mv::AudioEngine& audio = mv::AudioEngine::getInstance();
    for (const _MusicEffect& sound : musicDatas)
        if (!sound.isMusic)
            audio.unloadEffect(sound.ogg);
}

void MiniGTools::stopAllSound() {
    mv::AudioEngine& audio = mv::AudioEngine::getInstance();
    audio.stopAllEffects();
    audio.stopBackgroundMusic(false);
}

// A gap shortens the animation instead of failing it: asked for 5 frames with number 03 absent, it
// caches frames 01 and 02 and returns true.
bool MiniGTools::addAnimation(const std::string& prefix, const std::string& name, int count) {
    std::vector<mv::SpriteFrame*> frames;
    char frameName[256];
    for (int i = 1; i <= count; ++i) {
        // Numbers are padded to two digits, so frame 7 is looked up as "<prefix>07.png".
        std::snprintf(frameName, sizeof frameName, "%s%02d.png", prefix.c_str(), i);
        mv::SpriteFrame* frame = mv::SpriteFrameCache::getInstance().findSpriteFrame(frameName);
        if (!frame)
            break;
        frames.push_back(frame);
    }
    if (frames.empty())
        return false;
    mv::Animation* animation = mv::Animation::createWithSpriteFrames(frames, kFrameSeconds, 1);
    if (!animation)
        return false;
    mv::AnimationCache::getInstance().addAnimation(animation, name);
    return true;
}

void MiniGTools::removeAnimation(const std::string& name) {
    mv::AnimationCache::getInstance().removeAnimation(name);
}

// Minutes wrap at 60: 3725 seconds give 5 seconds and 62 % 60 = 2 minutes, so "2:05".
std::string MiniGTools::intToTime(int seconds) {
    const int secs = seconds % 60;
    const int minutes = (seconds / 60) % 60;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", minutes, secs);
    return text;
}

void MiniGTools::delayEnableWidget(mv::Widget* widget) {
    if (!widget)
        return;
    widget->setEnabled(false);
    // The action runs on the widget itself and the callback gets the node as its argument, so no
    // widget pointer is captured.
    widget->runAction(mv::Sequence::create(mv::DelayTime::create(kWidgetLockSeconds),
                                           mv::CallFuncN::create([](mv::Node* node) {
                                               if (auto* target = dynamic_cast<mv::Widget*>(node))
                                                   target->setEnabled(true);
                                           })));
}

// The box is in the parent's space. Only its origin is converted; width and height stay in the
// parent's units. A node without a parent keeps its box unchanged.
mv::Rect MiniGTools::toWorldRect(const mv::Node* node) {
    mv::Rect box = node->getBoundingBox();
    if (const mv::Node* parent = node->getParent())
        box.origin = parent->convertToWorldSpace(box.origin);
    return box;
}

mv::Vec2 MiniGTools::toWorldPoint(const mv::Node* node) {
    if (const mv::Node* parent = node->getParent())
        return parent->convertToWorldSpace(node->getPosition());
    return node->getPosition();
}

// Recurses depth first, the node before its children; resumeNode walks the same way, so a pair of
// calls covers the same nodes if the tree has not changed between them.
void MiniGTools::pauseNode(mv::Node* node) {
    if (!node)
        return;
    node->pause();
    for (mv::Node* child : node->getChildren())
        pauseNode(child);
}

void MiniGTools::resumeNode(mv::Node* node) {
    if (!node)
        return;
    node->resume();
    for (mv::Node* child : node->getChildren())
        resumeNode(child);
}

void MiniGTools::returnGameMainScene(int result) {
    stopAllSound();
    if (isShowAdLeaveGame())
        showBannerAd();
    else
        hideBannerAd();

    mv::SpriteFrameCache& frames = mv::SpriteFrameCache::getInstance();
    mv::ArmatureDataManager& armatures = mv::ArmatureDataManager::getInstance();
    frames.removeSpriteFramesFromFile("Minigames/FindCat/FindCatAni.plist");
    armatures.removeArmatureFileInfo("Minigames/FindCat/FindCatAni.json");
    frames.removeSpriteFramesFromFile("Minigames/Fishing/Fishing.plist");
    frames.removeSpriteFramesFromFile("Minigames/HitMouse/hitmouse.plist");
    armatures.removeArmatureFileInfo("Minigames/HitMouse/HitMouseAni.json");
    // Delayed because the closing scene still holds its textures while this method runs, and
    // removeUnusedTextures frees just those nobody uses.
    mv::Director::getInstance().getScheduler().schedule(
        [](float) { mv::TextureCache::getInstance().removeUnusedTextures(); }, m_timerTarget.get(), 0.0f, 0,
        kTextureClearSeconds, false, "schedule_clear");

    if (resultCallback) {
        // Cleared before the call: the host may open the mini-games again from inside it.
        auto callback = std::move(resultCallback);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly.
        resultCallback = nullptr;
        callback(result);
    }
    mv::Director::getInstance().popScene();
}

/*
 * Adapts nodes placed for the reference layout to the real window, and gathers small helpers for
 * random draws, texts, animations and adverts. The layout operations read the window size from the
 * director and the factors from the globals that DesignSize::store fills, so they belong after
 * launch: before it, a factor of 0 would collapse scales and positions. They change the node in
 * place, starting from its current values, so most of them are meant to run once per node. Advert
 * rectangles go the other way, from design units to device pixels, before they reach QelSDK.
 */
#include "Common/GTools.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <new>

#include "Common/DesignSize.h"
#include "SDK/QelSDK.h"
#include "engine/actions/Fade.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Image.h"
#include "engine/render/LayerColor.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

GTools* s_instance = nullptr;

constexpr int kSplashZOrder = 100;
constexpr float kSplashSeconds = 0.5f;
constexpr float kAnimationFrameSeconds = 0.1f;

// Asked afresh on every use, because the director's answer changes once the design resolution is
// set; a size kept from before that would be the frame's.
mv::Size windowSize() {
    return mv::Director::getInstance().getWinSize();
}

// Design units to device pixels in single precision, as the placements were tuned with it, truncated
// toward zero; values beyond the integer range (or not numbers) are held in range, never cast blindly.
int toDevicePixels(float designUnits, float pixelsPerUnit) {
    const float pixels = std::trunc(designUnits * pixelsPerUnit);
    // Tested first because clamp cannot bring a NaN into range, and converting one to int is
    // undefined.
    if (std::isnan(pixels))
        return 0;
    // The limits are compared as doubles because a float cannot hold the largest int: it would
    // round up to 2147483648, one past the range, and the cast would overflow.
    return static_cast<int>(std::clamp(static_cast<double>(pixels),
                                       static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

void halveX(mv::Node* node) {
    node->setPositionX(windowSize().width / 2);
}

void halveY(mv::Node* node) {
    node->setPositionY(windowSize().height / 2);
}

}  // namespace

GTools* GTools::getInstance() {
    if (!s_instance)
        s_instance = new (std::nothrow) GTools();
    return s_instance;
}

// Multiplies the scale the node already has, so a scale set in the layout file survives. A repeat
// call compounds: with a factor of 1.2, 0.5 becomes 0.6 and then 0.72.
void GTools::layoutScale(mv::Node* node) {
    if (node)
        node->setScale(node->getScaleX() * GAME_SCALE_X, node->getScaleY() * GAME_SCALE_Y);
}

void GTools::layoutScaleX(mv::Node* node) {
    if (node)
        node->setScaleX(node->getScaleX() * GAME_SCALE_X);
}

void GTools::layoutScaleY(mv::Node* node) {
    if (node)
        node->setScaleY(node->getScaleY() * GAME_SCALE_Y);
}

// In a window 720 high, a node at y 600 sits 40 below the reference top and moves to 680. A second
// call would add the extra 80 again and give 760.
void GTools::layoutTop(mv::Node* node) {
    if (node)
        node->setPositionY(windowSize().height - (640.0f - node->getPositionY()));
}

// The distance from the bottom edge is y itself, whatever the window's height, so there is nothing
// to move.
void GTools::layoutBottom(mv::Node*) {}

// Likewise, x already is the distance from the left edge.
void GTools::layoutLeft(mv::Node*) {}

// In a window 1100 wide, a node at x 900 is 60 from the reference's right edge and moves to 1040.
// Like layoutTop, it shifts again if repeated.
void GTools::layoutRight(mv::Node* node) {
    if (node)
        node->setPositionX(windowSize().width - (960.0f - node->getPositionX()));
}

void GTools::layoutCenter(mv::Node* node) {
    if (node) {
        mv::Size win = windowSize();
        node->setPosition(win.width / 2, win.height / 2);
    }
}

// Does the work of layout codes 15 and 16 in one call. It stretches the content size and leaves
// the node's scale as it was, unlike layoutScale.
void GTools::nodeReLayout(mv::Node* node) {
    if (!node)
        return;
    node->setPosition(node->getPositionX() * GAME_SCALE_X, node->getPositionY() * GAME_SCALE_Y);
    const mv::Size& size = node->getContentSize();
    node->setContentSize({size.width * GAME_SCALE_X, size.height * GAME_SCALE_Y});
}

void GTools::adjustLayoutPostion(mv::Node*) {}

// Each code works on what the one before it left, so order matters. With a window height of 720, a
// vertical factor of 1.125 and y 600, codes 1 then 15 give 680 and then 765, while 15 then 1 give
// 675 and then 755.
void GTools::autoLayoutNodeCodes(mv::Node* node, std::span<const int> codes) {
    if (!node)
        return;
    for (int code : codes) {
        if (code <= 0)
            return;
        switch (code) {
            case 1:
                layoutTop(node);
                break;
            case 2:
                layoutBottom(node);
                break;
            case 3:
                layoutLeft(node);
                break;
            case 4:
                layoutRight(node);
                break;
            case 5:
                layoutCenter(node);
                break;
            case 6:
                halveX(node);
                break;
            case 7:
                halveY(node);
                break;
            // halveX writes only x and layoutTop only y, so the two steps of a combined code do
            // not disturb each other.
            case 8:
                halveX(node);
                layoutTop(node);
                break;
            case 9:
                halveX(node);
                layoutBottom(node);
                break;
            case 10:
                halveY(node);
                layoutLeft(node);
                break;
            case 11:
                halveY(node);
                layoutRight(node);
                break;
            case 12:
                layoutScale(node);
                break;
            case 13:
                layoutScaleX(node);
                break;
            case 14:
                layoutScaleY(node);
                break;
            case 15:
                node->setPosition(node->getPositionX() * GAME_SCALE_X, node->getPositionY() * GAME_SCALE_Y);
                break;
            case 16: {
                const mv::Size& size = node->getContentSize();
                node->setContentSize({size.width * GAME_SCALE_X, size.height * GAME_SCALE_Y});
                break;
            }
            default:
                break;
        }
    }
}

// A name that is not found changes nothing and leaves no log line.
void GTools::setWidgetZOrder(mv::Node* root, const std::string& name, int z) {
    if (!root)
        return;
    if (mv::Node* widget = root->findDescendantByName(name))
        widget->setLocalZOrder(z);
}

// The bounding box is expressed in the parent's space, which is why the parent converts its origin
// and not the node itself.
mv::Rect GTools::toWorldRect(const mv::Node* node) {
    if (!node)
        return {};
    mv::Rect box = node->getBoundingBox();
    if (const mv::Node* parent = node->getParent())
        box.origin = parent->convertToWorldSpace(box.origin);
    return box;
}

mv::Vec2 GTools::toWorldPoint(const mv::Node* node) {
    if (!node)
        return {};
    const mv::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

int GTools::random(int a, int n) {
    // This also keeps the modulo below from dividing by zero.
    if (n <= 0) {
        mv::logWarn("GTools::random: a count of %d draws nothing; giving %d", n, a);
        return a;
    }
    return a + static_cast<int>(mv::random48().next() % n);
}

// Draws again whenever an index repeats, so the closer n is to the list's size, the more draws it
// takes. The results are positions, not values: equal elements at different positions can both be
// drawn.
std::vector<int> GTools::randomIndexFromList(const std::vector<int>& list, int n) {
    std::vector<int> drawn;
    const long size = static_cast<long>(list.size());
    // With n below the size, an undrawn index is left at every pass, so the loop can end. An empty
    // list also returns here, before the modulo by size.
    if (n <= 0 || n >= size)
        return drawn;
    while (static_cast<int>(drawn.size()) < n) {
        const int index = static_cast<int>(mv::random48().next() % size);
        if (std::find(drawn.begin(), drawn.end(), index) == drawn.end())
            drawn.push_back(index);
    }
    return drawn;
}

int GTools::findValueInList(const std::vector<int>& list, int v) {
    auto found = std::find(list.begin(), list.end(), v);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

std::time_t GTools::currentMachineTime() {
    return static_cast<std::time_t>(mv::wallClockSeconds());
}

// The hour runs from 00 to 23 and both parts are padded, so five past nine in the morning reads
// "09/05".
std::string GTools::currentTime() {
    std::time_t now = currentMachineTime();
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d", local.tm_hour, local.tm_min);
    return buffer;
}

// Whole hours are dropped: 3725 seconds are 62 minutes and 5 seconds, which reads "2:05".
std::string GTools::intToTime(int seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d:%02d", seconds / 60 % 60, seconds % 60);
    return buffer;
}

std::vector<std::string> GTools::split(const std::string& text, const std::string& sep) {
    // An empty separator would match at the same place forever, as scan would never advance.
    if (sep.empty())
        return {text};
    // The added separator closes the last piece, so the loop needs no case for a tail: "a,b" is
    // searched as "a,b,". Empty text therefore gives one empty piece.
    const std::string joined = text + sep;
    std::vector<std::string> pieces;
    std::size_t scan = 0;
    for (std::size_t found = joined.find(sep); found != std::string::npos; found = joined.find(sep, scan)) {
        pieces.push_back(joined.substr(scan, found - scan));
        scan = found + sep.size();
    }
    return pieces;
}

// Splits the whole text on each call; to read several pieces of one text, call split once and keep
// the result.
std::string GTools::getStrInPatternString(const std::string& text, const std::string& sep, int n) {
    std::vector<std::string> pieces = split(text, sep);
    if (n < 0 || n >= static_cast<int>(pieces.size()))
        return {};
    return pieces[static_cast<std::size_t>(n)];
}

// Differs from split at the end of the text: the loop stops once nothing is left, so "a,b," gives
// "a" and "b" without a closing empty piece, and empty text gives no pieces.
std::vector<std::string> GTools::splitString(const std::string& text, const std::string& sep) {
    if (sep.empty())
        return text.empty() ? std::vector<std::string>{} : std::vector<std::string>{text};
    std::vector<std::string> pieces;
    std::string rest = text;
    while (!rest.empty()) {
        std::size_t found = rest.find(sep);
        if (found == std::string::npos) {
            pieces.push_back(rest);
            break;
        }
        pieces.push_back(rest.substr(0, found));
        rest = rest.substr(found + 1);
    }
    return pieces;
}

// The sheet holding the frames must be in the sprite-frame cache beforehand. True does not mean
// that every frame was found: with count 6 and frame 03 missing, an animation of two frames is
// stored.
bool GTools::addAnimation(const std::string& prefix, const std::string& name, int count) {
    std::vector<mv::SpriteFrame*> frames;
    for (int i = 1; i < count; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "%02d", i);
        const std::string frameName = prefix + number + ".png";
        mv::SpriteFrame* frame = mv::SpriteFrameCache::getInstance().findSpriteFrame(frameName);
        if (!frame)
            break;
        frames.push_back(frame);
    }
    if (frames.empty()) {
        mv::logWarn("GTools::addAnimation: no frame \"%s01.png\" in the sprite-frame cache; \"%s\" not made",
                    prefix.c_str(), name.c_str());
        return false;
    }
    mv::AnimationCache::getInstance().addAnimation(
        mv::Animation::createWithSpriteFrames(frames, kAnimationFrameSeconds, 1), name);
    return true;
}

void GTools::removeAnimation(const std::string& name) {
    mv::AnimationCache::getInstance().removeAnimation(name);
}

mv::Color4B GTools::getSpriteColor4BByPixel(const mv::Image* image, const mv::Vec2& point) {
    constexpr mv::Color4B kTransparent{0, 0, 0, 0};
    if (!image || image->isEmpty())
        return kTransparent;
    // Checked before any conversion, so a point far out (or not a number) is never cast.
    if (!(point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(image->getWidth()) + 1 &&
          point.y < static_cast<float>(image->getHeight()) + 1))
        return kTransparent;
    // The cast drops the fraction before 1 is taken off. In a picture 100 wide, x 0.5 and 1.9 both
    // read column 0, and 100.9 reads column 99, the last one.
    const int column = std::max(static_cast<int>(point.x) - 1, 0);
    const int row = std::max(static_cast<int>(point.y) - 1, 0);
    return image->getPixel(column, row);
}

void GTools::screenSplash() {
    mv::Scene* scene = mv::Director::getInstance().getRunningScene();
    if (!scene)
        return;
    mv::LayerColor* flash = mv::LayerColor::create(mv::Color4B{255, 255, 255, 255});
    if (!flash)
        return;
    scene->addChild(flash, kSplashZOrder);
    // RemoveSelf runs after the fade; without it, every splash would leave an invisible layer on
    // the scene.
    flash->runAction(mv::Sequence::create(mv::FadeOut::create(kSplashSeconds), mv::RemoveSelf::create()));
}

// The window is in design units and the bridge takes device pixels, hence the conversion. For a
// 960x640 window at 2 pixels per unit, the halves are 960 and 640, so type 3 passes 960, 0, 960,
// -1. Other types make no call.
void GTools::showNativeAd(int type, bool) {
    const mv::Size win = windowSize();
    const int halfW = toDevicePixels(win.width / 2, GAME_DESTINY_X);
    const int halfH = toDevicePixels(win.height / 2, GAME_DESTINY_Y);
    switch (type) {
        case 0:
            QelSDK::instance()->showNativeAdWithRect(-1, halfH, -1, halfH, 0);
            break;
        case 1:
            QelSDK::instance()->showNativeAdWithRect(-1, 0, -1, halfH, 0);
            break;
        case 2:
            QelSDK::instance()->showNativeAdWithRect(0, 0, halfW, -1, 0);
            break;
        case 3:
            QelSDK::instance()->showNativeAdWithRect(halfW, 0, halfW, -1, 0);
            break;
        default:
            break;
    }
}

void GTools::showNativeWithRect(const mv::Rect& rect, bool flag) {
    // The flag replaces only x, and its -1 is passed on unconverted; y and the size still come
    // from the rectangle.
    const int x = flag ? -1 : toDevicePixels(rect.origin.x, GAME_DESTINY_X);
    QelSDK::instance()->showNativeAdWithRect(x, toDevicePixels(rect.origin.y, GAME_DESTINY_Y),
                                             toDevicePixels(rect.size.width, GAME_DESTINY_X),
                                             toDevicePixels(rect.size.height, GAME_DESTINY_Y), 0);
}

void GTools::showOptAdWithRect(const mv::Rect& rect) {
    QelSDK::instance()->showOptAD(
        toDevicePixels(rect.origin.x, GAME_DESTINY_X), toDevicePixels(rect.origin.y, GAME_DESTINY_Y),
        toDevicePixels(rect.size.width, GAME_DESTINY_X), toDevicePixels(rect.size.height, GAME_DESTINY_Y));
}

// Writes the object's only state, so unlike the other operations it needs the instance.
void GTools::endRandomPopAd() {
    m_lastRandomPopAdTime = currentMachineTime();
    m_randomPopAdCount = 0;
}

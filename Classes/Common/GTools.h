#pragma once

#include <array>
#include <ctime>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace mv {
class Image;
class Node;
}  // namespace mv

// The game's toolbox: fitting nodes laid out for the 960 × 640 reference to the real design area,
// world-space conversions, random draws, clock texts, frame animations, text splitting, reading
// a pixel of a picture and placing the host's adverts in device pixels.
//
// "Window" below is the design area the director reports after launch (GAME_DEFAULT_W ×
// GAME_DEFAULT_H). The operations that keep no state are static, so either GTools::layoutTop(node)
// or GTools::getInstance()->layoutTop(node) may be written.
class GTools {
public:
    // Made with the non-throwing allocation: null when memory runs out (the next call tries again).
    static GTools* getInstance();

    GTools(const GTools&) = delete;
    GTools& operator=(const GTools&) = delete;

    // ---- layout; every operation ignores a null node
    static void layoutScale(mv::Node* node);
    static void layoutScaleX(mv::Node* node);
    static void layoutScaleY(mv::Node* node);
    // y = winH - (640 - y): the node keeps its distance from the top edge.
    static void layoutTop(mv::Node* node);
    static void layoutBottom(mv::Node* node);
    static void layoutLeft(mv::Node* node);
    // x = winW - (960 - x): the node keeps its distance from the right edge.
    static void layoutRight(mv::Node* node);
    static void layoutCenter(mv::Node* node);
    static void nodeReLayout(mv::Node* node);
    static void adjustLayoutPostion(mv::Node* node);

    // Applies layout codes in order up to the first code of 0 or less:
    //  1 top, 2 bottom, 3 left, 4 right, 5 centre, 6 x = winW / 2, 7 y = winH / 2,
    //  8 x = winW / 2 then top, 9 x = winW / 2 then bottom, 10 y = winH / 2 then left,
    //  11 y = winH / 2 then right, 12 layoutScale, 13 layoutScaleX, 14 layoutScaleY,
    //  15 position × the scale factors, 16 content size × the scale factors.
    // Unknown positive codes do nothing. Callers end the list with 0, as in
    // autoLayoutNode(node, 4, 2, 0); the list is type-checked, so a missing 0 is harmless.
    template <typename... Codes>
    static void autoLayoutNode(mv::Node* node, Codes... codes) {
        const std::array<int, sizeof...(Codes)> list{static_cast<int>(codes)...};
        autoLayoutNodeCodes(node, list);
    }
    static void autoLayoutNodeCodes(mv::Node* node, std::span<const int> codes);

    // Sets the local z of the first descendant of `root` named `name` (depth-first).
    static void setWidgetZOrder(mv::Node* root, const std::string& name, int z);

    // ---- world space. A node without a parent is in world space already: its own position and
    // bounding box are returned. A null node gives zeros.
    static mv::Rect toWorldRect(const mv::Node* node);
    static mv::Vec2 toWorldPoint(const mv::Node* node);

    // ---- random numbers (from the process's 48-bit generator) and time
    // One of the n integers a .. a + n - 1. A count of 0 or less gives a (and a log line).
    static int random(int a, int n);
    // n different indices into the list, in the order drawn; empty when n is not below its size.
    static std::vector<int> randomIndexFromList(const std::vector<int>& list, int n);
    // Index of the first element equal to v, or -1.
    static int findValueInList(const std::vector<int>& list, int v);
    static std::time_t currentMachineTime();
    // The local clock as "hh/mm".
    static std::string currentTime();
    // "m:ss" of the minutes within the hour and the seconds, e.g. 125 gives "2:05".
    static std::string intToTime(int seconds);

    // ---- frame animations, texts and pictures
    // Collects the sprite frames "<prefix>NN.png" for NN = 01 up to count - 1, stopping at the first
    // one missing from the sprite-frame cache; stores them as `name` in the animation cache (0.1 s
    // a frame, played once). False when not even the first frame was there.
    static bool addAnimation(const std::string& prefix, const std::string& name, int count);
    static void removeAnimation(const std::string& name);
    // Cuts text + sep at every sep; empty pieces stay ("a,,b" gives "a", "", "b").
    static std::vector<std::string> split(const std::string& text, const std::string& sep);
    // Piece n of split, or "" when there is no such piece.
    static std::string getStrInPatternString(const std::string& text, const std::string& sep, int n);
    // Pieces before each sep, going on one character after each; the rest is the last piece.
    static std::vector<std::string> splitString(const std::string& text, const std::string& sep);
    // The pixel of a decoded picture at a point that counts pixels from 1 (0 reads as 1), rows
    // in the order of the data. A point outside the picture, or no picture, reads transparent.
    static mv::Color4B getSpriteColor4BByPixel(const mv::Image* image, const mv::Vec2& point);
    // A white flash over the running scene that fades out in 0.5 s.
    static void screenSplash();

    // ---- adverts, placed in device pixels through the host bridge
    static void showNativeAd(int type, bool flag);
    static void showNativeWithRect(const mv::Rect& rect, bool flag);
    static void showOptAdWithRect(const mv::Rect& rect);
    static bool canShowRandomPopAd() { return true; }
    // Records the time of the last interstitial and clears the counter.
    void endRandomPopAd();

private:
    GTools() = default;

    std::time_t m_lastRandomPopAdTime = 0;
    int m_randomPopAdCount = 0;
};

/*
 * Places nodes relative to nine anchor points of the window and keeps a second set of scale
 * factors, measured against a 640x960 portrait reference. The factors are computed by
 * QelLayoutInit, either called directly or on the first read through a getter, and then stay in
 * globals until it runs again.
 */
#include "Common/QelLayout.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"

float QEL_DEFAULT_W = 640;
float QEL_DEFAULT_H = 1280;
float QEL_SCALE_X = 0;
float QEL_SCALE_Y = 0;

namespace {

mv::Size windowSize() {
    return mv::Director::getInstance().getWinSize();
}

// Recognises a factor that has not been computed yet, since the globals start at 0.
bool isAboutZero(float value) {
    return value >= -0.01f && value <= 0.01f;
}

}  // namespace

void QelLayout::QelLayoutInit() {
    const mv::Size win = windowSize();
    if (win.isEmpty()) {
        mv::logError("QelLayout::QelLayoutInit: the window %gx%g has no area; factors left as they are",
                     static_cast<double>(win.width), static_cast<double>(win.height));
        return;
    }
    const float aspect = win.width / win.height;
    // A 960x640 window has aspect 1.5 and gives 1440x960 with a horizontal factor of 2.25;
    // 640x1280 has aspect 0.5 and gives 640x1280 with a vertical factor of 1.333.
    if (aspect > 2.0f / 3.0f) {
        QEL_DEFAULT_W = aspect * 960.0f;
        QEL_DEFAULT_H = 960.0f;
    } else {
        QEL_DEFAULT_W = 640.0f;
        QEL_DEFAULT_H = (win.height / win.width) * 640.0f;
    }
    QEL_SCALE_X = QEL_DEFAULT_W / 640.0f;
    QEL_SCALE_Y = QEL_DEFAULT_H / 960.0f;
}

float QelLayout::QelGetScaleX() {
    if (isAboutZero(QEL_SCALE_X))
        QelLayoutInit();
    return QEL_SCALE_X;
}

float QelLayout::QelGetScaleY() {
    if (isAboutZero(QEL_SCALE_Y))
        QelLayoutInit();
    return QEL_SCALE_Y;
}

float QelLayout::QelGetCenterX() {
    return windowSize().width / 2;
}

float QelLayout::QelGetCenterY() {
    return windowSize().height / 2;
}

mv::Vec2 QelLayout::QelGetCenterXY() {
    return {QelGetCenterX(), QelGetCenterY()};
}

mv::Vec2 QelLayout::QelGetScreenPoint(float x, float y, QelAlignment alignment) {
    const mv::Size win = windowSize();
    const int value = static_cast<int>(alignment);
    // The enum's numeric value encodes the anchor, so its order must not change: 5 gives column 2
    // and row 1, the right edge at mid-height. In a 960x640 window, the offset (-50, 10) then
    // lands on (910, 330).
    const int column = value % 3;
    const int row = value / 3;
    mv::Vec2 result{x, y};
    if (column == 1)
        result.x = win.width / 2 + x;
    else if (column == 2)
        result.x = win.width + x;
    if (row == 1)
        result.y = win.height / 2 + y;
    else if (row == 2)
        result.y = win.height + y;
    mv::logDebug("result.x:%f,result.y%f", static_cast<double>(result.x), static_cast<double>(result.y));
    return result;
}

mv::Vec2 QelLayout::QelGetScreenPoint(const mv::Vec2& offset, QelAlignment alignment) {
    return QelGetScreenPoint(offset.x, offset.y, alignment);
}

// Sets the scale outright, so repeating a call does no harm, but a scale the node had is lost. The
// factors are read directly from the globals, so they must be computed before a scaling is asked
// for.
void QelLayout::setRelativePos(mv::Node* node, float x, float y, QelAlignment alignment, EQelScale scale) {
    if (!node)
        return;
    node->setPosition(QelGetScreenPoint(x, y, alignment));
    if (scale == EQelScale_X || scale == EQelScale_XY)
        node->setScaleX(QEL_SCALE_X);
    if (scale == EQelScale_Y || scale == EQelScale_XY)
        node->setScaleY(QEL_SCALE_Y);
}

void QelLayout::setRelativePos(mv::Node* node, const mv::Vec2& offset, QelAlignment alignment,
                               EQelScale scale) {
    setRelativePos(node, offset.x, offset.y, alignment, scale);
}

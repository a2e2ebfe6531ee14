/*
 * Keeps a candle bar rising and falling in an endless relay of two legs. Each leg starts one move
 * for the hidden tracker and one for the bar, and schedules an update that turns the tracker's x
 * into the fill. When the fill reaches its end, the update unschedules itself and starts the other
 * leg. The bar's size and the tracker must be in place before the first leg.
 */
#include "GUI/Control/Candle.h"

#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr const char* kUpdateUp = "Candle::updateMoveUp";
constexpr const char* kUpdateDown = "Candle::updateMoveDown";

}  // namespace

Candle* Candle::create() {
    return mv::initAndAutorelease(new (std::nothrow) Candle());
}

Candle::~Candle() = default;

bool Candle::init() {
    if (!mv::LoadingBar::init())
        return false;
    createUI();
    return true;
}

void Candle::loadTexture() {
    mv::LoadingBar::loadTexture(kPicture);
}

void Candle::createUI() {
    loadTexture();
    m_BarSize = getContentSize();
    // Lying on its side in the picture, flame first: turned a quarter clockwise it stands on its base.
    setAnchorPoint({1, 0.5f});
    setDirection(Direction::Left);
    setRotation(90);
    setPercent(0);
    m_Tracker = mv::ImageView::create(kTrackerPicture);
    m_Tracker->setPosition(0, 0);
    m_Tracker->setOpacity(0);
    addChild(m_Tracker);
    moveToUp();
}

void Candle::followTracker() {
    // With a width of 200, a tracker at x 50 gives 25 percent. A width of 0 skips the division and
    // leaves the fill as it is.
    if (m_BarSize.width > 0)
        setPercent(m_Tracker->getPositionX() / m_BarSize.width * 100);
}

void Candle::moveToUp() {
    m_Tracker->runAction(mv::MoveTo::create(kHalfCycle, {m_BarSize.width, 0}));
    // The picture lies on its side, so its width is the candle's height. With a width of 200 the
    // bar heads for y 200 here and for -200 in moveToDown().
    runAction(mv::MoveTo::create(kHalfCycle, {getPositionX(), m_BarSize.width}));
    schedule([this](float dt) { updateMoveUp(dt); }, kUpdateUp);
}

void Candle::moveToDown() {
    m_Tracker->runAction(mv::MoveTo::create(kHalfCycle, {0, 0}));
    runAction(mv::MoveTo::create(kHalfCycle, {getPositionX(), -m_BarSize.width}));
    schedule([this](float dt) { updateMoveDown(dt); }, kUpdateDown);
}

void Candle::updateMoveUp(float) {
    followTracker();
    if (getPercent() >= 100) {
        unschedule(kUpdateUp);
        moveToDown();
    }
}

void Candle::updateMoveDown(float) {
    followTracker();
    if (getPercent() <= 0) {
        unschedule(kUpdateDown);
        moveToUp();
    }
}

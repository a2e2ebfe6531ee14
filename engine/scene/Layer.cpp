#include "engine/scene/Layer.h"

#include "engine/director/Director.h"

namespace mv {

Layer* Layer::create() {
    auto* layer = new Layer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool Layer::init() {
    setAnchorPoint({0, 0});
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

}  // namespace mv

/*
 * Makes an item widget in stages: the kind selects the class, the setters hand over id, image and
 * pictures, and doWidget builds the look and hangs the widget on its image. Until doWidget
 * succeeds the factory holds the only reference and must release it on each early return.
 */
#include "GUI/Item/ItemFactory.h"

#include <new>

#include "GUI/Item/EssenceWidget.h"
#include "GUI/Item/ItemWidget.h"
#include "GUI/Item/MilkWidget.h"
#include "GUI/Item/PatternWidget.h"
#include "GUI/Item/SugarWidget.h"
#include "GUI/Item/WaterWidget.h"
#include "engine/base/Log.h"
#include "engine/ui/Widget.h"

ItemFactory* ItemFactory::getInstance() {
    // The lambda runs once, at the first call, so init is done before a caller gets the pointer.
    static ItemFactory* instance = [] {
        auto* factory = new ItemFactory();
        factory->init();
        return factory;
    }();
    return instance;
}

namespace {

ItemWidget* construct(int kind) {
    switch (kind) {
        case EGameItemType_Item:
            return new (std::nothrow) ItemWidget(EGameItemType_Item);
        case EGameItemType_Water:
            return new (std::nothrow) WaterWidget(EGameItemType_Water);
        case EGameItemType_Sugar:
            return new (std::nothrow) SugarWidget(EGameItemType_Sugar);
        case EGameItemType_Milk:
            return new (std::nothrow) MilkWidget(EGameItemType_Milk);
        case EGameItemType_Essence:
            return new (std::nothrow) EssenceWidget(EGameItemType_Essence);
        case EGameItemType_Pattern:
            return new (std::nothrow) PatternWidget(EGameItemType_Pattern);
        // An unknown kind and a failed allocation both come back as null, so create handles them
        // in one branch.
        default:
            return nullptr;
    }
}

}  // namespace

ItemWidget* ItemFactory::create(mv::Widget* image, int kind, int itemID, const std::string& standPicture,
                                const std::string& touchPicture) {
    ItemWidget* widget = construct(kind);
    if (!widget) {
        mv::logError("ItemFactory: no item widget of kind %d", kind);
        mv::logError("%s function:%s line:%d", "Classes/GUI/Item/ItemFactory", "create", 60);
        return nullptr;
    }
    if (!image) {
        mv::logError("ItemFactory: item %d has no layout image to lay itself over", itemID);
        widget->release();
        return nullptr;
    }
    if (!widget->init()) {
        widget->release();
        return nullptr;
    }
    // These setters must come before doWidget, which looks the record up by this id and reads the
    // image and the stand picture.
    widget->setItemID(itemID);
    widget->setItemImage(image);
    if (!standPicture.empty())
        widget->setStandImageFile(standPicture);
    if (!touchPicture.empty())
        widget->setTouchImageFile(touchPicture);
    if (!widget->doWidget()) {
        widget->release();
        return nullptr;
    }
    // The image now holds its own reference through addChild, so only the one from construction is
    // given up. Callers must not release the result.
    widget->autorelease();
    return widget;
}

#pragma once

#include <string>
#include <vector>

#include "GUI/Game/Forms/StepForm.h"

class ItemWidget;
namespace mv {
class LoadingBar;
}

// The first making step (window id 7, "ui/UI_Get_Material.csb"): the child taps the fridge door
// open and drags the five ingredients the dough needs (water, flour, egg, butter, sugar) onto
// their places on the desk; the three others (milk, mango, candy) have no place and only answer
// with a sound. Each placed ingredient lights its place up and fills a fifth of the bar; after the
// fifth, Next leads to the pouring step. `step=` counts the ingredients placed.
class GetMaterialForm : public StepForm {
public:
    // Ingredients 1 to 5 have a place on the desk; 6 to 8 are the wrong ones.
    static constexpr int kNeeded = 5;
    static constexpr int kIngredients = 8;

    static GetMaterialForm* createInst();

    bool init() override;

    int getPlacedCount() const { return m_placedCount; }
    bool isFridgeOpen() const { return m_fridgeOpen; }
    const std::vector<ItemWidget*>& getFridgeItems() const { return m_fridgeItems; }
    // Sets the bar to the count placed; true once all five are placed.
    bool isGetAllNeed();

protected:
    GetMaterialForm();

    void onScheduleGuid() override;
    std::string stepProgress() const override;

private:
    bool createUI();
    void onTouchOpenIceBox(mv::Widget* door);
    void onItemTouched(ItemWidget* item);
    void onItemPlaced(ItemWidget* item);

    mv::Node* m_gamePanel = nullptr;
    mv::Node* m_fridge = nullptr;
    mv::Node* m_desk = nullptr;
    mv::Node* m_itemsPanel = nullptr;
    mv::LoadingBar* m_progress = nullptr;
    std::vector<ItemWidget*> m_fridgeItems;
    int m_placedCount = 0;
    bool m_fridgeOpen = false;
};

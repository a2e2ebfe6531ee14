#pragma once

#include <string>
#include <vector>

#include "GUI/Game/Forms/StepForm.h"

class ItemWidget;

// The pouring step (window id 8, "ui/UI_Add_Material.csb"): water, flour, egg, butter and sugar
// stand around the bowl and go in in that order. Only the current one can be moved: dragged onto
// the bowl it waits for its pouring gesture (a stroke or a tap, from its item record), pours, and
// the bowl's picture shows the dough growing; then the next one can be moved. After the fifth pour
// Next leads to the stirring step. `step=` counts the pours done.
class AddMaterialForm : public StepForm {
public:
    static constexpr int kIngredients = 5;
    // What the idle hint points at.
    enum HintMode : int { kHintDrag = 0, kHintPour = 1 };

    static AddMaterialForm* createInst();
    ~AddMaterialForm() override;

    bool init() override;

    const std::vector<ItemWidget*>& getIngredients() const { return m_ingredients; }
    int getCurrentIngredient() const { return m_current; }
    int getHintMode() const { return m_hintMode; }
    int getPoursDone() const;
    bool isGotAllMaterial() const;

protected:
    AddMaterialForm();

    void onScheduleGuid() override;
    std::string stepProgress() const override;

private:
    bool createUI();
    void onPourHit(ItemWidget* item);
    void onPourFinished(ItemWidget* item);
    void showBowlPicture(int ingredient);

    mv::Node* m_gamePanel = nullptr;
    mv::Node* m_container = nullptr;
    mv::Widget* m_bowl = nullptr;
    int m_current = 1;
    int m_hintMode = kHintDrag;
    std::vector<ItemWidget*> m_ingredients;
};

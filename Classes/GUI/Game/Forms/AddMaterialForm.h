#pragma once

#include "GUI/Game/Forms/PourStepForm.h"

// The pouring step (window id 8, "ui/UI_Add_Material.csb"): water, flour, egg, butter and sugar
// stand around the bowl and go in in that order (see PourStepForm); each pour shows the dough
// growing in the bowl. After the fifth pour Next leads to the stirring step.
class AddMaterialForm : public PourStepForm {
public:
    static constexpr int kIngredients = 5;

    static AddMaterialForm* createInst();

    bool init() override;

protected:
    AddMaterialForm();

    void onIngredientPoured(int n) override;

private:
    void showBowlPicture(int ingredient);
};

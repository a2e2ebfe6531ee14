#pragma once

#include "GUI/Game/Forms/PourStepForm.h"

// The first screen of making a locked icing (window id 14, "ui/UI_Add_IcingMaterial.csb"): the
// essence, the water, the sugar and the milk go into the bowl in that order (see PourStepForm),
// each with the pouring gesture of its item record; the bowl fills towards a creamy icing base.
// After the fourth pour Next leads to the fruit (window 9). Nothing is saved here: the icing to
// make is the order's FruitID, set on the icing step.
class AddIcingMaterialForm : public PourStepForm {
public:
    static constexpr int kIngredients = 4;

    static AddIcingMaterialForm* createInst();

    bool init() override;

protected:
    AddIcingMaterialForm();

    void onIngredientPoured(int n) override;
};

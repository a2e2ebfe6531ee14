#pragma once

#include "GUI/Game/Forms/PackingChoiceForm.h"

// The garland choice (window 20, "ui/UI_Select_Ribbon.csb" like the ribbon's), after the ribbon:
// the garlands of "config/GarLand.json" beside the closed box with its ribbon. A tap pops the
// garland's two loose pieces onto the box ("Img_Part10", "Img_Part11") and stores it as Player's
// GarlandID. Finish leads to tying it (21).
class SelectGarlandForm : public PackingChoiceForm {
public:
    static SelectGarlandForm* createInst();

    std::vector<const PackingChoice*> records() const override;

protected:
    SelectGarlandForm();

    const PackingChoice* findByKey(const std::string& key) const override;
    std::vector<int> partNumbers() const override { return {1, 2, 3, 4, 5, 6, 9, 10, 11}; }
    void preparePreview() override;
    void finishBuilding() override;
    bool stopsSoundOnTap() const override { return true; }
    int unlockedTapSound() const override;
    void playSelection(size_t index) override;

private:
    void initRibbon();
    void initBox();
    void applyGarland(size_t index);
};

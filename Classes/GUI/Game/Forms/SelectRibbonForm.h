#pragma once

#include "GUI/Game/Forms/PackingChoiceForm.h"

// The ribbon choice (window 19, "ui/UI_Select_Ribbon.csb"), after the box is folded: the ribbons
// of "config/Ribbon.json" beside the closed box. A tap pops the ribbon onto the box ("Img_Part9",
// drawn from the garland at the ribbon's place) and stores it as Player's RibbonID. Finish leads
// to the garland choice (20).
class SelectRibbonForm : public PackingChoiceForm {
public:
    static SelectRibbonForm* createInst();

    std::vector<const PackingChoice*> records() const override;

protected:
    SelectRibbonForm();

    const PackingChoice* findByKey(const std::string& key) const override;
    std::vector<int> partNumbers() const override { return {1, 2, 3, 4, 5, 6, 9, 10}; }
    void preparePreview() override;
    void finishBuilding() override;
    bool stopsSoundOnTap() const override { return false; }
    int unlockedTapSound() const override;
    void playSelection(size_t index) override;

private:
    void initBox();
    void applyRibbon(size_t index);
};

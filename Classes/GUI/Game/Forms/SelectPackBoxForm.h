#pragma once

#include "GUI/Game/Forms/PackingChoiceForm.h"

// The box choice (window 17, "ui/UI_Select_PackBox.csb"), after decorating: the boxes of
// "config/PackBox.json". The order starts with box 1; a tap drops the chosen box onto the desk
// from above (all six parts) and stores it as Player's BoxID. Finish leads to the folding (18).
class SelectPackBoxForm : public PackingChoiceForm {
public:
    static SelectPackBoxForm* createInst();

    bool init() override;
    std::vector<const PackingChoice*> records() const override;

protected:
    SelectPackBoxForm();

    const PackingChoice* findByKey(const std::string& key) const override;
    std::vector<int> partNumbers() const override { return {1, 2, 3, 4, 5, 6}; }
    void placeBoxPanel(mv::Node* panel) override;
    void finishBuilding() override;
    bool stopsSoundOnTap() const override { return true; }
    int unlockedTapSound() const override;
    void playSelection(size_t index) override;

private:
    void applyBox(size_t index);

    // Where the box panel rests after layout; it drops back there after each change.
    mv::Vec2 m_homePosition;
};

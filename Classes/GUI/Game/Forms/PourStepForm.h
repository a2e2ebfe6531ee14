#pragma once

#include <string>
#include <vector>

#include "GUI/Game/Forms/StepForm.h"

class ItemWidget;

// The base of the two pouring steps (the dough's and the icing's): ingredients stand around a bowl
// over the layout's images "Img_Material_1", "Img_Material_2", ... and go in strictly in that
// order. Only the current one can be moved: dragged onto the bowl ("Panel_Bowl" in
// "Img_Container", its one target) it waits for the pouring gesture of its item record, pours
// (the screen shows what the pour does to the bowl), and slides off; then the next one can be
// moved. After the last pour the step is done. `step=` counts the pours done.
class PourStepForm : public StepForm {
public:
    // What the idle hint points at: the next ingredient's way to the bowl, or the bowl to pour on.
    enum HintMode : int { kHintDrag = 0, kHintPour = 1 };

    const std::vector<ItemWidget*>& getIngredients() const { return m_ingredients; }
    // The number of the last ingredient that finished (1 before any).
    int getCurrentIngredient() const { return m_current; }
    int getHintMode() const { return m_hintMode; }
    int getPoursDone() const;
    bool isGotAllMaterial() const;

protected:
    // An ingredient: its widget kind (EGameItemType) and its record in "config/Item.json".
    struct Ingredient {
        int widgetKind;
        int itemId;
    };

    PourStepForm(WINDOW_ID id, int nextWindow, float hintDelay);
    ~PourStepForm() override;

    // Loads the layout with its Next button, hides the centre image's own picture (it only places
    // the ingredients), and builds the ingredients in pouring order. False when the layout, the
    // bowl or an ingredient's image is missing.
    bool createPourScreen(const std::string& layout, const std::vector<Ingredient>& ingredients);
    // Ingredient n (from 1) has just poured into the bowl: the screen's sound and bowl picture.
    virtual void onIngredientPoured(int n) = 0;

    mv::Node* getContainer() const { return m_container; }
    mv::Widget* getBowl() const { return m_bowl; }

    void onScheduleGuid() override;
    std::string stepProgress() const override;

private:
    void onPourHit(ItemWidget* item);
    void onPourFinished(ItemWidget* item);

    mv::Node* m_container = nullptr;
    mv::Widget* m_bowl = nullptr;
    int m_current = 1;
    int m_hintMode = kHintDrag;
    std::vector<ItemWidget*> m_ingredients;
};

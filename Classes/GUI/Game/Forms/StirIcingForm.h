#pragma once

#include <vector>

#include "GUI/Game/Forms/StirStepForm.h"

class Icing;

// The last screen of making a locked icing (window id 15, on the stirring layout): five pieces of
// the cut fruit fall into the bowl of poured ingredients, then the icing's own skeleton (its
// record's "StirAniName") is stirred with the two tools (see StirStepForm). When the stirring has
// played out Next leads back to the icing step, where that icing's bottle now pours once. Without
// an icing record for the order's FruitID there is nothing to stir: a log line, and Next at once.
class StirIcingForm : public StirStepForm {
public:
    static constexpr int kFallingPieces = 5;

    static StirIcingForm* createInst();

    bool init() override;

    const Icing* getIcing() const { return m_icing; }
    // Until the fifth piece has fallen the tools take no touch.
    bool arePiecesIn() const { return m_piecesIn; }

protected:
    StirIcingForm();

private:
    bool createUI();
    void initSkeletonAni();
    void initDropImgFruit();
    void playDorpFruitAction();
    void playSkeletonAni();
    void playAni();

    const Icing* m_icing = nullptr;
    std::vector<mv::Node*> m_pieces;
    bool m_piecesIn = false;
};

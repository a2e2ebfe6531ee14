#pragma once

#include "engine/actions/ActionInterval.h"

namespace mv {

// Scales the target to a scale, one for both axes or one per axis.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    ScaleTo* clone() const override;

protected:
    ScaleTo(float duration, float scaleX, float scaleY);

    float m_startX = 1, m_startY = 1;
    float m_endX, m_endY;
};

// Multiplies the target's scale by factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    // Divides by the factors; a factor of 0 cannot be undone and gives null.
    ScaleBy* reverse() const override;

protected:
    ScaleBy(float duration, float factorX, float factorY);

private:
    float m_factorX, m_factorY;
};

}  // namespace mv

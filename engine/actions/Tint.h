/*
 * Declares two timed colour changes that share one scheme: the settings are fixed at creation, and
 * the starting colour is taken from the target at each start.
 */
#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Color.h"

namespace mv {

// Changes the target's colour to a colour.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    TintTo* clone() const override;

protected:
    TintTo(float duration, const Color3B& color);

private:
    Color3B m_end;
    // Overwritten by startWithTarget(), so a second run begins at the colour the node has then.
    Color3B m_start;
};

// Changes the target's colour by signed amounts per channel, each kept within 0..255.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    TintBy* clone() const override;
    TintBy* reverse() const override;

protected:
    TintBy(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);

private:
    // Signed and wider than a channel, because a change may run from -255 to 255.
    int16_t m_deltaRed, m_deltaGreen, m_deltaBlue;
    Color3B m_start;
};

}  // namespace mv

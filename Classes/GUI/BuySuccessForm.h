#pragma once

#include <functional>
#include <string>

#include "GUI/Form.h"
#include "engine/ui/Picture.h"

// The obtained popup (window id 36): the screen dims, a light turns behind the picture of what the
// child got, sparkles fly and, for a count above 0, "+N" rises. A tap anywhere runs the callback
// (with the popup) and removes the popup; nothing below it can be touched meanwhile. The caller
// adds it where it wants, at z 10 (on its own screen or on the running scene).
class BuySuccessForm : public Form {
public:
    using Callback = std::function<void(mv::Ref* sender)>;

    // Built at once; null when init fails.
    static BuySuccessForm* create(const std::string& picture, mv::PictureType pictureSource,
                                  float pictureScale, Callback callback, int number);

    bool init(const std::string& picture, mv::PictureType pictureSource, float pictureScale,
              Callback function, int count);

    virtual int getNumber() const { return number; }
    virtual void setNumber(int count) { number = count; }

    ~BuySuccessForm() override;

protected:
    BuySuccessForm();

private:
    using Form::init;
    void createUI();
    void onTap();

    int number = 0;
    std::string m_picture;
    mv::PictureType m_pictureSource = mv::PictureType::File;
    float m_pictureScale = 1;
    Callback callback;
    bool m_tapped = false;
};

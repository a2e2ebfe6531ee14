#pragma once

class Form;

namespace mv {
class Node;
}

// The layout both loading screens show ("ui/UI_Loading.csb"): the background fitted to the window
// and, on the invisible "Img_Bg_Loading" (its children stay visible), the loading skeleton playing
// once. Adds the layout's root to the form at z 1 and returns "Img_Bg_Loading", or null when the
// layout or that widget is missing.
class LoadingScreenLayout {
public:
    static mv::Node* build(Form& form);
};

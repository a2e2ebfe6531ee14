// Building forms from layout files.
#include "GUI/Form.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Scene.h"

// Loads a layout the form cannot do without. On failure it returns null and sets m_buildFailed;
// stepAsideWhenBroken is called here only for a form already on stage, so a form that fails while
// it is still being built carries just the flag.
mv::Node* Form::loadLayout(const std::string& file) {
    mv::Node* root = mv::LayoutReader::createNode(file);
    if (root)
        return root;
    mv::logError("%s: the layout %s could not be loaded; the form cannot build itself", ownerName().c_str(),
                 file.c_str());
    m_buildFailed = true;
    if (isRunning())
        stepAsideWhenBroken();
    return nullptr;
}

mv::Node* Form::loadOptionalLayout(const std::string& file) const {
    mv::Node* root = mv::LayoutReader::createNode(file);
    if (!root)
        mv::logWarn("%s: the layout %s could not be loaded; the form goes on without it", ownerName().c_str(),
                    file.c_str());
    return root;
}

// The root joins the form before its parts are fitted to the window: in a 1280 by 720 window
// Panel_Game becomes 1280 by 720 and Img_Center is put at (640, 360). A layout lacking either node
// is accepted.
mv::Node* Form::loadPopupLayout(const std::string& file) {
    mv::Node* root = loadLayout(file);
    if (!root)
        return nullptr;
    addChild(root);
    const mv::Size window = getWindowSize();
    if (mv::Node* backdrop = seekWidget(root, "Panel_Game"))
        backdrop->setContentSize(window);
    if (mv::Node* board = seekWidget(root, "Img_Center"))
        board->setPosition({window.width / 2, window.height / 2});
    return root;
}

// A null form gives an empty scene, not null.
mv::Scene* Form::sceneWith(Form* form) {
    mv::Scene* scene = mv::Scene::create();
    if (scene && form)
        scene->addChild(form);
    return scene;
}

std::string Form::ownerName() const {
    return "window " + std::to_string(getWindowID());
}

// Building forms from layout files.
#include "GUI/Form.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"

mv::Node* Form::loadLayout(const std::string& file) const {
    mv::Node* root = mv::LayoutReader::createNode(file);
    if (!root)
        mv::logError("%s: the layout %s could not be loaded", ownerName().c_str(), file.c_str());
    return root;
}

std::string Form::ownerName() const {
    return "window " + std::to_string(getWindowID());
}

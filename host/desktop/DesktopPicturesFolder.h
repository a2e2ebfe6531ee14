#pragma once

#include <string>

namespace mv {

// Where the desktop keeps the pictures the game captures: a "Marloven" folder inside the user's
// pictures folder (XDG_PICTURES_DIR from the user's folder settings, else ~/Pictures).
class DesktopPicturesFolder {
public:
    static constexpr const char* kSubfolder = "Marloven";

    // The user's pictures folder, without the game's subfolder; "" when no home is known.
    static std::string userPicturesFolder();

    // `folder` (or the default one when empty), created when missing. "" when it cannot be made:
    // the game then saves no picture.
    static std::string prepare(const std::string& folder);

    // A new file path in that folder for a picture taken now; "" when there is no folder.
    static std::string newPicturePath(const std::string& folder);
};

}  // namespace mv

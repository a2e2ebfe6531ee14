#include "host/desktop/DesktopPicturesFolder.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace mv {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The value of XDG_PICTURES_DIR in a user-dirs.dirs file: a shell assignment whose value is an
// absolute path or one starting with "$HOME/".
std::string picturesFromUserDirs(const std::string& home) {
    std::string configHome = environment("XDG_CONFIG_HOME");
    if (configHome.empty() || configHome.front() != '/')
        configHome = home + "/.config";
    std::ifstream file(configHome + "/user-dirs.dirs");
    std::string line;
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    while (std::getline(file, line)) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, kKey.size(), kKey) != 0)
            continue;
        std::string value = line.substr(start + kKey.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.starts_with("$HOME"))
            value = home + value.substr(5);
        if (!value.empty() && value.front() == '/')
            return value;
    }
    return "";
}

}  // namespace

std::string DesktopPicturesFolder::userPicturesFolder() {
    const std::string home = environment("HOME");
    if (home.empty())
        return "";
    std::string pictures = picturesFromUserDirs(home);
    // A pictures folder set to the home itself means "none" in the XDG rules.
    if (pictures.empty() || std::filesystem::path(pictures) == std::filesystem::path(home))
        pictures = home + "/Pictures";
    return pictures;
}

std::string DesktopPicturesFolder::prepare(const std::string& folder) {
    std::string target = folder;
    if (target.empty()) {
        const std::string pictures = userPicturesFolder();
        if (pictures.empty()) {
            logWarn("desktop host: no home folder, so no folder for pictures");
            return "";
        }
        target = pictures + "/" + kSubfolder;
    }
    std::error_code error;
    std::filesystem::create_directories(target, error);
    if (!std::filesystem::is_directory(target, error)) {
        logWarn("desktop host: cannot make the pictures folder \"%s\"", target.c_str());
        return "";
    }
    return target;
}

std::string DesktopPicturesFolder::newPicturePath(const std::string& folder) {
    const std::string target = prepare(folder);
    if (target.empty())
        return "";
    // The engine's wall clock, so that a headless run with a fixed clock writes the same names.
    const std::time_t now = static_cast<std::time_t>(wallClockSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // A second picture in the same second gets a number rather than replacing the first.
    std::string path = target + "/marloven-" + stamp + ".jpg";
    std::error_code error;
    for (int n = 2; std::filesystem::exists(path, error) && n < 1000; ++n)
        path = target + "/marloven-" + stamp + "-" + std::to_string(n) + ".jpg";
    return path;
}

}  // namespace mv

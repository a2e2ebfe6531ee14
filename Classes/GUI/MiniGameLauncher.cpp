#include "GUI/MiniGameLauncher.h"

#include "engine/base/Log.h"

namespace {

MiniGameLauncher::Opener& installedOpener() {
    static MiniGameLauncher::Opener opener;
    return opener;
}

}  // namespace

bool MiniGameLauncher::open(bool showBannerOnLeave, ResultHandler onResult) {
    if (const Opener& opener = installedOpener())
        return opener(showBannerOnLeave, std::move(onResult));
    mv::logInfo("MiniGameLauncher::open: the mini-games are not part of the game yet; nothing opens");
    return false;
}

void MiniGameLauncher::setOpener(Opener opener) {
    installedOpener() = std::move(opener);
}

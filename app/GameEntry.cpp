#include "app/GameEntry.h"

#include "app/DemoApplication.h"

namespace marloven {

std::unique_ptr<mv::Application> createGameApplication() {
    return std::make_unique<DemoApplication>();
}

}  // namespace marloven

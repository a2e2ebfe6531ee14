#include "engine/render/TexturePreloader.h"

#include <algorithm>
#include <memory>
#include <new>

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Node.h"
#include "engine/scheduler/Scheduler.h"

namespace mv {

TexturePreloader* TexturePreloader::create(std::vector<std::string> assetNames) {
    auto* preloader = new (std::nothrow) TexturePreloader(std::move(assetNames));
    if (preloader)
        preloader->autorelease();
    return preloader;
}

TexturePreloader::TexturePreloader(std::vector<std::string> assetNames) {
    for (std::string& name : assetNames) {
        if (!name.empty() && std::find(m_names.begin(), m_names.end(), name) == m_names.end())
            m_names.push_back(std::move(name));
    }
}

void TexturePreloader::runOn(Node& owner, std::function<std::vector<std::string>()> names, float delay) {
    // Shared, not captured by value: the scheduler may call a copy of the callback.
    struct Run {
        std::function<std::vector<std::string>()> names;
        RefPtr<TexturePreloader> preloader;
    };
    auto run = std::make_shared<Run>(Run{std::move(names), {}});
    owner.schedule(
        [run](float) {
            if (!run->preloader) {
                run->preloader = create(run->names ? run->names() : std::vector<std::string>{});
                return;
            }
            // Once done the timer stays (doing nothing), so the textures stay held with it.
            (void)run->preloader->loadNext();
        },
        0.0f, Scheduler::kRepeatForever, delay, kScheduleKey);
}

bool TexturePreloader::loadNext(size_t count) {
    for (size_t i = 0; i < count && !isDone(); ++i) {
        // A picture that a loaded sheet holds is its page, decoded with the sheet: its own file is
        // not read.
        if (SpriteFrame* frame = SpriteFrameCache::getInstance().getPictureFrame(m_names[m_next]))
            m_textures.emplace_back(frame->getTexture());
        ++m_next;
    }
    return isDone();
}

}  // namespace mv

#include "engine/render/TexturePreloader.h"

#include <algorithm>
#include <memory>
#include <new>

#include "engine/files/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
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
    m_items.resize(m_names.size());
    for (size_t i = 0; i < m_names.size(); ++i) {
        Item& item = m_items[i];
        // A picture that a loaded sheet holds is its page, decoded with the sheet: its own file is
        // not read.
        if (SpriteFrame* frame = SpriteFrameCache::getInstance().findSpriteFrame(m_names[i])) {
            item.readyTexture = frame->getTexture();
        } else if (Texture* cached = TextureCache::getInstance().getTextureForKey(m_names[i])) {
            item.readyTexture = cached;
        } else {
            std::string fullPath =
                FileUtils::getInstance().fullPathForFilename(m_names[i]);  // logs a missing one
            if (!fullPath.empty())
                item.decoding = PictureDecoder::getInstance().decode(std::move(fullPath));
        }
    }
}

TexturePreloader::~TexturePreloader() {
    for (size_t i = m_next; i < m_items.size(); ++i) {
        if (m_items[i].decoding)
            m_items[i].decoding->giveUp();
    }
}

void TexturePreloader::waitUntilDecoded() const {
    for (size_t i = m_next; i < m_items.size(); ++i)
        PictureDecoder::getInstance().waitFor(m_items[i].decoding);
}

bool TexturePreloader::loadNext(size_t count, long pixelBudget) {
    PictureDecoder& decoder = PictureDecoder::getInstance();
    long pixels = 0;
    for (size_t taken = 0; taken < count && !isDone(); ++taken) {
        if (pixelBudget > 0 && pixels >= pixelBudget)
            break;
        Item& item = m_items[m_next];
        if (item.readyTexture) {
            m_textures.push_back(std::move(item.readyTexture));
        } else if (item.decoding) {
            if (!decoder.isFinished(item.decoding))
                break;
            std::unique_ptr<Image> picture = decoder.take(item.decoding);
            TextureCache& cache = TextureCache::getInstance();
            // One that would not decode is asked of the cache by name, which logs it once and
            // remembers it as broken.
            Texture* texture = picture ? cache.addImage(*picture, item.decoding->fullPath())
                                       : cache.addImage(m_names[m_next]);
            if (texture) {
                m_textures.emplace_back(texture);
                pixels += static_cast<long>(texture->getPixelsWide()) * texture->getPixelsHigh();
            }
            item.decoding = nullptr;
        }
        ++m_next;
    }
    return isDone();
}

std::shared_ptr<PreloadRun> TexturePreloader::runOn(Node& owner, NameList names, float delay) {
    return runOn(owner, std::vector<NameList>{std::move(names)}, delay);
}

std::shared_ptr<PreloadRun> TexturePreloader::runOn(Node& owner, std::vector<NameList> phases, float delay) {
    // Shared, not captured by value: the scheduler may call a copy of the callback. Once every
    // list is done the timer stays (doing nothing), so the textures stay held with it.
    auto run = std::make_shared<PreloadRun>(std::move(phases));
    owner.schedule([run](float) { run->tick(); }, 0.0f, Scheduler::kRepeatForever, delay, kScheduleKey);
    return run;
}

void PreloadRun::startNextPhase() {
    const TexturePreloader::NameList& names = m_phases[m_nextPhase++];
    m_current = TexturePreloader::create(names ? names() : std::vector<std::string>{});
}

void PreloadRun::tick() {
    if (m_current && m_current->loadNext(m_current->getNames().size(), TexturePreloader::kPixelsPerFrame))
        m_done.push_back(std::move(m_current));
    if (!m_current && m_nextPhase < m_phases.size())
        startNextPhase();
}

void PreloadRun::finish(size_t lists) {
    const size_t last = std::min(lists, m_phases.size());
    // The current list is the one before m_nextPhase.
    while (m_current ? m_nextPhase <= last : m_nextPhase < last) {
        if (!m_current)
            startNextPhase();
        m_current->waitUntilDecoded();
        m_current->loadNext(m_current->getNames().size());
        m_done.push_back(std::move(m_current));
    }
}

}  // namespace mv

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture.h"

namespace mv {

class Node;
class PreloadRun;

// Pictures made ready ahead of the screen that draws them first. The files are read and decoded
// by the picture decoder's worker thread; loadNext, called on the main thread once a frame, turns
// the pictures decoded so far into textures through the texture cache (the one step that needs
// the drawing device), so no frame waits for a decode. It holds every texture it loaded until it goes, so a
// purge of unused textures in between keeps them; the screen built next takes them from the cache.
class TexturePreloader : public Ref {
public:
    // Auto-released; names given twice load once. A picture that a loaded sheet holds, or that the
    // cache has already, is held at once; a missing one is logged now and skipped.
    static TexturePreloader* create(std::vector<std::string> assetNames);
    // Gives up the pictures not taken yet, without waiting for the worker.
    ~TexturePreloader() override;

    using NameList = std::function<std::vector<std::string>()>;
    // What a loading screen does with it: `delay` seconds after `owner` comes on stage (so the
    // screen's own first frame is not held up) the first list is asked for and decoded, its
    // pictures made textures a few a frame; each later list is asked for once the pictures of the
    // one before are all textures (so it may name pictures of a sheet whose page came before). The
    // pictures stay held until the owner's timers go with it.
    // The handle lets the owner finish the lists at once when its time is up first.
    static std::shared_ptr<PreloadRun> runOn(Node& owner, std::vector<NameList> phases, float delay);
    static std::shared_ptr<PreloadRun> runOn(Node& owner, NameList names, float delay);
    static constexpr const char* kScheduleKey = "TEXTURE_PRELOAD";
    // What a frame of runOn makes textures of: pictures until this many pixels (a copy to the
    // device costs some 3 ms a million pixels here), and always at least one.
    static constexpr long kPixelsPerFrame = 1'000'000;

    // Takes up to `count` more pictures in order, stopping early at one not decoded yet (never
    // waiting for it) and, when `pixelBudget` is given, after the picture that reaches it; a
    // picture that could not be decoded goes through the cache, which logs it and skips it. True
    // once every picture has been taken.
    bool loadNext(size_t count = 1, long pixelBudget = 0);
    // Blocks until the worker has decoded every picture (for callers that need them all now).
    void waitUntilDecoded() const;
    bool isDone() const { return m_next >= m_items.size(); }
    size_t getLoadedCount() const { return m_textures.size(); }
    const std::vector<std::string>& getNames() const { return m_names; }

private:
    explicit TexturePreloader(std::vector<std::string> assetNames);

    struct Item {
        RefPtr<Texture> readyTexture;     // held at once: a loaded sheet's page or a cached picture
        PictureDecoder::Ticket decoding;  // else the file being decoded; neither when missing
    };

    std::vector<std::string> m_names;
    std::vector<Item> m_items;
    size_t m_next = 0;
    std::vector<RefPtr<Texture>> m_textures;
};

// The lists that runOn works through for one owner, one list at a time.
class PreloadRun {
public:
    explicit PreloadRun(std::vector<TexturePreloader::NameList> phases) : m_phases(std::move(phases)) {}

    // One frame's share: textures of the current list's decoded pictures, up to the pixel budget;
    // the next list is asked for once the current one is done.
    void tick();
    // Makes every picture of the first `lists` lists (all by default) a texture now, waiting for
    // the worker where it is behind: what a loading screen does when its time is up first (in a
    // headless run, whose frames come faster than pictures decode), so that the next screen still
    // decodes nothing. Lists after those stay for later frames.
    void finish(size_t lists = static_cast<size_t>(-1));
    bool isDone() const { return !m_current && m_nextPhase >= m_phases.size(); }

private:
    void startNextPhase();

    std::vector<TexturePreloader::NameList> m_phases;
    size_t m_nextPhase = 0;
    RefPtr<TexturePreloader> m_current;
    std::vector<RefPtr<TexturePreloader>> m_done;  // holding their textures
};

}  // namespace mv

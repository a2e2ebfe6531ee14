/*
 * Keeps the one AudioEngine of the process in a function-local static, made on first use.
 * getInstance tries the mixer and falls back to the silent engine; setInstance destroys the engine
 * held before, so a reference taken earlier from getInstance then dangles.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/mixer/MixerAudioEngine.h"
#include "engine/audio/silent/SilentAudioEngine.h"
#include "engine/base/Log.h"

namespace mv {
namespace {
std::unique_ptr<AudioEngine>& instance() {
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}
}  // namespace

AudioEngine& AudioEngine::getInstance() {
    std::unique_ptr<AudioEngine>& engine = instance();
    if (!engine) {
        auto mixer = std::make_unique<MixerAudioEngine>();
        if (mixer->isOpen()) {
            engine = std::move(mixer);
        } else {
            logWarn("AudioEngine: no sound device; the game plays silently");
            engine = std::make_unique<SilentAudioEngine>();
        }
    }
    return *engine;
}

void AudioEngine::setInstance(std::unique_ptr<AudioEngine> engine) {
    instance() = std::move(engine);
}

}  // namespace mv

/*
 * Runs a job queue between two threads: submit adds jobs, run decodes them on the thread, and
 * takeFinished hands the results over. m_mutex guards the queue, the results and the flags; it is
 * released during the decoding itself, so that submit need not wait for a sound to finish.
 */
#include "engine/audio/mixer/EffectDecoder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"

namespace mv {

EffectDecoder::EffectDecoder(Decode decode, std::function<void()> landed)
    : m_decode(std::move(decode)), m_landed(std::move(landed)) {
    // Started in the body, when the members that run uses have been built.
    m_thread = SDL_CreateThread(&EffectDecoder::runThread, "sound decoding", this);
    if (!m_thread)
        logWarn("EffectDecoder: no decoding thread (%s); sounds are decoded when first played",
                SDL_GetError());
}

EffectDecoder::~EffectDecoder() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    // Joined before the results are freed, as the sound in hand is still added to them.
    if (m_thread)
        SDL_WaitThread(m_thread, nullptr);
    for (Result& result : m_finished)
        Mix_FreeChunk(result.chunk);
}

unsigned EffectDecoder::submit(std::vector<unsigned char> bytes) {
    unsigned ticket = 0;
    {
        std::lock_guard lock(m_mutex);
        // When the counter wraps, 0 is skipped.
        if (++m_lastTicket == 0)
            m_lastTicket = 1;
        ticket = m_lastTicket;
        m_jobs.push_back({ticket, std::move(bytes)});
    }
    m_wake.notify_one();
    return ticket;
}

std::vector<EffectDecoder::Result> EffectDecoder::takeFinished() {
    std::lock_guard lock(m_mutex);
    std::vector<Result> finished;
    finished.swap(m_finished);
    return finished;
}

void EffectDecoder::waitUntilIdle() {
    std::unique_lock lock(m_mutex);
    // An empty queue is not enough, since the last job has left it while it is being decoded.
    // Without a thread nothing would empty the queue, so the wait ends at once.
    m_idle.wait(lock, [this] { return (m_jobs.empty() && !m_busy) || !m_thread; });
}

int EffectDecoder::runThread(void* self) {
    static_cast<EffectDecoder*>(self)->run();
    return 0;
}

void EffectDecoder::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_stopping)
            return;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        lock.unlock();
        Result result;
        result.ticket = job.ticket;
        result.chunk = m_decode(job.bytes, result.error);
        lock.lock();
        m_busy = false;
        m_finished.push_back(std::move(result));
        if (m_jobs.empty())
            m_idle.notify_all();
        if (m_landed) {
            // Called unlocked, so that it may use takeFinished without a deadlock.
            lock.unlock();
            m_landed();
            lock.lock();
        }
    }
}

}  // namespace mv

#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct Mix_Chunk;
struct SDL_Thread;

namespace mv {

// Decodes sound effects on a thread of its own, one at a time in the order they were asked for,
// so that the first play of a sound does not stall the frame that asks for it (a two-second
// voice takes some 4 ms to decode). The owner takes the results in on its own thread; `landed`
// is called on the decoding thread after each one, to tell it there is something to take.
class EffectDecoder {
public:
    // Turns a file's bytes into samples, or null with `error` set.
    using Decode = std::function<Mix_Chunk*(const std::vector<unsigned char>& bytes, std::string& error)>;
    struct Result {
        unsigned ticket = 0;
        Mix_Chunk* chunk = nullptr;  // the taker's to keep or free
        std::string error;
    };

    EffectDecoder(Decode decode, std::function<void()> landed);
    // Finishes the sound in hand and drops the ones waiting; results not taken are freed.
    ~EffectDecoder();
    EffectDecoder(const EffectDecoder&) = delete;
    EffectDecoder& operator=(const EffectDecoder&) = delete;

    // False when no thread could be started: the owner then decodes at once, as it always could.
    bool isRunning() const { return m_thread != nullptr; }
    // Queues a decode and answers its ticket (never 0).
    unsigned submit(std::vector<unsigned char> bytes);
    // The results finished since the last call, in the order they were submitted.
    std::vector<Result> takeFinished();
    // Blocks until every submitted sound has been decoded.
    void waitUntilIdle();

private:
    struct Job {
        unsigned ticket;
        std::vector<unsigned char> bytes;
    };
    static int runThread(void* self);
    void run();

    Decode m_decode;
    std::function<void()> m_landed;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    std::vector<Result> m_finished;
    bool m_busy = false;
    bool m_stopping = false;
    unsigned m_lastTicket = 0;
    // An SDL thread, not a std::thread: SDL frees what it keeps per thread (its error text) when
    // its own threads end.
    SDL_Thread* m_thread = nullptr;
};

}  // namespace mv

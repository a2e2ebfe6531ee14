#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/render/Image.h"

namespace mv {

// The process's one worker thread for reading and decoding picture files, so that the main thread
// only turns decoded pictures into textures. Requests are decoded in the order they come; one that
// is given up before its turn is not decoded at all. The worker touches nothing but the file it
// reads and the request it fills: no cache, no device.
class PictureDecoder {
public:
    class Request {
    public:
        const std::string& fullPath() const { return m_fullPath; }
        // The request is not wanted any more: not decoded if its turn has not come, its picture
        // not kept if it has. Needs no decoder, so it is safe while the program ends.
        void giveUp() { m_givenUp = true; }

    private:
        friend class PictureDecoder;
        explicit Request(std::string fullPath) : m_fullPath(std::move(fullPath)) {}
        std::string m_fullPath;
        std::atomic<bool> m_givenUp{false};
        // Guarded by the decoder's mutex.
        bool m_finished = false;
        std::unique_ptr<Image> m_picture;  // null when the file would not read or decode
    };
    using Ticket = std::shared_ptr<Request>;

    static PictureDecoder& getInstance();
    PictureDecoder() = default;
    // Finishes the picture being decoded, drops the rest and ends the worker.
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Queues a file by full path (resolved on the main thread, where a missing name is logged).
    Ticket decode(std::string fullPath);
    bool isFinished(const Ticket& ticket) const;
    // The decoded picture of a finished request, once (null when it failed or was taken).
    std::unique_ptr<Image> take(const Ticket& ticket);
    // Blocks until the request is finished.
    void waitFor(const Ticket& ticket) const;

private:
    void work();

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::deque<Ticket> m_queue;
    bool m_stopping = false;
    std::thread m_worker;  // started with the first request
};

}  // namespace mv

/*
 * Reads and decodes pictures on one background thread. decode() queues a request and gives back a
 * ticket; work() takes requests from the front, fills them and marks them finished; the caller
 * polls isFinished() or blocks in waitFor(), then collects with take(). m_mutex guards the queue,
 * the stop flag and the results, and m_changed wakes worker and waiters alike.
 */
#include "engine/render/PictureDecoder.h"

#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/render/sdl/ImageCodec.h"

namespace mv {

PictureDecoder& PictureDecoder::getInstance() {
    static PictureDecoder decoder;
    return decoder;
}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        // Dropped requests are not marked finished; waitFor() ends for them through m_stopping.
        m_queue.clear();
    }
    m_changed.notify_all();
    if (m_worker.joinable())
        m_worker.join();
}

PictureDecoder::Ticket PictureDecoder::decode(std::string fullPath) {
    Ticket ticket(new Request(std::move(fullPath)));
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(ticket);
        // Checked under the lock, so two first callers cannot start two workers.
        if (!m_worker.joinable())
            m_worker = std::thread([this] { work(); });
    }
    m_changed.notify_all();
    return ticket;
}

bool PictureDecoder::isFinished(const Ticket& ticket) const {
    std::lock_guard lock(m_mutex);
    return ticket && ticket->m_finished;
}

std::unique_ptr<Image> PictureDecoder::take(const Ticket& ticket) {
    std::lock_guard lock(m_mutex);
    if (!ticket || !ticket->m_finished || ticket->m_givenUp)
        return nullptr;
    return std::move(ticket->m_picture);
}

void PictureDecoder::waitFor(const Ticket& ticket) const {
    if (!ticket)
        return;
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return ticket->m_finished || m_stopping; });
}

void PictureDecoder::work() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping) {
            releaseCodecThreadState();
            return;
        }
        Ticket ticket = std::move(m_queue.front());
        m_queue.pop_front();
        // A request given up is still marked finished, or a caller in waitFor() would go on
        // blocking.
        if (ticket->m_givenUp) {
            ticket->m_finished = true;
            m_changed.notify_all();
            continue;
        }
        const std::string path = ticket->m_fullPath;
        // The lock is let go for the slow part, so that decode() and isFinished() do not have to
        // wait for it. The results are written only once it is held again.
        lock.unlock();
        auto picture = std::make_unique<Image>();
        const std::vector<unsigned char> bytes = FileUtils::getInstance().getDataFromFile(path);
        if (bytes.empty() || !picture->initWithImageData(bytes.data(), bytes.size()))
            picture.reset();
        lock.lock();
        ticket->m_finished = true;
        // giveUp() takes no lock and may have come during the decoding, so the flag is looked at
        // again.
        if (!ticket->m_givenUp)
            ticket->m_picture = std::move(picture);
        m_changed.notify_all();
    }
}

}  // namespace mv

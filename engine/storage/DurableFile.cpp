#include "engine/storage/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace mv {
namespace {

std::string describe(const char* step, const std::string& path, int errorNumber) {
    return std::string(step) + " \"" + path + "\": " + std::strerror(errorNumber);
}

// Closes the descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    // Closes now, so a failing close (a delayed write error) can be reported.
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool writeTemporary(const std::string& temporary, std::string_view data, std::string& error) {
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.get() < 0) {
        error = describe("cannot create", temporary, errno);
        return false;
    }
    if (!writeAll(file.get(), data)) {
        error = describe("cannot write", temporary, errno);
        return false;
    }
    if (::fsync(file.get()) != 0) {
        error = describe("cannot sync", temporary, errno);
        return false;
    }
    if (!file.close()) {
        error = describe("cannot close", temporary, errno);
        return false;
    }
    return true;
}

}  // namespace

std::string temporaryFileOf(const std::string& path) {
    return path + ".tmp";
}

FileReadResult readWholeFile(const std::string& path, std::string& out, std::string& error) {
    out.clear();
    // A FIFO would block the open until a writer comes, a device could read forever and a folder
    // reads as an error only later: only a regular file is read. The check is made before the
    // open and again on the open file, in case the path changed in between.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        // A file where one of the path's folders should be: there is no store below it.
        if (errno == ENOENT || errno == ENOTDIR)
            return FileReadResult::Missing;
        error = describe("cannot look at", path, errno);
        return FileReadResult::Failed;
    }
    if (!S_ISREG(status.st_mode)) {
        error = "\"" + path + "\" is not a regular file";
        return FileReadResult::Failed;
    }
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        if (errno == ENOENT)
            return FileReadResult::Missing;
        error = describe("cannot open", path, errno);
        return FileReadResult::Failed;
    }
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        error = "\"" + path + "\" is not a regular file";
        return FileReadResult::Failed;
    }
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count == 0)
            return FileReadResult::Read;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            error = describe("cannot read", path, errno);
            return FileReadResult::Failed;
        }
        out.append(buffer, static_cast<size_t>(count));
    }
}

bool replaceFileDurably(const std::string& path, std::string_view data, std::string& error) {
    namespace fs = std::filesystem;
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code folderError;
    fs::create_directories(folder, folderError);
    if (folderError) {
        error = "cannot create the folder \"" + folder.string() + "\": " + folderError.message();
        return false;
    }

    const std::string temporary = temporaryFileOf(path);
    if (!writeTemporary(temporary, data, error)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = describe("cannot rename the new file over", path, errno);
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename is only durable once the folder's entry is on disk too.
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() < 0 || ::fsync(directory.get()) != 0) {
        error = describe("cannot sync the folder", folder.string(), errno);
        return false;
    }
    return true;
}

}  // namespace mv

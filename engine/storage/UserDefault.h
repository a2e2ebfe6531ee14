#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace mv {

// The saved store: typed values (bool, int, float, string) by key in one file under the writable
// folder. Setters change memory; flush() writes a new file and renames it over the old one (with
// fsync), so a crash leaves the old store or the new one, never a broken one; the temporary file of
// a save cut short is removed when the store is opened. A missing file starts empty; a damaged one
// is moved aside, logged and replaced by an empty store. A file that cannot be read (its
// permissions, or a folder, FIFO or device in its place) or that its owner made read-only is kept
// exactly as it is: the run uses the values it could read (or none), keeps its changes in memory
// and never writes the file (flush() answers false). Reading a key stored with another type gives
// the caller's default. Keys are case-sensitive.
//
// The file is JSON (shape documented in StoreFormat.h): {"format": "marloven-store", "version": 1,
// "values": {"<key>": {"type": "bool"|"int"|"float"|"string", "value": ...}, ...}}. A garbled file
// (not JSON, truncated, empty, another shape) is renamed to "<file>.corrupt-<millis>"; a file that
// is sound but holds a few unreadable entries keeps its good values and a copy is put aside.
//
// Main thread only.
class UserDefault {
public:
    static UserDefault& getInstance();
    // Forgets the instance, so the next getInstance() reads the file again (tests, a new data
    // folder). Changes not yet flushed are flushed first.
    static void destroyInstance();

    // Opens the store at an explicit file path.
    explicit UserDefault(std::string filePath);
    // Flushes changes that were not flushed yet.
    ~UserDefault();
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    bool getBoolForKey(std::string_view key, bool defaultValue = false) const;
    int getIntegerForKey(std::string_view key, int defaultValue = 0) const;
    float getFloatForKey(std::string_view key, float defaultValue = 0.0f) const;
    std::string getStringForKey(std::string_view key, std::string_view defaultValue = {}) const;

    void setBoolForKey(std::string_view key, bool value);
    void setIntegerForKey(std::string_view key, int value);
    void setFloatForKey(std::string_view key, float value);
    void setStringForKey(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteValueForKey(std::string_view key);

    // Writes the store when it changed since the last good flush (or its file is gone). False (and
    // a log line) when the file could not be written; memory keeps the values and the next flush
    // tries again. Always false, without a log line, for a store that is kept as it is.
    bool flush();

    const std::string& getFilePath() const;

    // File name of the store inside the writable folder.
    static constexpr const char* kFileName = "UserDefault.json";

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace mv

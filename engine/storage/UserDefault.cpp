#include "engine/storage/UserDefault.h"

#include <sys/stat.h>

#include <filesystem>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/storage/DurableFile.h"
#include "engine/storage/StoreFormat.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<UserDefault>& instanceSlot() {
    // Never destroyed at exit: every change the game makes is flushed when it is made, and a
    // flush from a static destructor could outlive the log.
    static auto* slot = new std::unique_ptr<UserDefault>();
    return *slot;
}

// "<file>.corrupt-<millis>", with a counter when that name is taken already.
std::string asideName(const std::string& path) {
    const std::string stem = path + ".corrupt-" + std::to_string(wallClockMillis());
    std::string name = stem;
    std::error_code error;
    for (int counter = 1; fs::exists(name, error); ++counter)
        name = stem + "-" + std::to_string(counter);
    return name;
}

template <typename T>
const T* findTyped(const StoreValues& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

struct UserDefault::Impl {
    std::string filePath;
    StoreValues values;
    bool dirty = false;
    // False when the file must stay as it is (it could not be read, or the user made it
    // read-only): the run keeps its values in memory and never writes or moves the file.
    bool writable = true;

    void load();
    void removeLeftoverTemporary();
    void keepAsItIs(const char* why, const std::string& detail);
    void putAside(const std::string& why, bool keepOriginal);
    template <typename T>
    void set(std::string_view key, T value);
};

void UserDefault::Impl::load() {
    removeLeftoverTemporary();
    std::string text;
    std::string error;
    switch (readWholeFile(filePath, text, error)) {
        case FileReadResult::Missing:
            logInfo("UserDefault: no store at \"%s\" yet; starting empty", filePath.c_str());
            return;
        case FileReadResult::Failed:
            // Not damage: the file may be whole and only out of reach (its permissions, or a
            // folder or device in its place), so it is neither replaced nor moved.
            keepAsItIs("cannot be read", error);
            return;
        case FileReadResult::Read:
            break;
    }
    struct stat status {};
    const bool readOnly = ::stat(filePath.c_str(), &status) == 0 && (status.st_mode & S_IWUSR) == 0;
    if (readOnly)
        keepAsItIs("is read-only", "its owner may not write it");
    DecodedStore decoded = decodeStore(text);
    if (!decoded.ok && !writable) {
        logError("UserDefault: the store \"%s\" is unreadable (%s); the run starts empty", filePath.c_str(),
                 decoded.error.c_str());
        return;
    }
    if (!decoded.ok) {
        putAside(text.empty() ? std::string("the file is empty") : decoded.error, false);
        return;
    }
    values = std::move(decoded.values);
    if (!decoded.badEntries.empty() && writable) {
        for (const std::string& key : decoded.badEntries)
            logError("UserDefault: \"%s\": the entry \"%s\" is unreadable and was dropped", filePath.c_str(),
                     key.c_str());
        putAside("some entries are unreadable", true);
        // The next flush writes the store without them, so that they are not met at every launch.
        dirty = true;
    }
}

// A save killed between writing its temporary file and renaming it leaves the temporary file.
void UserDefault::Impl::removeLeftoverTemporary() {
    const std::string temporary = temporaryFileOf(filePath);
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(temporary, error)))
        return;
    if (fs::remove(temporary, error))
        logInfo("UserDefault: removed \"%s\", left by a save that did not finish", temporary.c_str());
    else
        logWarn("UserDefault: cannot remove \"%s\", left by a save that did not finish: %s",
                temporary.c_str(), error.message().c_str());
}

void UserDefault::Impl::keepAsItIs(const char* why, const std::string& detail) {
    writable = false;
    logError(
        "UserDefault: the store \"%s\" %s (%s); it is kept as it is, and this run's changes stay in memory "
        "and are not saved",
        filePath.c_str(), why, detail.c_str());
}

// Keeps the bad file for whoever wants to look at it, out of the way of the next flush.
void UserDefault::Impl::putAside(const std::string& why, bool keepOriginal) {
    const std::string aside = asideName(filePath);
    std::error_code error;
    if (keepOriginal)
        fs::copy_file(filePath, aside, error);
    else
        fs::rename(filePath, aside, error);
    if (keepOriginal) {
        logError(
            "UserDefault: the store \"%s\" is damaged (%s); its good values were kept and a copy is at "
            "\"%s\"",
            filePath.c_str(), why.c_str(), aside.c_str());
    } else {
        logError(
            "UserDefault: the store \"%s\" is unreadable (%s); it was moved to \"%s\" and the store starts "
            "empty",
            filePath.c_str(), why.c_str(), aside.c_str());
    }
    if (error) {
        logError("UserDefault: could not put \"%s\" aside as \"%s\": %s", filePath.c_str(), aside.c_str(),
                 error.message().c_str());
    }
}

template <typename T>
void UserDefault::Impl::set(std::string_view key, T value) {
    const auto found = values.find(key);
    if (found == values.end()) {
        values.emplace(std::string(key), StoreValue(std::move(value)));
    } else {
        const T* current = std::get_if<T>(&found->second);
        if (current && *current == value)
            return;
        found->second = std::move(value);
    }
    dirty = true;
}

UserDefault& UserDefault::getInstance() {
    std::unique_ptr<UserDefault>& slot = instanceSlot();
    if (!slot)
        slot = std::make_unique<UserDefault>(FileUtils::getInstance().getWritablePath() + kFileName);
    return *slot;
}

void UserDefault::destroyInstance() {
    instanceSlot().reset();
}

UserDefault::UserDefault(std::string filePath) : m_impl(std::make_unique<Impl>()) {
    m_impl->filePath = std::move(filePath);
    m_impl->load();
}

UserDefault::~UserDefault() {
    if (m_impl->dirty)
        flush();
}

bool UserDefault::getBoolForKey(std::string_view key, bool defaultValue) const {
    const bool* value = findTyped<bool>(m_impl->values, key);
    return value ? *value : defaultValue;
}

int UserDefault::getIntegerForKey(std::string_view key, int defaultValue) const {
    const int* value = findTyped<int>(m_impl->values, key);
    return value ? *value : defaultValue;
}

float UserDefault::getFloatForKey(std::string_view key, float defaultValue) const {
    const float* value = findTyped<float>(m_impl->values, key);
    return value ? *value : defaultValue;
}

std::string UserDefault::getStringForKey(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = findTyped<std::string>(m_impl->values, key);
    return value ? *value : std::string(defaultValue);
}

void UserDefault::setBoolForKey(std::string_view key, bool value) {
    m_impl->set(key, value);
}

void UserDefault::setIntegerForKey(std::string_view key, int value) {
    m_impl->set(key, value);
}

void UserDefault::setFloatForKey(std::string_view key, float value) {
    m_impl->set(key, value);
}

void UserDefault::setStringForKey(std::string_view key, std::string_view value) {
    m_impl->set(key, std::string(value));
}

bool UserDefault::hasKey(std::string_view key) const {
    return m_impl->values.find(key) != m_impl->values.end();
}

void UserDefault::deleteValueForKey(std::string_view key) {
    const auto found = m_impl->values.find(key);
    if (found == m_impl->values.end())
        return;
    m_impl->values.erase(found);
    m_impl->dirty = true;
}

bool UserDefault::flush() {
    if (!m_impl->writable)
        return false;  // logged once, when the store was opened
    std::error_code existsError;
    if (!m_impl->dirty && fs::exists(m_impl->filePath, existsError))
        return true;
    std::string error;
    if (!replaceFileDurably(m_impl->filePath, encodeStore(m_impl->values), error)) {
        logError("UserDefault: saving the store failed: %s", error.c_str());
        return false;
    }
    m_impl->dirty = false;
    return true;
}

const std::string& UserDefault::getFilePath() const {
    return m_impl->filePath;
}

}  // namespace mv

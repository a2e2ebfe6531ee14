/*
 * Builds a second ItemList while a replaced FileUtils serves the fixture text, and makes it the
 * current catalogue until the fixture is destroyed. The replacement is in place only while
 * ItemList is constructed, and JsonReader is purged on both sides of that.
 */
#include "Classes/GUI/support/FixtureCatalogue.h"

#include <memory>
#include <utility>

#include "Json/ItemList.h"
#include "Json/JsonReader.h"
#include "engine/files/FileUtils.h"

namespace {

// The disk as it is, except one asset that reads as the given text.
class OneFileReplaced : public mv::FileUtils {
public:
    OneFileReplaced(std::string suffix, std::string text)
        : m_suffix(std::move(suffix)), m_text(std::move(text)) {}

protected:
    ReadOutcome readFile(const std::string& fullPath, std::string& out) const override {
        // Matches the end of the path; the leading slash added by the constructor keeps
        // "/config/A.json" from matching "/oldconfig/A.json".
        if (fullPath.size() >= m_suffix.size() &&
            fullPath.compare(fullPath.size() - m_suffix.size(), m_suffix.size(), m_suffix) == 0) {
            out = m_text;
            return ReadOutcome::Read;
        }
        return mv::FileUtils::readFile(fullPath, out);
    }

private:
    std::string m_suffix;
    std::string m_text;
};

// Installs a file utility set up as the current one (roots, search paths, saved-data folder).
void installLike(const mv::FileUtils& current, std::unique_ptr<mv::FileUtils> next) {
    // The settings are copied first, because setInstance replaces the very object that current
    // refers to.
    next->setAssetRoots(current.getAssetRoots());
    next->setSearchPaths(current.getSearchPaths());
    next->setWritablePath(current.getWritablePath());
    mv::FileUtils::setInstance(std::move(next));
}

}  // namespace

FixtureCatalogue::FixtureCatalogue(const std::string& table, std::string text) {
    installLike(mv::FileUtils::getInstance(),
                std::make_unique<OneFileReplaced>("/" + table, std::move(text)));
    // Forces a fresh read; a table already cached would hide the fixture text.
    JsonReader::instance()->purge(table);
    m_fixture = new ItemList();
    installLike(mv::FileUtils::getInstance(), std::make_unique<mv::FileUtils>());
    // Drops the fixture's table, so later readers get the real file again.
    JsonReader::instance()->purge(table);
    m_previous = ItemList::replaceInstance(m_fixture);
}

FixtureCatalogue::~FixtureCatalogue() {
    // Put back before the release, so the current catalogue is never a freed one.
    ItemList::replaceInstance(m_previous);
    m_fixture->release();
}

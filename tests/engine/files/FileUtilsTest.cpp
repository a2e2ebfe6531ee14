/*
 * Checks file lookup, mounted bundles, writing and the replaceable shared instance against real
 * files in temporary folders. A plain name is tried in the search paths under the asset roots,
 * then in the roots themselves, and the first regular file found wins; a mounted bundle joins in
 * at the place where it lies. Log captures count the lines that failures leave behind. Some tests
 * change the environment, the current folder or the shared instance, which belong to the whole
 * process, so they put them back before they end.
 */
#include "engine/files/FileUtils.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>

#include "engine/files/LogCapture.h"
#include "engine/files/TempFolder.h"

namespace mv {
namespace {

using test::LogCapture;
using test::TempFolder;

// Two asset roots, like the build tree (generated assets) and the source tree (hand-written).
class FileUtilsSearch : public ::testing::Test {
protected:
    void SetUp() override {
        m_build = m_temp / "build";
        m_source = m_temp / "source";
        // The order is the precedence: with the same name under both roots, the build tree wins.
        // The relative search path "res" is looked up beneath each root.
        m_files.setAssetRoots({m_build, m_source});
        m_files.setSearchPaths({"res"});
    }

    TempFolder m_temp;
    std::string m_build;
    std::string m_source;
    FileUtils m_files;
};

TEST_F(FileUtilsSearch, SearchPathsUnderEveryRootThenTheRootsThemselves) {
    m_temp.write("build/res/both.txt", "generated");
    m_temp.write("source/res/both.txt", "hand-written");
    m_temp.write("source/res/only-source.txt", "source res");
    // This name exists in the first root itself and in the second root's "res". The latter is
    // read, because every search path comes before the bare roots.
    m_temp.write("build/root-and-res.txt", "build root");
    m_temp.write("source/res/root-and-res.txt", "source res");
    m_temp.write("source/only-root.txt", "source root");

    EXPECT_EQ(m_files.getStringFromFile("both.txt"), "generated");
    EXPECT_EQ(m_files.getStringFromFile("only-source.txt"), "source res");
    EXPECT_EQ(m_files.getStringFromFile("root-and-res.txt"), "source res");
    EXPECT_EQ(m_files.getStringFromFile("only-root.txt"), "source root");
    EXPECT_EQ(m_files.fullPathForFilename("both.txt"), m_build + "/res/both.txt");
}

TEST_F(FileUtilsSearch, EarlierSearchPathsWinAndAPathIsListedOnce) {
    m_temp.write("source/res/a.txt", "res");
    m_temp.write("source/extra/a.txt", "extra");
    const std::string absolute = m_temp.write("elsewhere/a.txt", "absolute");

    // Without the second argument the path goes to the end, so "res" still wins.
    m_files.addSearchPath("extra");
    EXPECT_EQ(m_files.getStringFromFile("a.txt"), "res");
    // The trailing slash does not make this a new path: the listed "extra" moves to the front
    // instead of appearing twice.
    m_files.addSearchPath("extra/", true);
    EXPECT_EQ(m_files.getSearchPaths(), (std::vector<std::string>{"extra", "res"}));
    EXPECT_EQ(m_files.getStringFromFile("a.txt"), "extra");
    m_files.addSearchPath("res", false);  // already listed: stays second
    EXPECT_EQ(m_files.getSearchPaths(), (std::vector<std::string>{"extra", "res"}));

    // An absolute search path is used as it is, not joined to a root. An absolute file name, read
    // below, needs no search path at all.
    m_files.addSearchPath(m_temp / "elsewhere", true);
    EXPECT_EQ(m_files.getStringFromFile("a.txt"), "absolute");
    EXPECT_EQ(m_files.getStringFromFile(absolute), "absolute");
}

TEST_F(FileUtilsSearch, NamesAreCaseSensitive) {
    m_temp.write("source/res/config/GarLand.json", "[]");
    EXPECT_TRUE(m_files.isFileExist("config/GarLand.json"));
    // One letter differs in the file name here and one in the folder name in the next check;
    // either is enough to miss.
    EXPECT_FALSE(m_files.isFileExist("config/Garland.json"));
    EXPECT_FALSE(m_files.isFileExist("Config/GarLand.json"));
}

TEST_F(FileUtilsSearch, AMissingNameIsLoggedOnceAndReadsEmpty) {
    LogCapture log;
    EXPECT_FALSE(m_files.isFileExist("pictures/missing.png"));
    EXPECT_TRUE(log.lines().empty()) << "a probe stays quiet";

    // Three different calls ask for the same missing name and together leave one line. The earlier
    // probe has not used that line up, and another name gets a line of its own.
    EXPECT_EQ(m_files.getStringFromFile("pictures/missing.png"), "");
    EXPECT_TRUE(m_files.getDataFromFile("pictures/missing.png").empty());
    EXPECT_EQ(m_files.fullPathForFilename("pictures/missing.png"), "");
    EXPECT_EQ(log.count({"pictures/missing.png"}), 1);

    EXPECT_EQ(m_files.getStringFromFile("other.png"), "");
    EXPECT_EQ(log.count({"other.png"}), 1);
    EXPECT_EQ(log.lines().size(), 2u);

    // Comes after the line count, so the test leaves open whether these two calls log anything.
    EXPECT_EQ(m_files.getStringFromFile(""), "");
    EXPECT_TRUE(m_files.fullPathForFilename("res").empty()) << "a folder is not a file";
}

TEST_F(FileUtilsSearch, NamesThatClimbOutOfTheSearchPathAreRefused) {
    // This file really exists one level above "res", so the refused names below fail because of
    // the climb and not because nothing is there.
    m_temp.write("source/secret.txt", "secret");
    m_temp.write("source/res/sub/inside.txt", "inside");
    m_temp.write("source/res/inside.txt", "top");

    struct Case {
        const char* name;
        const char* expected;  // null: refused
    };
    // What matters is where the name ends up, not whether it holds "..": "sub/../inside.txt" stays
    // within "res" and reads "top", while "sub/../../secret.txt" goes down one level and up two,
    // and is refused.
    const Case cases[] = {
        {"../secret.txt", nullptr},   {"sub/../../secret.txt", nullptr}, {"./../secret.txt", nullptr},
        {"sub/../inside.txt", "top"}, {"./sub//inside.txt", "inside"},
    };
    for (const Case& c : cases) {
        // A capture per case keeps the counts apart. For a refused name, the probe runs before the
        // count, so the single expected line also shows that the probe adds none.
        LogCapture log;
        const std::string text = m_files.getStringFromFile(c.name);
        if (c.expected) {
            EXPECT_EQ(text, c.expected) << c.name;
            EXPECT_TRUE(log.lines().empty()) << c.name;
        } else {
            EXPECT_EQ(text, "") << c.name;
            EXPECT_FALSE(m_files.isFileExist(c.name)) << c.name;
            EXPECT_EQ(log.count({c.name, ".."}), 1) << c.name;
        }
    }
}

TEST_F(FileUtilsSearch, ReadsBytesAsTheyAre) {
    // The length is given because the text holds zero bytes; without it the string would end after
    // the first eight.
    const std::string bytes("\x89PNG\r\n\x1a\n\0\0\xff", 11);
    m_temp.write("build/res/picture.png", bytes);
    const std::vector<unsigned char> data = m_files.getDataFromFile("picture.png");
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
    EXPECT_EQ(m_files.getStringFromFile("picture.png"), bytes);
}

TEST_F(FileUtilsSearch, WhatIsNotAFileIsPassedOverForTheFileBehindIt) {
    std::filesystem::create_directories(m_build + "/res/folder.txt");
    // Opening a pipe to read normally waits for a writer, so a lookup that simply opened whatever
    // bears the name could hang here. Both obstacles lie in the build tree, which is searched
    // before the files behind them.
    ASSERT_EQ(mkfifo((m_build + "/res/pipe.txt").c_str(), 0600), 0);
    m_temp.write("source/res/folder.txt", "file behind a folder");
    m_temp.write("source/res/pipe.txt", "file behind a pipe");
    // 307207 bytes, not a whole number of kilobytes, so a reader that works in blocks must also
    // get a short last one right.
    const std::string big(300 * 1024 + 7, 'x');
    m_temp.write("build/res/big.txt", big);

    EXPECT_EQ(m_files.getStringFromFile("folder.txt"), "file behind a folder");
    EXPECT_EQ(m_files.getStringFromFile("pipe.txt"), "file behind a pipe");
    EXPECT_EQ(m_files.fullPathForFilename("pipe.txt"), m_source + "/res/pipe.txt");
    EXPECT_EQ(m_files.getStringFromFile("big.txt"), big);
    EXPECT_EQ(m_files.getStringFromFile(m_build + "/res/big.txt"), big);
    EXPECT_EQ(m_files.getStringFromFile(m_build + "/res/folder.txt"), "") << "an absolute folder";
}

// A bundle of two tables in the build tree, where generated assets stand.
std::string twoTables() {
    // The sizes must match the contents: "[1]" is 3 bytes and ["bundled"] is 11. Change both
    // together, or the bundle is refused.
    return "marloven-bundle 1\n2\n3 config/a.json\n11 config/b.json\n[1][\"bundled\"]";
}

TEST_F(FileUtilsSearch, ABundlesEntriesReadAsFilesBesideIt) {
    m_temp.write("build/res/config.bundle", twoTables());
    m_temp.write("source/res/config/a.json", "[\"on disk\"]");
    m_temp.write("source/res/config/c.json", "[\"only on disk\"]");
    // The bundle is itself found through the search paths, in the build tree's "res". Its entries
    // count as files of that folder, so its config/a.json comes before the one on disk in the
    // source tree.
    ASSERT_TRUE(m_files.mountBundle("config.bundle"));

    EXPECT_EQ(m_files.getStringFromFile("config/a.json"), "[1]");
    EXPECT_EQ(m_files.getStringFromFile("config/b.json"), "[\"bundled\"]");
    EXPECT_EQ(m_files.getStringFromFile("config/c.json"), "[\"only on disk\"]") << "not in the bundle";
    EXPECT_TRUE(m_files.isFileExist("config/b.json"));
    // No such file is on disk: the path is the bundle's folder plus the entry's name, and reading
    // that path gives the entry.
    EXPECT_EQ(m_files.fullPathForFilename("config/b.json"), m_build + "/res/config/b.json");
    EXPECT_EQ(m_files.getStringFromFile(m_build + "/res/config/b.json"), "[\"bundled\"]");

    m_files.unmountBundles();
    EXPECT_EQ(m_files.getStringFromFile("config/a.json"), "[\"on disk\"]");
    EXPECT_FALSE(m_files.isFileExist("config/b.json"));
}

TEST_F(FileUtilsSearch, AFileInAnEarlierSearchPlaceWinsOverTheBundle) {
    // Here the bundle lies in the source tree's "res" and ranks there. For a.json the build tree's
    // "res" comes earlier, for b.json the search path "first" does, so neither is read from the
    // bundle.
    m_temp.write("source/res/config.bundle", twoTables());
    m_temp.write("build/res/config/a.json", "[\"generated\"]");
    m_temp.write("source/res/config/a.json", "[\"beside the bundle\"]");
    m_temp.write("source/first/config/b.json", "[\"first search path\"]");
    m_files.setSearchPaths({"first", "res"});
    ASSERT_TRUE(m_files.mountBundle("config.bundle"));

    EXPECT_EQ(m_files.getStringFromFile("config/a.json"), "[\"generated\"]");
    EXPECT_EQ(m_files.getStringFromFile("config/b.json"), "[\"first search path\"]");
}

TEST_F(FileUtilsSearch, WithoutAWholeBundleTheFilesAreRead) {
    m_temp.write("source/res/config/a.json", "[\"on disk\"]");
    {
        LogCapture log;
        // A bundle that is not there gives false and one log line; the files on disk stay
        // readable.
        EXPECT_FALSE(m_files.mountBundle("config.bundle"));
        EXPECT_EQ(log.count({"config.bundle", "file by file"}), 1);
    }
    std::string cut = twoTables();
    // Leaves 13 of the 14 content bytes. The 3 bytes of a.json are still complete, but the bundle
    // is refused as a whole and the read at the end gets the file on disk.
    cut.pop_back();
    m_temp.write("build/res/config.bundle", cut);
    {
        LogCapture log;
        EXPECT_FALSE(m_files.mountBundle("config.bundle"));
        EXPECT_EQ(log.count({"config.bundle", "shorter than its entries say"}), 1);
    }
    EXPECT_EQ(m_files.getStringFromFile("config/a.json"), "[\"on disk\"]");
}

TEST(FileUtilsRoots, TheEnvironmentReplacesTheBuiltInRoots) {
    const char* saved = std::getenv("MARLOVEN_ASSET_ROOTS");
    // Copied because the pointer from getenv may no longer hold once the variable is changed.
    // `saved` itself then only tells whether the variable was set, so that unset and empty are
    // restored differently.
    const std::string savedValue = saved ? saved : "";

    ::unsetenv("MARLOVEN_ASSET_ROOTS");
    EXPECT_FALSE(FileUtils().getAssetRoots().empty()) << "the build names its own roots";

    ::setenv("MARLOVEN_ASSET_ROOTS", "/one::/two/", 1);
    // Roots are separated by colons; the empty piece between the two colons is dropped and the
    // trailing slash is cut. Each check builds a new object after the variable has changed.
    EXPECT_EQ(FileUtils().getAssetRoots(), (std::vector<std::string>{"/one", "/two"}));

    if (saved)
        ::setenv("MARLOVEN_ASSET_ROOTS", savedValue.c_str(), 1);
    else
        ::unsetenv("MARLOVEN_ASSET_ROOTS");
}

TEST(FileUtilsRoots, WithoutRootsTheCurrentFolderIsTheRoot) {
    TempFolder temp;
    temp.write("res/here.txt", "here");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(temp.path());
    // No search path is set, so finding res/here.txt by its bare name also relies on "res" being
    // searched by default.
    FileUtils files;
    files.setAssetRoots({});
    EXPECT_EQ(files.getStringFromFile("here.txt"), "here");
    // The current folder must be put back before `temp` goes out of scope.
    std::filesystem::current_path(previous);
}

TEST(FileUtilsWritable, DefaultsToTheDataHomeAndIsCreatedOnFirstUse) {
    TempFolder temp;
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string savedValue = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", (temp / "data").c_str(), 1);

    FileUtils files;
    // Building the object creates nothing; the folder appears when the path is first asked for.
    EXPECT_FALSE(std::filesystem::exists(temp / "data"));
    EXPECT_EQ(files.getWritablePath(), temp / "data/marloven/");
    EXPECT_TRUE(std::filesystem::is_directory(temp / "data/marloven"));

    // Given without a trailing slash, but the getter returns it with one, so callers can append a
    // file name directly. The new folder is likewise there after that call.
    files.setWritablePath(temp / "chosen");
    EXPECT_EQ(files.getWritablePath(), temp / "chosen/");
    EXPECT_TRUE(std::filesystem::is_directory(temp / "chosen"));

    if (saved)
        ::setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

TEST(FileUtilsWritable, WritesWholeFilesAndMakesTheirFolders) {
    TempFolder temp;
    FileUtils files;
    const std::string path = temp / "a/b/c/photo.txt";
    ASSERT_TRUE(files.writeStringToFile("first", path));
    // The second write replaces the first rather than adding to it, and all 8 bytes survive, the
    // zero in the middle included.
    ASSERT_TRUE(files.writeStringToFile(std::string("second\0!", 8), path));
    EXPECT_EQ(files.getStringFromFile(path), std::string("second\0!", 8));

    LogCapture log;
    // A plain file now bears the name of the folder the write needs, so that folder cannot be
    // made. The write reports false and logs the path once.
    temp.write("blocker", "a file where a folder should be");
    EXPECT_FALSE(files.writeStringToFile("x", temp / "blocker/inside.txt"));
    EXPECT_EQ(log.count({"blocker/inside.txt"}), 1);
}

// A stand-in that counts disk reads, the way a cache's tests check it reads a file only once.
class CountingFileUtils : public FileUtils {
public:
    // The counter belongs to the test, because the shared instance takes over this object and the
    // test must still read the count after it has been replaced.
    explicit CountingFileUtils(int& reads) : m_reads(reads) {}

protected:
    ReadOutcome readFile(const std::string& fullPath, std::string& out) const override {
        const ReadOutcome outcome = FileUtils::readFile(fullPath, out);
        // Only a successful read counts; other outcomes are passed on unchanged. The method is
        // const but may raise the counter, since that is a reference to an outside int.
        if (outcome == ReadOutcome::Read)
            ++m_reads;
        return outcome;
    }

private:
    int& m_reads;
};

TEST(FileUtilsInstance, ATestDoubleCanReplaceTheInstance) {
    TempFolder temp;
    temp.write("res/config/Item.json", "[]");
    int reads = 0;
    auto counting = std::make_unique<CountingFileUtils>(reads);
    // Set the double up before the next step: the move leaves `counting` empty.
    counting->setAssetRoots({temp.path()});
    FileUtils::setInstance(std::move(counting));

    EXPECT_EQ(FileUtils::getInstance().getStringFromFile("config/Item.json"), "[]");
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(FileUtils::getInstance().isFileExist("config/Item.json"));
    EXPECT_EQ(reads, 1) << "a probe does not read";

    // Brings the default instance back. Without it, later tests would go on using a double that
    // refers to this test's local counter.
    FileUtils::setInstance(nullptr);
    EXPECT_EQ(FileUtils::getInstance().getStringFromFile(temp / "res/config/Item.json"), "[]");
    EXPECT_EQ(reads, 1) << "the default instance is back";
}

}  // namespace
}  // namespace mv

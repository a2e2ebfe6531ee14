/*
 * Checks soundFileProblem, which answers with an empty text for a whole sound file and a
 * description for one that is empty, cut short or of another kind, and then how SilentAudioEngine
 * reports such a file when asked to play it. The Ogg and wave data is built in memory with just
 * enough header for declared and real lengths to be compared.
 */
#include "engine/audio/SoundFileCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/silent/SilentAudioEngine.h"
#include "engine/files/FileUtils.h"
#include "engine/files/LogCapture.h"
#include "engine/files/TempFolder.h"

namespace mv {
namespace {

using Bytes = std::vector<unsigned char>;

// One Ogg page holding `body` bytes in one segment.
Bytes oggPage(unsigned char body) {
    Bytes page = {'O', 'g', 'g', 'S', 0, 2};
    // The segment count sits at offset 26 of a page header, so the bytes before it are filled with
    // zeros. The checksum among them stays zero too: only the lengths are made to fit.
    page.resize(26, 0);
    page.push_back(1);     // one segment
    page.push_back(body);  // of this many bytes
    page.resize(page.size() + body, 0x5a);
    return page;
}

Bytes wave(std::uint32_t declaredAfterHeader, size_t actualAfterHeader) {
    Bytes file = {'R', 'I', 'F', 'F'};
    for (int shift = 0; shift < 32; shift += 8)
        file.push_back(static_cast<unsigned char>(declaredAfterHeader >> shift));
    for (char c : std::string("WAVE"))
        file.push_back(static_cast<unsigned char>(c));
    // resize counts from the start of the file, so the size includes RIFF, the length field and
    // WAVE: wave(100, 40) is 48 bytes long but declares 108.
    file.resize(8 + actualAfterHeader, 0);
    return file;
}

TEST(SoundFileCheck, FindsMissingCutAndForeignFiles) {
    Bytes twoPages = oggPage(40);
    const Bytes second = oggPage(200);
    twoPages.insert(twoPages.end(), second.begin(), second.end());
    struct Case {
        const char* what;
        Bytes bytes;
        bool whole;
    };
    // The first page is 28 + 40 = 68 bytes, so a cut at 80 leaves 12 bytes of the second page's
    // header.
    const Case cases[] = {
        {"two whole pages", twoPages, true},
        {"cut in the second page's body", Bytes(twoPages.begin(), twoPages.end() - 50), false},
        {"cut in a page header", Bytes(twoPages.begin(), twoPages.begin() + 80), false},
        {"garbage after the pages",
         [&] {
             Bytes b = twoPages;
             b.push_back('x');
             return b;
         }(),
         false},
        {"empty", {}, false},
        {"noise", Bytes(300, 0xa7), false},
        {"a whole wave", wave(100, 100), true},
        {"a wave cut short", wave(100, 40), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(soundFileProblem(c.bytes).empty(), c.whole) << c.what << ": " << soundFileProblem(c.bytes);
}

TEST(SoundFileCheck, TheSilentEngineOpensWhatItIsAskedToPlayOnceAndReportsABrokenFile) {
    test::TempFolder folder;
    const Bytes page = oggPage(10);
    folder.write("good.ogg", std::string(page.begin(), page.end()));
    folder.write("cut.ogg", std::string(page.begin(), page.begin() + 20));
    SilentAudioEngine engine;
    test::LogCapture log;
    engine.playEffect(folder / "good.ogg", false, 1, 0, 1);
    engine.playBackgroundMusic(folder / "cut.ogg", true);
    engine.preloadEffect(folder / "cut.ogg");
    EXPECT_EQ(log.count({"good.ogg"}), 0);
    EXPECT_EQ(log.count({"cut.ogg", "cannot be played", "cut short"}), 1) << "reported once";
    EXPECT_EQ(engine.currentMusic(), folder / "cut.ogg") << "the calls are kept as before";
}

}  // namespace
}  // namespace mv

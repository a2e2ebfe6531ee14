/*
 * Runs the whole program in-process through runProgram and judges it by its exit code, its two
 * output streams and the files it leaves. Scripts, screenshots and stores live in one temporary
 * folder per test, removed afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Program.h"
#include "engine/render/Image.h"

namespace marloven {
namespace {

namespace fs = std::filesystem;

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir = fs::temp_directory_path() / ("marloven_program_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Every run starts with a store of its own, as on a new device.
    int run(std::vector<std::string> args) {
        // Emptied first, so out and err hold the latest run alone. A test that needs an earlier
        // run's text must copy it before running again.
        out.str({});
        err.str({});
        args.push_back("--data-dir");
        args.push_back((dir / ("data" + std::to_string(runs++))).string());
        return runProgram(args, out, err);
    }
    std::string write(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before its path is returned.
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
    static std::string bytes(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream s;
        s << file.rdbuf();
        return s.str();
    }

    fs::path dir;
    int runs = 0;
    std::ostringstream out, err;
};

TEST_F(ProgramTest, TheCharacterViewerShowsEveryFigure) {
    std::string shot = (dir / "figures.png").string();
    ASSERT_EQ(
        run({"--headless", "--view-skeleton", "--size", "1136x640", "--frames", "30", "--screenshot", shot}),
        0)
        << err.str();
    mv::Image image;
    ASSERT_TRUE(image.initWithImageFile(shot));
    // Seven figures side by side: the row at their waists changes colour many times.
    int changes = 0;
    for (int x = 1; x < 1136; ++x)
        changes += image.getPixel(x, 420) == image.getPixel(x - 1, 420) ? 0 : 1;
    // 28 is four changes for each of seven figures; a blank row would give 0.
    EXPECT_GT(changes, 28);
}

TEST_F(ProgramTest, AHeadlessRunWritesANonBlankScreenshot) {
    std::string shot = (dir / "out.png").string();
    ASSERT_EQ(run({"--headless", "--size", "320x180", "--seconds", "0.5", "--screenshot", shot}), 0)
        << err.str();
    mv::Image image;
    ASSERT_TRUE(image.initWithImageFile(shot));
    EXPECT_EQ(image.getWidth(), 320);
    EXPECT_EQ(image.getHeight(), 180);
    mv::Color4B corner = image.getPixel(0, 0);
    bool varied = false;
    // Samples the middle row (90 of 180) every 7 pixels against the corner; one differing pixel is
    // enough.
    for (int x = 0; x < 320 && !varied; x += 7)
        varied = !(image.getPixel(x, 90) == corner);
    EXPECT_TRUE(varied) << "the frame is one flat colour";
}

TEST_F(ProgramTest, ASeededScriptedRunIsReproducible) {
    std::string script =
        write("s.txt", "wait 0.3\ntap 568 320\nstate\nscreenshot " + (dir / "mid.png").string() +
                           "\ndrag 100 100 300 300 0.2\nwait 0.2\nstate\n");
    std::string outputs[2];
    // Both runs share the seed and the script, while run() gives each a new store. The end shots
    // have names of their own to be compared; mid.png is written to the same path twice.
    for (int i = 0; i < 2; ++i) {
        std::string shot = (dir / ("end" + std::to_string(i) + ".png")).string();
        ASSERT_EQ(
            run({"--headless", "--size", "568x320", "--seed", "7", "--script", script, "--screenshot", shot}),
            0)
            << err.str();
        outputs[i] = out.str();
    }
    EXPECT_EQ(outputs[0], outputs[1]);
    EXPECT_NE(outputs[0].find("state window=-1 top=0"), std::string::npos)
        << outputs[0] << " (the loading screen)";
    EXPECT_EQ(bytes(dir / "end0.png"), bytes(dir / "end1.png"));
    EXPECT_TRUE(fs::exists(dir / "mid.png"));
}

TEST_F(ProgramTest, ExitCodesTellWhatWentWrong) {
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_NE(out.str().find("--script FILE"), std::string::npos);
    // 2 means that the options or the script could not be read; 3, below, that a script was read
    // but a command failed while running.
    EXPECT_EQ(run({"--nonsense"}), 2);
    EXPECT_EQ(run({"--headless", "--script", write("bad.txt", "wait 1\nfly 2\n")}), 2);
    EXPECT_NE(err.str().find("bad.txt:2: unknown command 'fly'"), std::string::npos) << err.str();
    EXPECT_EQ(run({"--headless", "--script", write("miss.txt", "tap-widget Nothing_Here\n")}), 3);
}

}  // namespace
}  // namespace marloven

// Loading a screen-sized layout of 300 widgets, and filling a list with 50 copies of a 20-widget
// cell, the two layout costs a screen pays when it opens.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutParser.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/render/sdl/FontCache.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetLookup.h"

namespace {

// Registers a plain-coloured image in the texture cache under the name the layouts use for their
// pictures, so the bench/ names need no files on disk.
void makePicture(const std::string& name, int w, int h) {
    mv::Image image;
    image.initWithColor(w, h, {200, 120, 40, 255});
    mv::TextureCache::getInstance().addImage(image, name);
}

// The benchmarks that build widgets call this right after constructing their HeadlessDriver and
// before their timed loop. Only the first call in the process does the work; later calls find the
// flag set and return.
void preparePictures() {
    static bool done = false;
    if (done)
        return;
    done = true;
    (void)mv::AutoreleasePool::current();
    mv::FontCache::getInstance().setFallbackFont("fonts/ARLRDBD.TTF");
    makePicture("bench/bg.png", 64, 64);
    makePicture("bench/icon.png", 32, 32);
    makePicture("bench/button.png", 96, 40);
    makePicture("bench/bar.png", 120, 16);
    makePicture("bench/digits.png", 160, 24);
}

// Spreads widgets over the 960 by 640 screen without a random source, so the text is the same on
// every run. x stays within 30 to 929 and y within 20 to 619; for i = 25, 925 % 900 + 30 gives 55
// and 575 % 600 + 20 gives 595.
std::string position(int i) {
    return "[" + std::to_string((i * 37) % 900 + 30) + ", " + std::to_string((i * 23) % 600 + 20) + "]";
}

// A group of 12 widgets: a panel holding 6 images, 2 buttons, 2 texts and a loading bar.
std::string group(int g) {
    // Only the panel's name carries the group number. The children's names repeat from group to
    // group, so a name such as Img_Item0 occurs 25 times in the full layout.
    std::string s = "{\"kind\": \"panel\", \"name\": \"Panel_Group" + std::to_string(g) +
                    "\", \"size\": [300, 200], \"position\": " + position(g) + ", \"children\": [";
    // Each child takes its own index into position(): group 2 uses 24 to 29 for the images, 30 and
    // 31 for the buttons, and 32 and 33 for the texts.
    for (int i = 0; i < 6; ++i)
        s += "{\"kind\": \"image\", \"name\": \"Img_Item" + std::to_string(i) +
             "\", \"picture\": \"bench/icon.png\", \"position\": " + position(g * 12 + i) + "},";
    for (int i = 0; i < 2; ++i)
        s += "{\"kind\": \"button\", \"name\": \"Btn_Go" + std::to_string(i) +
             "\", \"normal\": \"bench/button.png\", \"position\": " + position(g * 12 + 6 + i) +
             ", \"title\": {\"text\": \"Go\", \"fontSize\": 22}},";
    for (int i = 0; i < 2; ++i)
        s += "{\"kind\": \"text\", \"name\": \"Label_Text" + std::to_string(i) + "\", \"text\": \"Day " +
             std::to_string(g) + "\", \"fontSize\": 24, \"position\": " + position(g * 12 + 8 + i) + "},";
    // The bar comes last and has no comma after it. Every entry from the loops above ends in one,
    // so a child added after the bar needs a comma before it to keep the JSON valid.
    s += "{\"kind\": \"loadingBar\", \"name\": \"LoadingBar_Time\", \"picture\": \"bench/bar.png\", "
         "\"percent\": 50}";
    return s + "]}";
}

std::string screenLayout() {
    std::string s =
        "{\"version\": 1, \"root\": {\"kind\": \"panel\", \"name\": \"Panel_Root\", \"size\": [960, 640], "
        "\"children\": [{\"kind\": \"image\", \"name\": \"Img_Bg\", \"picture\": \"bench/bg.png\", "
        "\"size\": [960, 640], \"position\": [480, 320]}";
    // 25 groups of 12 make the 300 widgets; the root panel and the background image come on top of
    // them. The comma leads here because the background is already in the list.
    for (int g = 0; g < 25; ++g)
        s += "," + group(g);
    // The first bracket and brace close the root's children and the root, so the timeline sits
    // beside the root and not inside it. Its keys at frames 0 and 60 span the whole range of
    // aniStand.
    s += "]}, \"timeline\": {\"animations\": {\"aniStand\": [0, 60]}, \"tracks\": [{\"target\": \"Btn_Go0\", "
         "\"property\": \"scale\", \"keys\": [{\"frame\": 0, \"value\": 1}, {\"frame\": 60, \"value\": "
         "1.1}]}]}}";
    return s;
}

// A 20-widget list cell: a panel with 12 images, 3 buttons, 3 texts and an atlas text.
std::string cellLayout() {
    // The outer node is only a wrapper: the clone benchmark looks up Panel_Cell beneath it and
    // copies that panel, so the wrapper is not among the 20 widgets.
    std::string s =
        "{\"root\": {\"kind\": \"node\", \"children\": [{\"kind\": \"panel\", \"name\": \"Panel_Cell\", "
        "\"size\": [200, 160], \"children\": [";
    for (int i = 0; i < 12; ++i)
        s += "{\"kind\": \"image\", \"name\": \"Img_" + std::to_string(i) +
             "\", \"picture\": \"bench/icon.png\", \"position\": [" + std::to_string(10 + i * 15) + ", 40]},";
    for (int i = 0; i < 3; ++i)
        s += "{\"kind\": \"button\", \"name\": \"Btn_" + std::to_string(i) +
             "\", \"normal\": \"bench/button.png\", \"position\": [" + std::to_string(40 + i * 60) +
             ", 100]},";
    for (int i = 0; i < 3; ++i)
        s += "{\"kind\": \"text\", \"name\": \"Label_" + std::to_string(i) + "\", \"text\": \"" +
             std::to_string(i * 25) + "\", \"fontSize\": 18, \"position\": [" + std::to_string(40 + i * 60) +
             ", 140]},";
    // The character map is 160 by 24 pixels, which at 16 by 24 per character holds ten characters
    // starting at "0", enough for the digits of "120".
    s += "{\"kind\": \"atlasText\", \"name\": \"Label_Cost\", \"text\": \"120\", \"charMap\": "
         "\"bench/digits.png\", "
         "\"itemWidth\": 16, \"itemHeight\": 24, \"startChar\": \"0\", \"position\": [100, 10]}";
    return s + "]}]}}";
}

void BM_ParseLayout300Widgets(benchmark::State& state) {
    // The text is put together before the loop, so the string building above is not part of the
    // measured time.
    const std::string text = screenLayout();
    for (auto _ : state)
        benchmark::DoNotOptimize(mv::LayoutParser::parse(text, "bench300.json"));
    // The total over all iterations, from which the library reports bytes per second.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseLayout300Widgets)->Unit(benchmark::kMicrosecond);

void BM_BuildLayout300Widgets(benchmark::State& state) {
    mv::HeadlessDriver driver;
    preparePictures();
    // Parsed once and only read in the loop: every iteration builds a new tree from the same data,
    // which leaves the parser's cost out of the figure.
    auto data = mv::LayoutParser::parse(screenLayout(), "bench300.json");
    for (auto _ : state) {
        // Declared before root, so it is destroyed after root has given up its reference. With a
        // pool for each iteration, autoreleased objects do not pile up over the run.
        mv::AutoreleasePool pool;
        mv::RefPtr<mv::Node> root = mv::LayoutBuilder::build(*data);
        benchmark::DoNotOptimize(root.get());
    }
    state.counters["nodes"] = static_cast<double>(data->nodeCount);
}
BENCHMARK(BM_BuildLayout300Widgets)->Unit(benchmark::kMicrosecond);

// What a screen pays the first time: the file read from disk, checked and built.
void BM_LoadLayout300WidgetsFromFile(benchmark::State& state) {
    mv::HeadlessDriver driver;
    preparePictures();
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "marloven_bench300.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loop first reads it.
    std::ofstream(file) << screenLayout();
    for (auto _ : state) {
        mv::AutoreleasePool pool;
        // Without this, iterations after the first could be served from the reader's cache and
        // would not measure the loading of the file.
        mv::LayoutReader::purgeCache();
        mv::RefPtr<mv::Node> root = mv::LayoutReader::createNode(file.string());
        benchmark::DoNotOptimize(root.get());
    }
    // Drops what the last iteration left in the cache, so no entry outlives the file removed next.
    mv::LayoutReader::purgeCache();
    std::filesystem::remove(file);
}
BENCHMARK(BM_LoadLayout300WidgetsFromFile)->Unit(benchmark::kMicrosecond);

void BM_Clone20WidgetCell50Times(benchmark::State& state) {
    mv::HeadlessDriver driver;
    preparePictures();
    auto data = mv::LayoutParser::parse(cellLayout(), "cell.json");
    // Must stay alive for the whole benchmark: cell below is a plain pointer into this tree.
    mv::RefPtr<mv::Node> cellRoot = mv::LayoutBuilder::build(*data);
    auto* cell = mv::seekWidget<mv::Widget>(cellRoot.get(), "Panel_Cell", "bench");
    for (auto _ : state) {
        mv::AutoreleasePool pool;
        mv::RefPtr<mv::ListView> list = mv::ListView::create();
        list->setContentSize({960, 400});
        for (int i = 0; i < 50; ++i)
            list->pushBackCustomItem(cell->clone());
        // Called by hand because no frame runs here; it puts the cost of placing the 50 cells into
        // the measured time.
        list->doLayout();
        benchmark::DoNotOptimize(list.get());
    }
    // One item is one cell, so the reported rate is cells per second, not widgets or lists.
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_Clone20WidgetCell50Times)->Unit(benchmark::kMicrosecond);

}  // namespace

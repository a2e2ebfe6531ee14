// Loading every configuration table from a cold document cache (read the tables' bundle, parse,
// build the records) against rapidjson's bare parse of the same bytes, already in memory.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Common/ResourceManager.h"
#include "Entity/Animation.h"
#include "Json/ConfigDataCenter.h"
#include "Json/ItemList.h"
#include "Json/JsonReader.h"
#include "Json/MessageList.h"
#include "SoundManager/SoundList.h"
#include "engine/files/FileUtils.h"

namespace {

const char* const kTables[] = {"Ani",       "Avatar",   "Candy",      "Card",    "Chocolate", "Cream",
                               "DailyTask", "Decorate", "DonutModel", "Face",    "GarLand",   "Gather",
                               "Icing",     "Images",   "Item",       "Message", "Module",    "NutFruit",
                               "PackBox",   "Path",     "Rewards",    "Ribbon",  "Role",      "RoleAction",
                               "Sound",     "Stirer",   "Toy"};

void useGameAssets() {
    static const bool ready = [] {
        mv::FileUtils::getInstance().addSearchPath("res", true);
        return true;
    }();
    benchmark::DoNotOptimize(ready);
}

std::vector<std::string> tableTexts() {
    std::vector<std::string> texts;
    for (const char* table : kTables)
        texts.push_back(
            mv::FileUtils::getInstance().getStringFromFile(std::string("config/") + table + ".json"));
    return texts;
}

constexpr const char* kBundle = "config.bundle";

// Every table loaded the way the game loads it at start-up: the tables' bundle mounted, then each
// table read and parsed on first use, from a cold document cache.
class TableLoad {
public:
    // Tearing the last load down is not part of loading.
    void tearDown() {
        mv::FileUtils::getInstance().unmountBundles();
        m_items.reset();
        m_messages.reset();
        m_anis.reset();
        m_sounds.reset();
        m_sheets.reset();
        JsonReader::instance()->purgeAll();
    }
    void load() {
        m_bundled = mv::FileUtils::getInstance().mountBundle(kBundle);
        ConfigDataCenter* config = ConfigDataCenter::instance();
        m_items = std::make_unique<ItemList>();
        m_messages = std::make_unique<MessageList>();
        m_anis = std::make_unique<AniList>();
        m_anis->initAniList(config->animation());
        m_sounds = std::make_unique<SoundList>(config->sound());
        m_sheets = std::make_unique<ResourceManager>(config->gather());
        // The paths and the customers are read and parsed; their records come with the customers.
        for (const rapidjson::Document* document : {config->path(), config->roles(), config->roleAction()})
            benchmark::DoNotOptimize(document);
        benchmark::DoNotOptimize(m_items.get());
        benchmark::DoNotOptimize(m_messages.get());
    }
    size_t pictures() const { return m_items ? m_items->getImages().size() : 0; }
    bool bundled() const { return m_bundled; }

private:
    bool m_bundled = false;
    std::unique_ptr<ItemList> m_items;
    std::unique_ptr<MessageList> m_messages;
    std::unique_ptr<AniList> m_anis;
    std::unique_ptr<SoundList> m_sounds;
    std::unique_ptr<ResourceManager> m_sheets;
};

void bareParse(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        rapidjson::Document document;
        document.Parse(text.data(), text.size());
        benchmark::DoNotOptimize(document.IsArray());
    }
}

void BM_LoadAllTablesCold(benchmark::State& state) {
    useGameAssets();
    TableLoad tables;
    for (auto _ : state) {
        state.PauseTiming();
        tables.tearDown();
        state.ResumeTiming();
        tables.load();
    }
    state.counters["pictures"] = static_cast<double>(tables.pictures());
    state.counters["bundled"] = tables.bundled() ? 1 : 0;
}
BENCHMARK(BM_LoadAllTablesCold)->Unit(benchmark::kMicrosecond);

void BM_BareParseOfTheSameBytes(benchmark::State& state) {
    useGameAssets();
    const std::vector<std::string> texts = tableTexts();
    size_t bytes = 0;
    for (const std::string& text : texts)
        bytes += text.size();
    for (auto _ : state)
        bareParse(texts);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_BareParseOfTheSameBytes)->Unit(benchmark::kMicrosecond);

// Finding, opening, reading whole and closing the same files one by one, and nothing else: what
// the cold load would pay without the bundle. Its CPU time is the kernel's for the most part.
void BM_ReadingTheTablesFileByFile(benchmark::State& state) {
    useGameAssets();
    mv::FileUtils::getInstance().unmountBundles();
    for (auto _ : state)
        benchmark::DoNotOptimize(tableTexts());
}
BENCHMARK(BM_ReadingTheTablesFileByFile)->Unit(benchmark::kMicrosecond);

// The same texts from the bundle: one file read, then each table copied out of it.
void BM_ReadingTheTablesFromTheBundle(benchmark::State& state) {
    useGameAssets();
    mv::FileUtils& files = mv::FileUtils::getInstance();
    for (auto _ : state) {
        files.mountBundle(kBundle);
        benchmark::DoNotOptimize(tableTexts());
        files.unmountBundles();
    }
}
BENCHMARK(BM_ReadingTheTablesFromTheBundle)->Unit(benchmark::kMicrosecond);

// The cold load and the bare parse timed in turn in one loop, so that the machine's load at any
// moment slows both alike: the ratio of their medians is the figure to quote. Both are timed by
// the thread's CPU clock (the work is single-threaded), which a shared machine's waiting for a
// core does not inflate.
void BM_ColdLoadOverBareParseAlternately(benchmark::State& state) {
    useGameAssets();
    const std::vector<std::string> texts = tableTexts();
    TableLoad tables;
    auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
    };
    std::vector<double> load, bare;
    for (auto _ : state) {
        tables.tearDown();
        const double t0 = now();
        tables.load();
        const double t1 = now();
        bareParse(texts);
        const double t2 = now();
        load.push_back(t1 - t0);
        bare.push_back(t2 - t1);
        state.SetIterationTime((t2 - t0) / 1e6);
    }
    auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    const double loadMedian = median(load), bareMedian = median(bare);
    state.counters["load_us"] = loadMedian;
    state.counters["bare_us"] = bareMedian;
    state.counters["ratio"] = bareMedian > 0 ? loadMedian / bareMedian : 0;
    state.counters["bundled"] = tables.bundled() ? 1 : 0;
}
BENCHMARK(BM_ColdLoadOverBareParseAlternately)
    ->UseManualTime()
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

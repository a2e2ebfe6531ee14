// Loading every configuration table from a cold document cache (read, parse, build the records)
// against rapidjson's bare parse of the same bytes, already in memory.
#include <benchmark/benchmark.h>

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

void BM_LoadAllTablesCold(benchmark::State& state) {
    useGameAssets();
    ConfigDataCenter* config = ConfigDataCenter::instance();
    size_t records = 0;
    std::unique_ptr<ItemList> items;
    std::unique_ptr<MessageList> messages;
    std::unique_ptr<AniList> anis;
    std::unique_ptr<SoundList> sounds;
    std::unique_ptr<ResourceManager> sheets;
    for (auto _ : state) {
        // Tearing the last load down is not part of loading.
        state.PauseTiming();
        items.reset();
        messages.reset();
        anis.reset();
        sounds.reset();
        sheets.reset();
        JsonReader::instance()->purgeAll();
        state.ResumeTiming();

        items = std::make_unique<ItemList>();
        messages = std::make_unique<MessageList>();
        anis = std::make_unique<AniList>();
        anis->initAniList(config->animation());
        sounds = std::make_unique<SoundList>(config->sound());
        sheets = std::make_unique<ResourceManager>(config->gather());
        // The paths and the customers are read and parsed; their records come with the customers.
        for (const rapidjson::Document* document : {config->path(), config->roles(), config->roleAction()})
            benchmark::DoNotOptimize(document);
        records = items->getImages().size();
        benchmark::DoNotOptimize(items.get());
        benchmark::DoNotOptimize(messages.get());
    }
    state.counters["pictures"] = static_cast<double>(records);
}
BENCHMARK(BM_LoadAllTablesCold)->Unit(benchmark::kMicrosecond);

void BM_BareParseOfTheSameBytes(benchmark::State& state) {
    useGameAssets();
    const std::vector<std::string> texts = tableTexts();
    size_t bytes = 0;
    for (const std::string& text : texts)
        bytes += text.size();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            rapidjson::Document document;
            document.Parse(text.data(), text.size());
            benchmark::DoNotOptimize(document.IsArray());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_BareParseOfTheSameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace

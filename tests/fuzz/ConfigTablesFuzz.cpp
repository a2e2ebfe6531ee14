// Every configuration table's records: the input's first line names the table file ("Item.json"),
// the rest is the file, read through the game's JSON reader as the game reads it. A first line that
// names no table picks one by its bytes, so every input reaches some record class.
#include <functional>
#include <map>
#include <memory>

#include "Common/Resource.h"
#include "Entity/Ani.h"
#include "FuzzSupport.h"
#include "Json/Avatar.h"
#include "Json/Candy.h"
#include "Json/Card.h"
#include "Json/Chocolate.h"
#include "Json/Cream.h"
#include "Json/DailyTask.h"
#include "Json/Decorate.h"
#include "Json/DonutModel.h"
#include "Json/Face.h"
#include "Json/Garland.h"
#include "Json/Icing.h"
#include "Json/Images.h"
#include "Json/Item.h"
#include "Json/JsonReader.h"
#include "Json/Message.h"
#include "Json/Module.h"
#include "Json/NutFruit.h"
#include "Json/PackBox.h"
#include "Json/PathList.h"
#include "Json/RecordTable.h"
#include "Json/Rewards.h"
#include "Json/Ribbon.h"
#include "Json/Role.h"
#include "Json/RoleAction.h"
#include "Json/Stirer.h"
#include "Json/Toy.h"
#include "SoundManager/Sound.h"
#include "engine/files/FileUtils.h"

namespace {

// Serves the input for every file the JSON reader asks for.
class InputFiles : public mv::FileUtils {
public:
    // The table part of the current input. Each run must set it before the JSON reader opens
    // anything, because readFile hands out whatever is here.
    std::string input;

protected:
    // The path is ignored, so any file name the reader builds gets the same bytes. The input is
    // copied and stays as it is, so reading twice within one run gives equal text.
    ReadOutcome readFile(const std::string&, std::string& out) const override {
        out = input;
        return ReadOutcome::Read;
    }
    bool fileExists(const std::string&) const override { return true; }
};

using Loader = std::function<void(const rapidjson::Document*)>;

// The loader keeps the bare pointer it is given, so the name must outlive the map; the string
// literals below do. The record table is local to each call, so it is gone before the document it
// was read from is purged.
template <typename Record>
Loader table(const char* name) {
    return [name](const rapidjson::Document* document) {
        RecordTable<Record> records;
        records.load(document, name);
    };
}

// The map is sorted by file name, which fixes the order that the fallback pick counts in. A new
// entry therefore shifts which table an unnamed input reaches. The transparent comparison lets a
// string_view be looked up without making a string.
const std::map<std::string, Loader, std::less<>>& loaders() {
    // The key is the file's name and the argument is the name passed to load. They can differ, as
    // with GarLand.json and "Garland".
    static const std::map<std::string, Loader, std::less<>> all = {
        {"Ani.json", table<Ani>("Ani")},
        {"Avatar.json", table<Avatar>("Avatar")},
        {"Candy.json", table<Candy>("Candy")},
        {"Card.json", table<Card>("Card")},
        {"Chocolate.json", table<Chocolate>("Chocolate")},
        {"Cream.json", table<Cream>("Cream")},
        {"DailyTask.json", table<DailyTask>("DailyTask")},
        {"Decorate.json", table<Decorate>("Decorate")},
        {"DonutModel.json", table<DonutModel>("DonutModel")},
        {"Face.json", table<Face>("Face")},
        {"GarLand.json", table<Garland>("Garland")},
        {"Gather.json", table<Resource>("Gather")},
        {"Icing.json", table<Icing>("Icing")},
        {"Images.json", table<Images>("Images")},
        {"Item.json", table<Item>("Item")},
        {"Message.json", table<Message>("Message")},
        {"Module.json", table<Module>("Module")},
        {"NutFruit.json", table<NutFruit>("NutFruit")},
        {"PackBox.json", table<PackBox>("PackBox")},
        {"Path.json", [](const rapidjson::Document* document) { PathList paths(nullptr, document); }},
        {"Rewards.json", table<Rewards>("Rewards")},
        {"Ribbon.json", table<Ribbon>("Ribbon")},
        {"Role.json", table<Role>("Role")},
        {"RoleAction.json", table<RoleAction>("RoleAction")},
        {"Sound.json", table<Sound>("Sound")},
        {"Stirer.json", table<Stirer>("Stirer")},
        {"Toy.json", table<Toy>("Toy")},
    };
    return all;
}

// Does not own the object: FileUtils does, once it is installed.
InputFiles* g_files = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    auto files = std::make_unique<InputFiles>();
    // Taken before the move, which leaves the unique_ptr empty.
    g_files = files.get();
    mv::FileUtils::setInstance(std::move(files));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::text(data, size);
    const size_t lineEnd = input.find('\n');
    // Without a line break the name is empty and the whole input is the table, so the pick below
    // is 0, the first entry, Ani.json.
    const std::string_view name = input.substr(0, lineEnd == std::string_view::npos ? 0 : lineEnd);
    auto found = loaders().find(name);
    if (found == loaders().end()) {
        size_t pick = 0;
        // Base 31 over the bytes, wrapping on overflow. "AB" gives 65 * 31 + 66 = 2081, and 2081 %
        // 27 entries = 2, which is Candy.json.
        for (char c : name)
            pick = pick * 31 + static_cast<unsigned char>(c);
        found = std::next(loaders().begin(), static_cast<long>(pick % loaders().size()));
    }
    g_files->input = std::string(lineEnd == std::string_view::npos ? input : input.substr(lineEnd + 1));
    // The path is built from the map's key, not from the input's first line.
    found->second(JsonReader::instance()->open("config/" + found->first));
    // The next input may use the same path, so a document held by the reader must not stand in for
    // its bytes.
    JsonReader::instance()->purgeAll();
    fuzz::drainAutoreleased();
    return 0;
}

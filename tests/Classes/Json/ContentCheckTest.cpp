// The content check: loads the game's own configuration tables (res/config) with the game's own
// loaders and fails on any record that would leave a screen without what it reads: a missing id,
// a picture, sound, module, path or action that one table names and another lacks, a list too
// short for the positions the screens read, or a value string longer than the readers accept.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Classes/Json/support/LogCapture.h"
#include "Common/QelUtils.h"
#include "Common/ResourceManager.h"
#include "Entity/Animation.h"
#include "Json/ConfigDataCenter.h"
#include "Json/ItemList.h"
#include "Json/JsonReader.h"
#include "Json/MessageList.h"
#include "Json/PathList.h"
#include "Json/RecordReader.h"
#include "Json/RoleActionList.h"
#include "Json/RoleList.h"
#include "SoundManager/SoundList.h"
#include "engine/files/FileUtils.h"

namespace {

// Every sound a screen, popup or game object plays by number.
const int kSoundsPlayed[] = {
    1, 2, 3, 50, 51, 52, 53, 57, 58, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 101,
    150, 151, 152, 202, 203, 204, 206, 207, 208, 209, 250, 251, 300, 301, 302, 303, 304, 350, 352, 353, 354,
    400, 401, 451, 452, 453, 454, 456, 500, 501, 502, 503, 600, 602, 603, 1001, 1003, 1004, 1005, 1006, 1007,
    1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024,
    // The customers' greetings, refusals and thanks in the hall, and their wishes on the order popup.
    1025, 1026, 1030, 1031, 1032, 1033, 1052, 1053, 1057, 1058, 1059, 1060, 1034, 1035, 1039, 1040, 1041,
    1042, 1043, 1044, 1048, 1049, 1050, 1051,
    // The other two contestants eating.
    1061, 1062};

// Every message a dialog or the grade popup shows.
const int kMessagesShown[] = {1, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};

// The hall's stations: the module each station stands for and the screen its panel opens.
const std::pair<int, int> kStations[] = {{1, 33}, {2, 51}, {3, 40}, {4, 44}, {5, 52}, {6, 52}, {7, 46}};

// Items that the step and task screens build by id.
const int kItemsBuilt[] = {0, 1, 2, 3, 4, 5, 6, 7, 101, 102, 103, 104, 105, 106, 107};

// The actions every character plays somewhere (standing, accepting, refusing, gestures, paying at
// the till, walking, waiting, eating, the podium).
const int kActionsPlayed[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15};

// User-default keys the game keeps for itself; no lock key may take one.
const char* const kReservedKeys[] = {"Enum_SaveID_IsShowAd", "HAS_RUN_MINIGAME"};

// Holds the loaded tables for the whole suite. The lists are static and filled once in
// SetUpTestSuite, so every test looks at the same loaded records. A test must not change them, or
// the outcome of later tests would depend on the order they run in.
class ContentCheck : public ::testing::Test {
protected:
    // Googletest runs this once, before the first test of the suite. The order matters: the real
    // file access and its search path come first, then the reader is purged so that no document
    // from an earlier suite stands in for a table of the game, and only then are the lists built,
    // because they read their files while being constructed.
    static void SetUpTestSuite() {
        mv::FileUtils::setInstance(std::make_unique<mv::FileUtils>());
        mv::FileUtils::getInstance().addSearchPath("res", true);
        JsonReader::instance()->purgeAll();

        // The capture has to exist before the first list is built, or complaints from the early
        // tables would be missed. It is local to this function, so its lines are copied into
        // s_loadLog at the end.
        LogCapture log(mv::LogLevel::Warn);
        s_items = std::make_unique<ItemList>();
        s_messages = std::make_unique<MessageList>();
        s_anis = std::make_unique<AniList>();
        ConfigDataCenter* config = ConfigDataCenter::instance();
        // Unlike the lists around it, the animation list takes its document in a separate call
        // after construction. Without this call every animation lookup below would find nothing.
        s_anis->initAniList(config->animation());
        s_sounds = std::make_unique<SoundList>(config->sound());
        s_sheets = std::make_unique<ResourceManager>(config->gather());
        s_paths = std::make_unique<PathList>();
        s_roles = std::make_unique<RoleList>(config->roles());
        s_roleActions = std::make_unique<RoleActionList>(config->roleAction());
        s_loadLog = log.lines();
    }

    // Releases the lists once the last test has run instead of leaving them to the destruction of
    // statics at program exit. Record pointers obtained from the lists must not outlive this
    // point.
    static void TearDownTestSuite() {
        s_items.reset();
        s_messages.reset();
        s_anis.reset();
        s_sounds.reset();
        s_sheets.reset();
        s_paths.reset();
        s_roles.reset();
        s_roleActions.reset();
    }

    // Dereferences the static pointer without a check, so it may be called only between
    // SetUpTestSuite and TearDownTestSuite. The same holds for the three lookups below.
    static const ItemList& items() { return *s_items; }

    static bool hasSound(int id) { return s_sounds->getSoundByID(id) != nullptr; }
    static bool hasPicture(int id) { return items().getImagesByID(id) != nullptr; }
    static std::vector<Path*> stepsOf(int path) { return s_paths->getPathListByID(path); }

    // Every picture id of a list names a record of the picture table.
    static void expectPictures(const std::vector<int>& ids, const std::string& where) {
        // Uses EXPECT, so one run reports every bad position and not just the first. An empty list
        // passes without a word, which is why the callers check the length of a list before they
        // hand it over.
        for (size_t i = 0; i < ids.size(); ++i)
            EXPECT_TRUE(hasPicture(ids[i])) << where << " position " << i << ": picture " << ids[i];
    }

    // Googletest creates a new fixture object for each test, so ordinary members would lose the
    // tables between tests. The inline keyword lets these statics be defined right here in the
    // class.
    static inline std::unique_ptr<ItemList> s_items;
    static inline std::unique_ptr<MessageList> s_messages;
    static inline std::unique_ptr<AniList> s_anis;
    static inline std::unique_ptr<SoundList> s_sounds;
    static inline std::unique_ptr<ResourceManager> s_sheets;
    static inline std::unique_ptr<PathList> s_paths;
    static inline std::unique_ptr<RoleList> s_roles;
    static inline std::unique_ptr<RoleActionList> s_roleActions;
    // What the loaders logged while SetUpTestSuite ran. It is kept as data because a failure is
    // better reported inside a test, where it counts against that test by name.
    static inline std::vector<std::string> s_loadLog;
};

TEST_F(ContentCheck, EveryTableLoadsWithoutAComplaint) {
    // Each captured line becomes a failure of its own, so all complaints appear together. The size
    // checks below are still needed: a table holding just an empty array loads without logging
    // anything.
    for (const std::string& line : s_loadLog)
        ADD_FAILURE() << line;
    // Nothing is silently empty.
    EXPECT_FALSE(items().getImages().empty());
    EXPECT_FALSE(items().getItem().empty());
    EXPECT_FALSE(items().getCard().empty());
    EXPECT_FALSE(s_sounds->getAllSounds().empty());
    EXPECT_FALSE(s_sheets->getAllResource().empty());
    // The path layout has to supply exactly kDotCount dots. A dot that is missing or extra changes
    // the size of this map, whatever the paths themselves refer to.
    EXPECT_EQ(s_paths->getDotPositions().size(), static_cast<size_t>(PathList::kDotCount));
    EXPECT_FALSE(stepsOf(1).empty());
    EXPECT_FALSE(s_roles->getRoles().empty());
    EXPECT_FALSE(s_roleActions->getRoleActions().empty());
}

// Reads the raw documents and not the loaded records, so the text is measured as it stands in the
// file. The file names are listed by hand: a new table is covered by this test only once its name
// is added here.
TEST_F(ContentCheck, NoValueStringIsLongerThanTheReadersAccept) {
    const char* files[] = {"Ani",       "Avatar",   "Candy",      "Card",    "Chocolate", "Cream",
                           "DailyTask", "Decorate", "DonutModel", "Face",    "GarLand",   "Gather",
                           "Icing",     "Images",   "Item",       "Message", "Module",    "NutFruit",
                           "PackBox",   "Path",     "Rewards",    "Ribbon",  "Role",      "RoleAction",
                           "Sound",     "Stirer",   "Toy"};
    for (const char* file : files) {
        const std::string path = std::string("config/") + file + ".json";
        const rapidjson::Document* document = JsonReader::instance()->open(path);
        // A missing document or a wrong root ends the test here, because the loop below calls Size
        // and indexes the document, which RapidJSON allows only on an array.
        ASSERT_NE(document, nullptr) << path;
        ASSERT_TRUE(document->IsArray()) << path;
        for (rapidjson::SizeType i = 0; i < document->Size(); ++i) {
            const rapidjson::Value& element = (*document)[i];
            ASSERT_TRUE(element.IsObject()) << path << "[" << i << "]";
            for (const auto& member : element.GetObject()) {
                // Numbers and other plain values have no text to measure. Only strings can hold a
                // list.
                if (!member.value.IsString())
                    continue;
                const std::string text = member.value.GetString();
                // Only text that opens with a brace, such as "{1,2,3}", is treated as a list; a
                // name or a path may have any length. The test for empty text must come first,
                // since front() on an empty string is undefined.
                if (!text.empty() && text.front() == '{') {
                    EXPECT_TRUE(qel::QelUtils::isListTextWithinLimit(text))
                        << path << "[" << i << "] " << member.name.GetString() << " is " << text.size()
                        << " long";
                }
            }
        }
    }
}

TEST_F(ContentCheck, IcingsAndCreamsShareTheEightColours) {
    const std::vector<const Icing*> icings = items().getIcing();
    // Fatal on purpose: the rest of the test relies on positions and ids running in step from 1 to
    // 8, and a table of another length would only produce follow-up failures.
    ASSERT_EQ(icings.size(), 8u);
    std::set<int> creamIds;
    for (const Cream* cream : items().getCream())
        creamIds.insert(cream->getID());
    EXPECT_EQ(creamIds, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // The set above cannot reveal a duplicate: nine creams with ids 1 to 8 and one id repeated
    // give the same set. Checking the number of records as well rules that out.
    EXPECT_EQ(items().getCream().size(), 8u);
    for (size_t i = 0; i < icings.size(); ++i) {
        const Icing& icing = *icings[i];
        // Adds the icing's id to every failure inside the loop body, so the checks below need no
        // message of their own to say which record is wrong.
        SCOPED_TRACE("icing " + std::to_string(icing.getID()));
        // The fruit step takes the record at position FruitID - 1, and the bottle's event names
        // end in "0" and the id, so the ids run 1, 2, 3 ... in file order with one digit each.
        EXPECT_EQ(icing.getID(), static_cast<int>(i) + 1);
        // The minimum lengths stand for the highest position in use: 9 icons cover positions 0 to
        // 8, 7 bottle names cover 0 to 6 and 3 stirring names cover 0 to 2. A longer list is fine.
        // A short one ends the whole test, not just this icing.
        ASSERT_GE(icing.getIcons().size(), 9u);
        expectPictures(icing.getIcons(), "Icons");
        ASSERT_GE(icing.getBottleAniNames().size(), 7u);
        ASSERT_GE(icing.getStirAniNames().size(), 3u);
        for (const std::string& name : icing.getBottleAniNames())
            EXPECT_FALSE(name.empty());
        for (const std::string& name : icing.getStirAniNames())
            EXPECT_FALSE(name.empty());
        EXPECT_GT(icing.getClearCost(), 0);
    }
    for (const Cream* cream : items().getCream()) {
        EXPECT_TRUE(hasPicture(cream->getIcon())) << "cream " << cream->getID();
        EXPECT_TRUE(hasPicture(cream->getButtonIcon())) << "cream " << cream->getID();
    }
}

TEST_F(ContentCheck, SixModelsWithEveryPictureTheStepsShow) {
    for (int id = 1; id <= 6; ++id) {
        // Looks each model up by id, so the order of the records in the file does not matter here.
        // The null check comes before the trace and therefore names the model itself.
        const DonutModel* model = items().getDonutModelByID(id);
        ASSERT_NE(model, nullptr) << "model " << id;
        SCOPED_TRACE("model " + std::to_string(id));
        // Positions 0 to 17 must exist before the pictures behind them are checked. A list of 17
        // pictures fails here even if each of them is valid.
        ASSERT_GE(model->getIcons().size(), 18u);
        expectPictures(model->getIcons(), "Icons");
        EXPECT_GE(model->getClearDay(), 1);
        EXPECT_GT(model->getOutput(), 0);
        // A price is demanded only of a locked model. A model with lock 0 may cost 0, while a
        // locked one with cost 0 would be offered for nothing.
        if (model->getIsLock() != 0) {
            EXPECT_GT(model->getClearCost(), 0);
        }
    }
    // Some model is ready on the first day, free.
    const DonutModel* first = items().getDonutModelByID(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getClearDay(), 1);
    EXPECT_EQ(first->getIsLock(), 0);
}

TEST_F(ContentCheck, DecorationsHaveTheirTabsPicturesAndPrices) {
    ASSERT_EQ(items().getDecorate().size(), 5u);
    for (const Decorate* tab : items().getDecorate()) {
        // expectPictures accepts an empty list, so a tab without any icon has to be caught here
        // first.
        ASSERT_FALSE(tab->getIcons().empty());
        expectPictures(tab->getIcons(), "tab " + std::to_string(tab->getID()));
    }
    // A generic lambda, because the six tables hold unrelated record types that merely share the
    // getters used here: getIcon, getIsLock, getClearCost and getID. A table passed to it must
    // hold pointers to such records.
    auto check = [](const auto& table, const char* name) {
        EXPECT_FALSE(table.empty()) << name;
        for (const auto* piece : table) {
            EXPECT_TRUE(hasPicture(piece->getIcon())) << name << " " << piece->getID();
            if (piece->getIsLock() != 0) {
                EXPECT_GT(piece->getClearCost(), 0) << name << " " << piece->getID();
            }
        }
    };
    // Creams are decorations as well as colours, so they pass through here for lock and price
    // after the colour test has checked their ids and pictures.
    check(items().getCream(), "Cream");
    check(items().getChocolate(), "Chocolate");
    check(items().getCandy(), "Candy");
    check(items().getNutFruit(), "NutFruit");
    check(items().getFace(), "Face");
    check(items().getCard(), "Card");
}

TEST_F(ContentCheck, TwoStirringTools) {
    for (int id : {1, 2}) {
        const Stirer* tool = items().getStirerByID(id);
        ASSERT_NE(tool, nullptr) << "stirer " << id;
        EXPECT_TRUE(hasPicture(tool->getStandPic()));
        EXPECT_TRUE(hasPicture(tool->getTouchPic()));
        // As with the models, the price matters only while the tool is locked.
        if (tool->getIsLock() != 0) {
            EXPECT_GT(tool->getClearCost(), 0);
        }
    }
    // The loop above has already ended the test if tool 1 is missing, so the result can be used
    // without another null check. Tool 1 has to be free so that there is always one tool to stir
    // with.
    EXPECT_EQ(items().getStirerByID(1)->getIsLock(), 0);
}

TEST_F(ContentCheck, BoxesRibbonsAndGarlandsLineUp) {
    const auto boxes = items().getPackBox();
    const auto ribbons = items().getRibbon();
    const auto garlands = items().getGarland();
    ASSERT_FALSE(boxes.empty());
    ASSERT_FALSE(ribbons.empty());
    // Fatal, because the loop below uses a ribbon's position to index the garlands and would run
    // past their end if there were fewer of them.
    ASSERT_EQ(ribbons.size(), garlands.size());
    for (size_t i = 0; i < ribbons.size(); ++i) {
        // The ribbon on the box is drawn from the garland at the same position, and the garland
        // screens look the garland up by the ribbon's id.
        EXPECT_EQ(ribbons[i]->getID(), garlands[i]->getID()) << "position " << i;
    }
    ASSERT_NE(items().getPackBoxByID(1), nullptr);  // the box screen starts on box 1
    ASSERT_NE(items().getGarlandByID(1), nullptr);
    // The positions argument is the shortest list of icons allowed, so 7 for a box means positions
    // 0 to 6. ASSERT_GE returns from this lambda only: a short list skips the rest of its own
    // table, and the other two tables are still checked.
    auto check = [](const auto& table, const char* name, size_t positions) {
        for (const auto* record : table) {
            const std::string where = std::string(name) + " " + std::to_string(record->getID());
            ASSERT_GE(record->getIcons().size(), positions) << where;
            expectPictures(record->getIcons(), where);
            // 0 is never locked, 1 is unlocked by a video; nothing else could ever be opened.
            EXPECT_TRUE(record->getIsLock() == 0 || record->getIsLock() == 1) << where;
        }
        // The first record has to be free. front() is valid because boxes and ribbons were found
        // not empty above and there are as many garlands as ribbons.
        EXPECT_EQ(table.front()->getIsLock(), 0) << name;
    };
    check(boxes, "PackBox", 7);
    check(ribbons, "Ribbon", 1);
    check(garlands, "Garland", 5);
}

TEST_F(ContentCheck, PrizesFillTheShelf) {
    const auto prizes = items().getRewards();
    ASSERT_FALSE(prizes.empty());
    bool contestPrize = false;
    // Position and id have to match without a gap. With three prizes numbered 1, 2 and 4, a draw
    // from 1 to 3 could ask for 3, which no record has, and could never reach 4.
    for (size_t i = 0; i < prizes.size(); ++i) {
        const Rewards& prize = *prizes[i];
        SCOPED_TRACE("prize " + std::to_string(prize.getID()));
        // The prize draw picks ids from 1 to the number of prizes.
        EXPECT_EQ(prize.getID(), static_cast<int>(i) + 1);
        // Types 1 and 2 are shelf objects with a layout file, 3 is a title and 4 a border. The way
        // to get a prize is 0 for free, 1 for won in the contest and 2 for bought, which is why
        // only 2 demands a price further down.
        EXPECT_GE(prize.getRewardType(), 1);
        EXPECT_LE(prize.getRewardType(), 4);
        EXPECT_GE(prize.getGetType(), 0);
        EXPECT_LE(prize.getGetType(), 2);
        EXPECT_TRUE(hasPicture(prize.getIcon1()));
        EXPECT_TRUE(hasPicture(prize.getIcon2()));
        EXPECT_FALSE(prize.getAniFileName().empty());
        // A saved title below 6 reads as 6, so a title with a smaller id could never be shown.
        if (prize.getRewardType() == 3) {
            EXPECT_GE(prize.getID(), 6);
        }
        if (prize.getRewardType() <= 2) {
            const std::string& layout = prize.getAniFileName();
            // Tests for the ending ".csb". Requiring more than 4 characters keeps size() - 4 from
            // wrapping below zero and also refuses a name that is nothing but the ending. For
            // "box.csb" the comparison starts at position 3.
            EXPECT_TRUE(layout.size() > 4 && layout.compare(layout.size() - 4, 4, ".csb") == 0) << layout;
        } else {
            // rfind with start position 0 can match only at the beginning, so this is a test for
            // the prefix. It gives 0 on a match and npos otherwise, even when "imgs/" occurs later
            // in the name.
            EXPECT_EQ(prize.getAniFileName().rfind("imgs/", 0), 0u) << prize.getAniFileName();
            EXPECT_NE(prize.getGetType(), 1);  // the contest only wins shelf objects
        }
        if (prize.getGetType() == 2) {
            EXPECT_GT(prize.getClearCost(), 0);
        }
        // Remembers whether any prize so far can be won in the contest. One is enough, and the
        // check after the loop fails if there was none.
        contestPrize = contestPrize || prize.getGetType() == 1;
    }
    EXPECT_TRUE(contestPrize);
    // A first start shows border 1 and title 6, free.
    const Rewards* border = items().getRewardsByID(1);
    const Rewards* title = items().getRewardsByID(6);
    ASSERT_NE(border, nullptr);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(border->getRewardType(), 4);
    EXPECT_EQ(border->getGetType(), 0);
    EXPECT_EQ(title->getRewardType(), 3);
    EXPECT_EQ(title->getGetType(), 0);
    // Both kinds of shelf object must occur. The loop above judges only the prizes that exist and
    // would not notice that a whole type is absent.
    EXPECT_FALSE(items().getRewardsByType(1).empty());
    EXPECT_FALSE(items().getRewardsByType(2).empty());
}

TEST_F(ContentCheck, SixPartsOfEveryClothingClassWithOneFree) {
    // Declared outside the loop over the classes, so an avatar id has to be unique across all five
    // classes and not just within its own. Lookups by id do not ask for the class.
    std::set<int> ids;
    for (int classId = 0; classId <= 4; ++classId) {
        const auto parts = items().getAvatarClass(classId);
        EXPECT_GE(parts.size(), 6u) << "class " << classId;
        // Counts the parts that cost nothing. Every class needs at least one, or a player without
        // coins would have nothing to wear from it.
        int free = 0;
        for (const Avatar* part : parts) {
            EXPECT_GT(part->getID(), 0);
            EXPECT_TRUE(ids.insert(part->getID()).second) << "avatar id " << part->getID() << " twice";
            EXPECT_FALSE(part->getUiIcon().empty());
            EXPECT_FALSE(part->getAniIcon().empty());
            // Each part is either free or priced: lock 0 adds to the count whatever its price
            // says, and any other lock value needs a price above 0.
            if (part->getIsLock() == 0)
                ++free;
            else
                EXPECT_GT(part->getPrice(), 0) << "avatar " << part->getID();
        }
        EXPECT_GE(free, 1) << "class " << classId;
    }
}

TEST_F(ContentCheck, TheHallsStationsAndTheirPaths) {
    for (auto [moduleId, windowId] : kStations) {
        const Module* module = items().getModuleByID(moduleId);
        ASSERT_NE(module, nullptr) << "module " << moduleId;
        const std::vector<int>& windows = module->getWindowID();
        // The screen may stand anywhere in the module's list. Two stations may share a screen, as
        // 5 and 6 do with 52, so this checks membership only; which module a lookup by screen
        // returns is checked with the preparation tasks.
        EXPECT_NE(std::find(windows.begin(), windows.end(), windowId), windows.end())
            << "module " << moduleId << " lacks window " << windowId;
    }
    for (const Module* module : items().getModule()) {
        SCOPED_TRACE("module " + std::to_string(module->getModuleID()));
        // Path pairs 1 to 4 use paths 1 to 8; a fifth pair would walk in along the counter's path.
        const int pair = std::max(module->getPathID(), 1);
        // A path id below 1 counts as pair 1. Pair n uses paths 2n - 1 and 2n, so pair 1 is paths
        // 1 and 2 and pair 4 is paths 7 and 8. Pair 5 would give 9 and 10, and path 9 belongs to
        // the counter.
        EXPECT_LE(pair, 4);
        EXPECT_FALSE(stepsOf(2 * pair - 1).empty());
        EXPECT_FALSE(stepsOf(2 * pair).empty());
    }
    // No pair from 1 to 4 reaches path 9, so the loop over the modules cannot cover it.
    EXPECT_FALSE(stepsOf(9).empty()) << "the counter's path";
}

TEST_F(ContentCheck, EveryDayHasCustomersThatCanCome) {
    for (int day = 1; day <= 8; ++day) {
        const DailyTask* task = items().getDailyTaskByID(day);
        ASSERT_NE(task, nullptr) << "day " << day;
        SCOPED_TRACE("day " + std::to_string(day));
        const int count = task->getCustomCount();
        // Each of the four characters comes at most once a day.
        EXPECT_GE(count, 1);
        EXPECT_LE(count, 4);

        const std::vector<int>& modules = task->getCustomTask();
        // There must be a module for every customer of the day before the loop below indexes the
        // list up to that number.
        ASSERT_GE(modules.size(), static_cast<size_t>(count));
        const std::set<int> distinct(modules.begin(), modules.end());
        if (!task->getIsControl()) {
            // The list {2, 2, 3} has three entries but only two different ids, so a day with three
            // customers could not be filled from it. On a controlled day the entries are taken as
            // they stand and this check does not apply.
            EXPECT_GE(distinct.size(), static_cast<size_t>(count));  // the random draw needs fresh ids
        }
        std::set<int> places;
        // On a controlled day only the first entries, one for each customer, are used. Otherwise
        // any entry may be drawn, so all of them have to be valid and have places of their own.
        const size_t used = task->getIsControl() ? static_cast<size_t>(count) : modules.size();
        for (size_t n = 0; n < used; ++n) {
            const Module* module = items().getModuleByID(modules[n]);
            ASSERT_NE(module, nullptr) << "customer module " << modules[n];
            // Two customers of one day never wait on the same spot.
            EXPECT_TRUE(places.insert(std::max(module->getPathID(), 1)).second)
                << "module " << modules[n] << " shares its path pair";
        }

        const std::vector<int>& models = task->getRandModel();
        const std::vector<int>& colours = task->getRandColor();
        // When the wishes are controlled, each customer needs an entry of their own; otherwise
        // they are drawn and one entry is enough. The colours follow the same rule with their own
        // flag.
        EXPECT_GE(models.size(), task->getIsCustomControl() ? static_cast<size_t>(count) : 1u);
        EXPECT_GE(colours.size(), task->getIsColorControl() ? static_cast<size_t>(count) : 1u);
        for (int id : models) {
            const DonutModel* model = items().getDonutModelByID(id);
            ASSERT_NE(model, nullptr) << "wished model " << id;
            // A wish may not run ahead of the calendar: a model whose clear day is 4 can be wished
            // for on day 4 or later, but not on day 3.
            EXPECT_LE(model->getClearDay(), day) << "model " << id << " is not ready on this day";
        }
        for (int id : colours) {
            // One colour id is used in two tables, for the cream and for the icing, so it has to
            // exist in both. This rests on the two tables sharing ids 1 to 8.
            EXPECT_NE(items().getCreamByID(id), nullptr) << "wished colour " << id;
            EXPECT_NE(items().getIcingByID(id), nullptr) << "wished colour " << id;
        }
    }
}

TEST_F(ContentCheck, EveryPreparationTaskCanBeDone) {
    // From the fifth day on the fourth day's list is used.
    for (int day = 1; day <= 4; ++day) {
        const DailyTask* task = items().getDailyTaskByID(day);
        ASSERT_NE(task, nullptr);
        for (int id : task->getPrepareTask()) {
            SCOPED_TRACE("day " + std::to_string(day) + ", module " + std::to_string(id));
            ASSERT_NE(items().getModuleByID(id), nullptr);
            // Searches the hand-kept station list, not the module table. The result is
            // dereferenced below, so a module without a station must end the test before that.
            const auto station = std::find_if(std::begin(kStations), std::end(kStations),
                                              [id](const auto& s) { return s.first == id; });
            ASSERT_NE(station, std::end(kStations)) << "no station shows its tip";
            // The station's tap and its screen's report find the module by the screen's id, so the
            // module must be the first to list that screen.
            const Module* found = items().getModuleByWindowID(station->second);
            // The lookup returns the earliest module in the file that lists the screen. Stations 5
            // and 6 both open screen 52, so if module 5 comes first, a task for module 6 fails
            // here: its screen would be credited to module 5.
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->getModuleID(), id);
        }
    }
}

TEST_F(ContentCheck, TheWalkingPathsAreWhole) {
    std::set<int> paths;
    // Tries every number from 0 to 100 instead of just 1 to 9, so a stray path, for example one
    // with a mistyped id, shows up in the set as well as a missing one.
    for (int path = 0; path <= 100; ++path) {
        if (!stepsOf(path).empty())
            paths.insert(path);
    }
    EXPECT_EQ(paths, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const std::map<std::string, mv::Vec2>& dots = s_paths->getDotPositions();
    for (int path : paths) {
        SCOPED_TRACE("path " + std::to_string(path));
        // The set holds only paths that have steps, so taking the last step further down is valid.
        const std::vector<Path*> steps = stepsOf(path);
        std::set<int> indices;
        for (const Path* step : steps) {
            // An index gives a step its place within the path. Two steps with the same index would
            // leave their order undecided. Different paths may use the same indices, so the set
            // starts afresh for each path.
            EXPECT_TRUE(indices.insert(step->getIndexID()).second)
                << "index " << step->getIndexID() << " twice";
            EXPECT_GE(step->getAction(), 0);
            EXPECT_LE(step->getAction(), 4);
            // Only the sign may vary: -1 mirrors the figure and 1 leaves it as drawn. Any other
            // value would also change its width.
            EXPECT_TRUE(step->getScaleX() == 1 || step->getScaleX() == -1);
            EXPECT_GE(step->getDelay(), 0.0f);
            // Every dot a step names is one of the path layout's.
            EXPECT_EQ(dots.count(step->getDotName()), 1u) << step->getDotName();
        }
        // The last step's move is never run: a path ends standing.
        EXPECT_NE(steps.back()->getAction(), 1);
    }
    // A customer starts walking in where the path puts it.
    for (int path : {1, 3, 5, 7, 9}) {
        // The odd paths are the first of each pair, the ones a customer comes in by, together with
        // the counter's path 9. The emptiness check has to come before front() is used.
        ASSERT_FALSE(stepsOf(path).empty()) << "path " << path;
        EXPECT_EQ(stepsOf(path).front()->getAction(), 0) << "path " << path;
    }
}

TEST_F(ContentCheck, SixCharactersWithEveryAction) {
    std::set<int> roles;
    for (const auto& [id, role] : s_roles->getRoles()) {
        // Collecting the ids and comparing the whole set shows both a missing character and one
        // too many, which six single lookups would not.
        roles.insert(id);
        EXPECT_FALSE(role->getJsonFile().empty());
        EXPECT_FALSE(role->getAtlasFile().empty());
        EXPECT_GT(role->getSize().width, 0) << "role " << id;
        EXPECT_GT(role->getSize().height, 0) << "role " << id;
    }
    EXPECT_EQ(roles, (std::set<int>{0, 1, 2, 3, 4, 5}));
    // Nothing reads the voice ids back from the records, so they are checked in the file.
    const rapidjson::Document* document = ConfigDataCenter::instance()->roles();
    ASSERT_NE(document, nullptr);
    for (const rapidjson::Value& element : document->GetArray()) {
        // Each record is read straight from the document with the same reader class the loaders
        // have at hand, so the keys here must match those in the file exactly.
        RecordReader reader(element, "Role");
        const int id = reader.readInt("ID");
        for (const char* key :
             {"WaitSoundID", "WrongSoundID", "ThanksSoundID", "DespairSoundID", "ByeSoundID"}) {
            const int sound = reader.readInt(key);
            // 0 means that the character has no voice for this occasion. Any other number must
            // name a sound.
            if (sound != 0) {
                EXPECT_TRUE(hasSound(sound)) << "role " << id << " " << key << " " << sound;
            }
        }
    }
    for (int role = 0; role <= 5; ++role) {
        for (int action : kActionsPlayed) {
            // Every one of the 6 characters must have each of the 14 actions, which makes 84
            // lookups. The actions left out of kActionsPlayed, such as 4 and 12, may be missing.
            const RoleAction* found = s_roleActions->getRoleActionByID(role, action);
            ASSERT_NE(found, nullptr) << "role " << role << " action " << action;
            EXPECT_FALSE(found->getActionName().empty());
        }
    }
}

TEST_F(ContentCheck, TheItemsTheScreensBuild) {
    for (int id : kItemsBuilt)
        EXPECT_NE(items().getItemByID(id), nullptr) << "item " << id;
    for (const Item* item : items().getItem()) {
        SCOPED_TRACE("item " + std::to_string(item->getItemID()));
        EXPECT_EQ(item->getSoundID().size(), 4u);
        // The length check above does not stop the test, so the length is tested again before
        // position 1 is read. That sound counts only for trigger type 1, and a value of 0 or below
        // means there is none.
        if (item->getSoundTriggerType() == 1 && item->getSoundID().size() > 1 && item->getSoundID()[1] > 0) {
            EXPECT_TRUE(hasSound(item->getSoundID()[1]));
        }
        EXPECT_GT(item->getStandScale(), 0.0f);
        EXPECT_GT(item->getTouchScale(), 0.0f);
        // Type 0 is an item without animation, whose animation id is never looked up and may hold
        // anything.
        if (item->getAniType() != 0) {
            EXPECT_NE(s_anis->getAniByID(item->getAmartureID()), nullptr)
                << "animation " << item->getAmartureID();
        }
        // Gestures are read by the touch detector of an animated item only.
        if (item->getTriggerType() == 2) {
            EXPECT_NE(item->getAniType(), 0);
        }
        // 0 means the item has no animated tip; any other value must be a known animation.
        if (item->getTipsArmatureID() != 0) {
            EXPECT_NE(s_anis->getAniByID(item->getTipsArmatureID()), nullptr);
        }
    }
}

TEST_F(ContentCheck, TheNumberedAnimations) {
    for (int id : {1, 2, 4})
        ASSERT_NE(s_anis->getAniByID(id), nullptr) << "animation " << id;
    // These four are held to more than the three above: besides existing, they need a file and a
    // movement name, since both are taken from the record.
    for (int id : {7, 11, 12, 13}) {
        const Ani* ani = s_anis->getAniByID(id);
        ASSERT_NE(ani, nullptr) << "animation " << id;
        EXPECT_FALSE(ani->getFileName().empty()) << "the armature of animation " << id;
        EXPECT_FALSE(ani->getAniName().empty()) << "the movement of animation " << id;
    }
}

TEST_F(ContentCheck, SixToysInThreePairsOfRepairs) {
    for (int id = 1; id <= 6; ++id) {
        const Toy* toy = items().getToyByID(id);
        ASSERT_NE(toy, nullptr) << "toy " << id;
        SCOPED_TRACE("toy " + std::to_string(id));
        EXPECT_GE(toy->getType(), 0);
        EXPECT_LE(toy->getType(), 2);
        EXPECT_FALSE(toy->getBigIcon().empty());
        EXPECT_FALSE(toy->getDamageIcon().empty());
        EXPECT_FALSE(toy->getRepaireConfig().empty());
        // The table writes the word "null" as text when there is no mask, so the comparison is
        // with a string and not with a null pointer. Type 1 needs a real mask; the other types may
        // go without.
        if (toy->getType() == 1) {
            EXPECT_NE(toy->getRepaireMask(), "null");
        }
        if (toy->getType() == 2) {
            EXPECT_GE(toy->getPartCount(), 3);  // three different chips are drawn
        }
    }
}

TEST_F(ContentCheck, EveryMessageTheDialogsShow) {
    for (int id : kMessagesShown) {
        const Message* message = s_messages->getMessageByID(id);
        ASSERT_NE(message, nullptr) << "message " << id;
        EXPECT_FALSE(message->getMessageText().empty()) << "message " << id;
    }
}

TEST_F(ContentCheck, EverySoundThatIsPlayed) {
    std::set<int> ids;
    for (const Sound* sound : s_sounds->getAllSounds()) {
        // insert gives false when the id is already there. A lookup by id returns a single record,
        // so a second sound with the same id would be hard to notice in play.
        EXPECT_TRUE(ids.insert(sound->getID()).second) << "sound " << sound->getID() << " twice";
        EXPECT_FALSE(sound->soundFile().empty()) << "sound " << sound->getID() << " has no file";
    }
    for (int id : kSoundsPlayed)
        EXPECT_TRUE(hasSound(id)) << "sound " << id;
    // Being present is not enough for sounds 1 to 3: they also have to carry the music flag.
    for (int id : {1, 2, 3}) {
        const Sound* music = s_sounds->getSoundByID(id);
        ASSERT_NE(music, nullptr);
        EXPECT_TRUE(music->getIsMusic()) << "music " << id;
    }
    for (const Module* module : items().getModule()) {
        for (int id : {module->getPrepareSoundID(), module->getStep1SoundID(), module->getStep2SoundID()}) {
            // 0 stands for a step without a spoken line and is skipped.
            if (id != 0) {
                EXPECT_TRUE(hasSound(id)) << "module " << module->getModuleID() << " sound " << id;
            }
        }
    }
}

TEST_F(ContentCheck, TheSpriteSheetGroupsOfTheScreens) {
    for (Resource_EnumID group : {Resource_Hall, Resource_Loading, Resource_Home, Resource_HallScenery,
                                  Resource_ToyCorner, Resource_Common}) {
        // One record with a sheet is enough for a group. any_of gives false for an empty list, so
        // a group without any record fails as well.
        const auto sheets = s_sheets->getResourceListByScene(group);
        EXPECT_TRUE(
            std::any_of(sheets.begin(), sheets.end(), [](const Resource* r) { return r->hasSheet(); }))
            << "group " << group;
    }
    std::set<std::string> sheets;
    for (const Resource* sheet : s_sheets->getAllResource()) {
        // A sheet in two groups would be removed with one of them while the other still shows it.
        if (sheet->hasSheet()) {
            // One set for all groups, so the second appearance of a path is reported wherever it
            // comes from. Records without a sheet are skipped, since several of them may share an
            // empty path.
            EXPECT_TRUE(sheets.insert(sheet->sheetPath()).second) << sheet->sheetPath() << " in two groups";
        }
    }
}

// Every lock key is a user-default bool of its own: two things sharing one would unlock together.
TEST_F(ContentCheck, EveryLockKeyIsItsOwn) {
    std::map<std::string, std::string> owners;
    // Registers one key for one owner. All tables feed the same map, so a clash is found within a
    // table, between two tables and between the two keys of a single record.
    auto own = [&owners](const std::string& key, const std::string& owner) {
        EXPECT_FALSE(key.empty()) << owner;
        // The key must not begin with SAVE_ID: rfind from position 0 looks only at the beginning,
        // and npos means there was no match. The text may occur later in the key.
        EXPECT_EQ(key.rfind("SAVE_ID", 0), std::string::npos) << owner;
        for (const char* reserved : kReservedKeys)
            EXPECT_NE(key, reserved) << owner;
        // emplace leaves an existing entry alone, so on a clash the iterator points to the owner
        // that came first. If a candy and a toy share a key, the message names Candy and then Toy.
        const auto [it, fresh] = owners.emplace(key, owner);
        EXPECT_TRUE(fresh) << key << " is the key of " << it->second << " and " << owner;
    };
    for (int c = 0; c <= 4; ++c) {
        for (const Avatar* r : items().getAvatarClass(c))
            own(r->getItemKey(), "Avatar");
    }
    for (const Candy* r : items().getCandy())
        own(r->getKey(), "Candy");
    for (const Chocolate* r : items().getChocolate())
        own(r->getKey(), "Chocolate");
    for (const NutFruit* r : items().getNutFruit())
        own(r->getKey(), "NutFruit");
    for (const Face* r : items().getFace())
        own(r->getKey(), "Face");
    for (const Cream* r : items().getCream())
        own(r->getKey(), "Cream");
    for (const DonutModel* r : items().getDonutModel())
        own(r->getKey(), "DonutModel");
    for (const Icing* r : items().getIcing()) {
        // An icing and its bottle are unlocked separately, so each needs its own key. Sharing one
        // would open both at once.
        own(r->getKey(), "Icing");
        own(r->getBottleKey(), "Icing bottle");
    }
    for (const Stirer* r : items().getStirer())
        own(r->getKey(), "Stirer");
    for (const PackBox* r : items().getPackBox())
        own(r->getKey(), "PackBox");
    for (const Ribbon* r : items().getRibbon())
        own(r->getKey(), "Ribbon");
    for (const Garland* r : items().getGarland())
        own(r->getKey(), "Garland");
    for (const Rewards* r : items().getRewards()) {
        own(r->getKey(), "Rewards");
        // The badge for a new prize is saved apart from its lock, so it takes a second key that
        // must not meet any other.
        own(r->getNewKey(), "Rewards new badge");
    }
    for (const Toy* r : items().getToy())
        own(r->getKey(), "Toy");
}

TEST_F(ContentCheck, EveryPictureOfThePictureTableIsNamedOnce) {
    std::set<int> ids;
    std::set<std::string> paths;
    for (const Images* picture : items().getImages()) {
        // Checks both directions: no id stands for two pictures and no file is listed under two
        // ids. The second would do no harm on screen but lets two records drift apart when one is
        // edited.
        EXPECT_TRUE(ids.insert(picture->getID()).second) << "picture id " << picture->getID() << " twice";
        EXPECT_TRUE(paths.insert(picture->getPath()).second) << picture->getPath() << " under two ids";
        EXPECT_EQ(picture->getPath().rfind("imgs/", 0), 0u) << picture->getPath();
        const std::string& path = picture->getPath();
        // Tests for the ending ".png" and for at least one character before it. The length test
        // comes first so that size() - 4 cannot wrap below zero.
        EXPECT_TRUE(path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0) << path;
    }
}

}  // namespace

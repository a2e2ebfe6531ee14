#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "GameRun.h"
#include "HallScripts.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"

namespace {

// The prize shelf, dressing up the assistant, the eating contest and buying with coins, played
// from the hall on day 3 by the desktop program's own taps and drags; what they leave behind is looked for in
// the saved store and, after a restart, in the hall's own pictures.
class PrizesE2ETest : public ::testing::Test {
protected:
    static constexpr const char* kMorning = hall_script::kMorning;
    static constexpr const char* kToTheWardrobe = hall_script::kToTheWardrobe;
    static inline const std::string kOpenTheShop = std::string(hall_script::kBackToTheOpenShop) + "wait 1\n";

    static void startOnDayThree(const GameRun& run, int coins = 0) {
        std::ofstream(run.folder() / "UserDefault.json")
            << R"({"format": "marloven-store", "version": 1, "values": {
                 "Enum_SaveID_IsShowAd": {"type": "bool", "value": true},
                 "SAVE_ID_BOOL_IS_FIRST_INSTALL": {"type": "bool", "value": true},
                 "SAVE_ID_INT_COIN": {"type": "int", "value": )"
            << coins << R"(},
                 "SAVE_ID_INT_GAME_DAYS": {"type": "int", "value": 3}}}
)";
    }
    static std::string at(const GameRun& run, size_t index, const std::string& key) {
        if (index >= run.states().size())
            return "(no state " + std::to_string(index) + ")";
        const auto found = run.states()[index].find(key);
        return found == run.states()[index].end() ? "(missing)" : found->second;
    }
    std::string at(size_t index, const std::string& key) const { return at(m_run, index, key); }
    int number(size_t index, const std::string& key) const { return std::atoi(at(index, key).c_str()); }
    // A value of the saved store as its file holds it ("" when it holds none).
    std::string saved(const std::string& key) const {
        std::ifstream file(m_run.folder() / "UserDefault.json");
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::smatch match;
        const std::regex entry("\"" + key + R"(": \{"type": "[a-z]+", "value": ([^}]*)\})");
        return std::regex_search(text, match, entry) ? match[1].str() : "";
    }
    // The hall after a restart, pictured once its morning is done.
    static std::string hallPicture(GameRun& run, const std::string& name) {
        const std::string path = (run.folder() / name).string();
        EXPECT_EQ(run.play(std::string(kMorning) + "screenshot " + path + "\n", {"--no-ads"}), 0)
            << run.errors();
        return path;
    }

    GameRun m_run;
};

// Pixels of a screenshot, rows from the top.
class Picture {
public:
    explicit Picture(const std::string& path) : m_image(mv::Image::create()) {
        std::ifstream file(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        m_loaded =
            m_image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    }
    bool loaded() const { return m_loaded; }
    // The share of the box's pixels that differ clearly between two pictures of one size.
    double differenceIn(const Picture& other, int left, int top, int width, int height) const {
        int differing = 0;
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x) {
                const size_t i = (static_cast<size_t>(y) * m_image->getWidth() + x) * 4;
                for (size_t c = 0; c < 3; ++c)
                    if (std::abs(m_image->getData()[i + c] - other.m_image->getData()[i + c]) > 24) {
                        ++differing;
                        break;
                    }
            }
        return static_cast<double>(differing) / (width * height);
    }

private:
    mv::RefPtr<mv::Image> m_image;
    bool m_loaded = false;
};

TEST_F(PrizesE2ETest, PrizesPlacedMovedSwappedAndRemovedOnTheShelfShowInTheHallsMiniatureAfterARestart) {
    startOnDayThree(m_run);
    // In the shelf's own list the teddy (11) is at the top and the bunny (12) below it; a tapped
    // object waits on the dish at (613, 146) until it is dragged onto a place.
    const std::string teddyOntoPlaceFive =
        "tap 801 444\nwait 0.8\ndrag 613 146 300 268 0.4\nwait 0.8\nstate\n";
    ASSERT_EQ(m_run.play(std::string(kMorning) + kToTheWardrobe + kOpenTheShop +
                             "tap-widget Panel_RewardShow\nwait 5\n" + teddyOntoPlaceFive +
                             "drag-widget Panel_Item5 Panel_Item9 0.4\nwait 0.8\nstate\n"
                             "tap 801 306\nwait 0.8\ndrag 613 146 160 390 0.4\nwait 0.8\nstate\n"
                             "drag-widget Panel_Item1 Panel_Item9 0.4\nwait 0.8\nstate\n"
                             "drag-widget Panel_Item1 900 600 0.4\nwait 0.8\nstate\n" +
                             teddyOntoPlaceFive + "quit\n",
                         {"--no-ads"}),
              0)
        << m_run.errors();
    // The shelf's step= is its nine places, then the title and the border.
    EXPECT_EQ(at(0, "step"), "0,0,0,0,11,0,0,0,0/6/1") << "placed";
    EXPECT_EQ(at(1, "step"), "0,0,0,0,0,0,0,0,11/6/1") << "moved";
    EXPECT_EQ(at(2, "step"), "12,0,0,0,0,0,0,0,11/6/1") << "a second object placed";
    EXPECT_EQ(at(3, "step"), "11,0,0,0,0,0,0,0,12/6/1") << "swapped";
    EXPECT_EQ(at(4, "step"), "0,0,0,0,0,0,0,0,12/6/1") << "removed";
    EXPECT_EQ(at(5, "step"), "0,0,0,0,11,0,0,0,12/6/1");

    GameRun empty;
    startOnDayThree(empty);
    const Picture arranged(hallPicture(m_run, "arranged.png"));
    const Picture bare(hallPicture(empty, "bare.png"));
    ASSERT_TRUE(arranged.loaded() && bare.loaded());
    // The miniature's places in the hall's picture: three columns and three rows.
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE("place " + std::to_string(k));
        const int x = 478 + 57 * ((k - 1) % 3);
        const int y = 108 + 52 * ((k - 1) / 3);
        const double difference = arranged.differenceIn(bare, x - 15, y - 15, 30, 30);
        if (k == 5 || k == 9)
            EXPECT_GT(difference, 0.2) << "the saved object shows";
        else
            EXPECT_LT(difference, 0.02) << "an empty place stays empty";
    }
}

TEST_F(PrizesE2ETest, TheAssistantDressedPieceByPieceAndAtRandomWearsItInTheHallAfterARestart) {
    startOnDayThree(m_run);
    // The class buttons down the right (coat, trousers, head piece), each opening a board whose
    // first two slots hold free pieces; the second of each is put on.
    ASSERT_EQ(m_run.play(std::string(kMorning) + kToTheWardrobe +
                             "tap 942 408\nwait 1\ntap 797 430\nwait 0.5\n"
                             "tap 942 316\nwait 1\ntap 797 430\nwait 0.5\n"
                             "tap 942 224\nwait 1\ntap 797 430\nwait 0.5\n"
                             "tap-widget Btn_Next\nwait 2\nstate\nquit\n",
                         {"--no-ads"}),
              0)
        << m_run.errors();
    EXPECT_EQ(at(0, "window"), "5") << "back in the hall";
    EXPECT_EQ(saved("SAVE_ID_INT_AVATAR_COATID"), "12");
    EXPECT_EQ(saved("SAVE_ID_INT_AVATAR_PANTSID"), "22");
    EXPECT_EQ(saved("SAVE_ID_INT_AVATAR_CATID"), "32");
    EXPECT_EQ(saved("SAVE_ID_INT_AVATAR_SUITID"), "0");
    const Picture byPiece(hallPicture(m_run, "by-piece.png"));

    // A restart begins the day again, so the counter opens the wardrobe once more.
    ASSERT_EQ(m_run.play(std::string(kMorning) + kToTheWardrobe +
                             "tap-widget Btn_Random\nwait 1\ntap-widget Btn_Next\nwait 2\nquit\n",
                         {"--no-ads"}),
              0)
        << m_run.errors();
    const std::string suit = saved("SAVE_ID_INT_AVATAR_SUITID");
    const std::string coat = saved("SAVE_ID_INT_AVATAR_COATID");
    const std::string pants = saved("SAVE_ID_INT_AVATAR_PANTSID");
    EXPECT_TRUE(suit == "1" || suit == "2" ||
                (suit == "0" && (coat == "11" || coat == "12") && (pants == "21" || pants == "22")))
        << "a free suit, or a free coat and trousers: " << suit << " " << coat << " " << pants;
    EXPECT_TRUE(saved("SAVE_ID_INT_AVATAR_CATID") == "31" || saved("SAVE_ID_INT_AVATAR_CATID") == "32");
    EXPECT_TRUE(saved("SAVE_ID_INT_AVATAR_ITEMID") == "41" || saved("SAVE_ID_INT_AVATAR_ITEMID") == "42");
    const Picture atRandom(hallPicture(m_run, "at-random.png"));

    GameRun fresh;
    startOnDayThree(fresh);
    const Picture firstDay(hallPicture(fresh, "first.png"));
    ASSERT_TRUE(byPiece.loaded() && atRandom.loaded() && firstDay.loaded());
    // The assistant behind the counter: head and shoulders above the task marker.
    EXPECT_GT(byPiece.differenceIn(firstDay, 740, 155, 70, 140), 0.1) << "the new outfit is worn";
    EXPECT_GT(atRandom.differenceIn(byPiece, 740, 155, 70, 140), 0.1) << "and the random one after it";
}

TEST_F(PrizesE2ETest,
       TheContestForThirtyCoinsRanksOneHundredEightySixtyFiveAndThirtyTapsAndCreditsThePrizes) {
    startOnDayThree(m_run, 200);
    struct Round {
        int taps;
        int rank;
        int coinsFrom;  // the coins the rank's draw can give instead of a prize
        int coinsTo;
    };
    const Round rounds[] = {{100, 1, 90, 120}, {80, 2, 50, 90}, {65, 3, 20, 50}, {30, 0, 0, 0}};
    // From the contest's entrance: go, the entry paid, the count-in, the taps, then the rest of
    // the minute. With a place the medal ceremony's next button opens the prize dialog, whose
    // Again leads to the entrance once more; without one the result dialog's Continue goes to
    // the hall. Four states a round: entered, tapped, ended, and the prize dialog or the hall.
    std::string script =
        std::string(kMorning) + kToTheWardrobe + kOpenTheShop + "state\ntap-widget Panel_JoinGame\n";
    for (const Round& round : rounds) {
        script += "wait 6\ntap-widget Btn_Go\nwait 1\ntap-widget Btn_Yes\nwait 1\nstate\nwait 9\n";
        for (int i = 0; i < round.taps; ++i)
            script += "tap-widget Panel_Game\n";
        script += "state\nwait 66\nstate\n";
        script += round.rank > 0 ? "tap-widget Btn_Next\nwait 1.5\nstate\ntap-widget Btn_Again\n"
                                 : "tap-widget Btn_Continue\nwait 2\nstate\nquit\n";
    }
    ASSERT_EQ(m_run.play(script, {"--no-ads"}), 0) << m_run.errors();
    ASSERT_EQ(m_run.states().size(), 17u);
    EXPECT_EQ(at(0, "coins"), "200");
    int coins = 200;
    int prizes = 0;
    for (size_t r = 0; r < 4; ++r) {
        const Round& round = rounds[r];
        const size_t entered = 1 + 4 * r;
        SCOPED_TRACE(std::to_string(round.taps) + " taps");
        EXPECT_EQ(number(entered, "coins"), coins - 30) << "the entry costs 30 coins";
        coins -= 30;
        EXPECT_EQ(at(entered + 1, "top"), "41") << "the contest";
        EXPECT_EQ(number(entered + 1, "taps"), round.taps);
        EXPECT_EQ(number(entered + 2, "rank"), round.rank);
        if (round.rank == 0) {
            EXPECT_EQ(at(entered + 2, "top"), "42") << "the result dialog";
            EXPECT_EQ(at(entered + 3, "window"), "5") << "back in the hall";
            EXPECT_EQ(number(entered + 3, "coins"), coins) << "no place, no prize";
            continue;
        }
        EXPECT_EQ(at(entered + 2, "top"), "43") << "the medal ceremony";
        EXPECT_EQ(at(entered + 3, "top"), "42") << "the prize dialog";
        const int paid = number(entered + 3, "coins") - coins;
        if (paid == 0) {
            ++prizes;
        } else {
            EXPECT_GE(paid, round.coinsFrom);
            EXPECT_LE(paid, round.coinsTo);
        }
        coins += paid;
    }
    int owned = 0;
    for (const char* prize : {"Reward_Duck", "Reward_Rocket", "Reward_Unicorn", "Reward_Robot",
                              "Reward_Medal", "Reward_Crown", "Reward_Globe", "Reward_CakeTrophy"})
        owned += saved(prize) == "true" ? 1 : 0;
    EXPECT_EQ(owned, prizes) << "each ceremony that paid no coins unlocked a contest prize";
    EXPECT_GT(prizes, 0) << "this run's draws give prizes";
}

TEST_F(PrizesE2ETest, ALockedModelIsBoughtWithEnoughCoinsAndWithTooFewTheFreeCoinsOpen) {
    // Day 3's model choice: the heart cake (60 coins) at (708, 375). With enough coins the coin
    // unlock popup buys it, the bought popup is tapped away and the next tap chooses it; with too
    // few the coins-short message's OK opens the free coins.
    const std::string toTheChoice =
        std::string(kMorning) + kToTheWardrobe + kOpenTheShop +
        "wait 11\ntap-widget Panel_Role\nwait 1.2\nstate\n"
        "tap 708 375\nwait 0.8\nstate\ntap-widget Img_Unlock_Item\nwait 1.5\nstate\n";
    startOnDayThree(m_run, 100);
    ASSERT_EQ(
        m_run.play(toTheChoice + "tap 568 320\nwait 1\nstate\ntap 708 375\nwait 3\nstate\n", {"--no-ads"}), 0)
        << m_run.errors();
    EXPECT_EQ(at(0, "top"), "37") << "the model choice";
    EXPECT_EQ(at(1, "top"), "34") << "the coin unlock popup";
    EXPECT_EQ(at(2, "top"), "36") << "bought";
    EXPECT_EQ(at(2, "coins"), "40");
    EXPECT_EQ(at(3, "top"), "37") << "back at the choice";
    EXPECT_EQ(at(4, "window"), "7") << "the bought model is chosen: the ingredients";
    EXPECT_NE(at(4, "order").find("model:3"), std::string::npos) << at(4, "order");
    EXPECT_EQ(saved("Model_Heart"), "true");

    GameRun poor;
    startOnDayThree(poor, 30);
    ASSERT_EQ(poor.play(toTheChoice + "tap-widget Btn_OK\nwait 1.5\nstate\n", {"--no-ads"}), 0)
        << poor.errors();
    EXPECT_EQ(at(poor, 1, "top"), "34");
    EXPECT_EQ(at(poor, 2, "top"), "2") << "too few coins: the coins-short message";
    EXPECT_EQ(at(poor, 2, "coins"), "30") << "nothing is taken";
    EXPECT_EQ(at(poor, 3, "top"), "35") << "its OK opens the free coins";
    EXPECT_EQ(at(poor, 3, "coins"), "30");
}

}  // namespace

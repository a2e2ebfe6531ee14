/*
 * Tests small base facilities: Rand48 against the C library's generator, reference counting with
 * AutoreleasePool and RefPtr, the Integer box, and log levels with their sink. Objects that count
 * their own destructions show when the last reference is dropped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"

namespace mv {
namespace {

TEST(Rand48, ReplaysTheClassicSequence) {
    // Both generators are seeded again before each run of draws, since the C library keeps one
    // state for the whole process.
    for (long seed : {0L, 1L, 42L, 1767000000L, -5L}) {
        Rand48 ours(seed);
        srand48(seed);
        for (int i = 0; i < 1000; ++i) {
            ASSERT_EQ(ours.next(), lrand48()) << "seed " << seed << " draw " << i;
        }
        ours.setSeed(seed);
        srand48(seed);
        for (int i = 0; i < 100; ++i)
            ASSERT_DOUBLE_EQ(ours.nextDouble(), drand48());
    }
}

struct Counted : Ref {
    explicit Counted(int& deaths) : m_deaths(deaths) {}
    ~Counted() override { ++m_deaths; }
    int& m_deaths;
};

TEST(AutoreleasePool, DrainDropsTheCreatorsReference) {
    int deaths = 0;
    AutoreleasePool pool;
    auto* kept = new Counted(deaths);
    kept->autorelease();
    // RefPtr adds a reference to the creator's, so kept stands at 2 until the drain; the second
    // object has no other holder and dies there.
    RefPtr<Counted> holder(kept);
    (new Counted(deaths))->autorelease();
    EXPECT_EQ(pool.size(), 2u);
    pool.drain();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    holder.reset();
    EXPECT_EQ(deaths, 2);
}

TEST(AutoreleasePool, ObjectsAutoreleasedWhileDrainingAreDrainedToo) {
    int deaths = 0;
    struct Chain : Ref {
        explicit Chain(int& d) : deaths(d) {}
        ~Chain() override {
            ++deaths;
            (new Counted(deaths))->autorelease();
        }
        int& deaths;
    };
    AutoreleasePool pool;
    (new Chain(deaths))->autorelease();
    // Drops Chain, whose destructor adds a Counted to the pool being emptied, so drain has to go
    // on until nothing is left.
    pool.drain();
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(pool.size(), 0u);
}

TEST(Integer, BoxesItsValue) {
    AutoreleasePool pool;
    EXPECT_EQ(Integer::create(-7)->getValue(), -7);
}

TEST(Log, LevelsFilterAndTheSinkReceivesFormattedLines) {
    std::vector<std::string> lines;
    setLogSink([&](LogLevel level, std::string_view line) {
        lines.push_back(std::to_string(static_cast<int>(level)) + " " + std::string(line));
    });
    LogLevel before = getLogLevel();
    setLogLevel(LogLevel::Info);
    logDebug("hidden %d", 1);
    logInfo("shown %d %s", 2, "two");
    logError("%s", std::string(2000, 'x').c_str());  // longer than the stack buffer
    // Level and sink are put back before the first ASSERT that can leave the test, as the sink
    // refers to the local lines.
    setLogLevel(before);
    setLogSink(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "1 shown 2 two");
    EXPECT_EQ(lines[1].size(), 2002u);
}

}  // namespace
}  // namespace mv

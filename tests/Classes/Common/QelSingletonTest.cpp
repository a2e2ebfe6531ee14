/*
 * Tests that the singleton template makes one object per type, keeps it, and stops the program
 * when a second one is constructed beside it. The instance is static state shared by the whole
 * process, so the tests use separate service types to keep their instances apart.
 */
#include "Common/Qel_tpls/QelSingleton.h"

#include <gtest/gtest.h>

#include "engine/base/Ref.h"

namespace {

int g_plainConstructions = 0;

class PlainService : public qel::Singleton<PlainService, qel::SingletonBase> {
public:
    PlainService() { ++g_plainConstructions; }
    int value = 7;
};

class CountedService : public qel::Singleton<CountedService, mv::Ref> {
public:
    CountedService() = default;
};

// Kept for the two tests about direct construction, since the first needs a type whose instance()
// has not yet run in this process.
class LateService : public qel::Singleton<LateService, qel::SingletonBase> {
public:
    LateService() = default;
};

TEST(QelSingletonTest, InstanceIsMadeOnceAndKept) {
    PlainService* first = PlainService::instance();
    ASSERT_NE(first, nullptr);
    first->value = 42;
    EXPECT_EQ(PlainService::instance(), first);
    EXPECT_EQ(PlainService::instance()->value, 42);
    EXPECT_EQ(g_plainConstructions, 1);
}

TEST(QelSingletonTest, AServiceOnTheEngineBaseKeepsItsOneReference) {
    CountedService* service = CountedService::instance();
    EXPECT_EQ(service->getReferenceCount(), 1u);
    EXPECT_EQ(CountedService::instance(), service);
}

// The temporary is destroyed at its closing brace. The slot must be empty after that, or making
// the real instance would trip the assertion tested below.
TEST(QelSingletonTest, ADirectConstructionBeforeTheFirstInstanceIsAllowed) {
    { LateService early; }
    EXPECT_NE(LateService::instance(), nullptr);
}

TEST(QelSingletonDeathTest, ASecondInstanceStopsTheProgram) {
    // The threadsafe style runs the statement in a freshly started child process, so the
    // LateService made there never exists in this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            LateService::instance();
            LateService second;
        },
        "Assert failed: sm_pInst == 0");
}

}  // namespace

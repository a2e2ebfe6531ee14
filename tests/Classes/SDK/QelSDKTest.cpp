/*
 * Runs every row of the operation table against a recording host and compares the calls,
 * signatures, answers and debug lines with the expected ones. The same rows are replayed with
 * adverts on, with adverts off, with a host lacking the methods and with no host at all. The
 * fixture gives each test its own data directory, settings store and log sink, while the recording
 * host is owned by the bridge and watched through a reference. Further tests cover picture paths
 * and the operations that never ask the host.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Classes/SDK/QelSDKOperationTable.h"
#include "SDK/QelSDK.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/RecordingHost.h"
#include "engine/storage/UserDefault.h"

namespace {

using mv::testing::RecordingHost;
using namespace qelsdk_testing;

// Writes a call the way the table spells it, for example showOptAD(10,20,300,250). An argument
// that is not an int has to be a string, or std::get throws.
std::string formatCall(const RecordingHost::Call& call) {
    std::string text = call.method + "(";
    for (size_t i = 0; i < call.arguments.size(); ++i) {
        if (i > 0)
            text += ",";
        if (const int* number = std::get_if<int>(&call.arguments[i]))
            text += std::to_string(*number);
        else
            text += std::get<std::string>(call.arguments[i]);
    }
    return text + ")";
}

std::string signatureOf(const std::string& method) {
    for (const HostMethodSignature& entry : hostMethodTable())
        if (method == entry.name)
            return entry.signature;
    // No real signature looks like this, so a call to a method outside the table fails the
    // comparison in expectRun.
    return "(not in the table)";
}

class QelSDKTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep runs in parallel from sharing a directory.
        m_dataDir = std::filesystem::temp_directory_path() /
                    ("qelsdk-test-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dataDir);
        mv::FileUtils::getInstance().setWritablePath(m_dataDir.string());
        // Drops the current store, so the next getInstance starts a new one and no advert switch
        // set by an earlier test carries over.
        mv::UserDefault::destroyInstance();
        // The sink holds this fixture, so TearDown has to take it out before the object is gone.
        mv::setLogSink([this](mv::LogLevel level, std::string_view line) {
            if (level == mv::LogLevel::Debug)
                m_debugLines.emplace_back(line);
        });
        mv::setLogLevel(mv::LogLevel::Debug);
    }

    void TearDown() override {
        mv::setLogSink({});
        mv::HostBridge::getInstance().setHost(nullptr);
        mv::UserDefault::destroyInstance();
        mv::FileUtils::getInstance().setWritablePath("");
        std::filesystem::remove_all(m_dataDir);
    }

    void setAdvertSwitch(bool on) {
        mv::UserDefault::getInstance().setBoolForKey("Enum_SaveID_IsShowAd", on);
    }

    // A host with every method of the table, answering true and the picture path.
    RecordingHost& installFullHost() {
        auto host = std::make_unique<RecordingHost>();
        for (const HostMethodSignature& entry : hostMethodTable())
            host->setBoolResult(entry.name, true);
        host->setStringResult("getCaptureImgPath", std::string(kHostPicturePath));
        // Taken before the move. Moving the unique_ptr leaves the host where it is, so the
        // reference stays good until the bridge is given another host.
        RecordingHost& recording = *host;
        mv::HostBridge::getInstance().setHost(std::move(host));
        return recording;
    }

    // Runs the operation on a clean record and checks calls, signatures, result and log lines.
    void expectRun(RecordingHost& host, const QelSDKOperation& operation,
                   const std::vector<std::string>& expectedCalls, const std::string& expectedResult,
                   const std::vector<std::string>& expectedLog) {
        SCOPED_TRACE(operation.name);
        // Earlier rows leave their calls and lines behind; without clearing, each row would be
        // compared with the sum of all rows before it.
        host.calls.clear();
        m_debugLines.clear();
        const std::string result = operation.call(*QelSDK::instance());
        std::vector<std::string> calls;
        for (const RecordingHost::Call& call : host.calls) {
            calls.push_back(formatCall(call));
            EXPECT_EQ(call.signature, signatureOf(call.method)) << call.method;
            EXPECT_EQ(call.className, host.getActivityClassName());
        }
        EXPECT_EQ(calls, expectedCalls);
        EXPECT_EQ(result, expectedResult);
        EXPECT_EQ(m_debugLines, expectedLog);
    }

    std::filesystem::path m_dataDir;
    std::vector<std::string> m_debugLines;
};

TEST_F(QelSDKTest, EveryOperationReachesItsHostMethodAndPassesItsAnswerOn) {
    setAdvertSwitch(true);
    RecordingHost& host = installFullHost();
    for (const QelSDKOperation& operation : operationTable())
        expectRun(host, operation, operation.hostCalls, answerWithHost(operation), operation.logLines);
}

TEST_F(QelSDKTest, WithAdvertsSwitchedOffTheGatedOperationsCallNothing) {
    setAdvertSwitch(false);
    RecordingHost& host = installFullHost();
    for (const QelSDKOperation& operation : operationTable()) {
        // expectRun does not clear the lookups, and ungated rows do look methods up, so a gated
        // row would otherwise be blamed for theirs.
        host.lookups.clear();
        if (operation.gated) {
            expectRun(host, operation, {}, answerWithoutHost(operation), {});
            EXPECT_TRUE(host.lookups.empty()) << operation.name << " looked the host up";
        } else {
            expectRun(host, operation, operation.hostCalls, answerWithHost(operation), operation.logLines);
        }
    }
}

TEST_F(QelSDKTest, AStoreWithoutTheAdvertSwitchKeepsAdvertsOff) {
    // The switch is deliberately not written here, which makes this the check of its default.
    RecordingHost& host = installFullHost();
    QelSDK& sdk = *QelSDK::instance();
    sdk.showBannerAD();
    EXPECT_FALSE(sdk.haveNativeAd());
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(QelSDKTest, AHostWithoutTheMethodsMakesEveryOperationANoOpThatAnswersFalseOrEmpty) {
    setAdvertSwitch(true);
    auto host = std::make_unique<RecordingHost>();
    for (const HostMethodSignature& entry : hostMethodTable())
        host->setMissing(entry.name);
    RecordingHost& recording = *host;
    mv::HostBridge::getInstance().setHost(std::move(host));
    for (const QelSDKOperation& operation : operationTable())
        expectRun(recording, operation, {}, answerWithoutHost(operation), logLinesWithoutMethods(operation));
}

TEST_F(QelSDKTest, WithoutAnyHostEveryOperationAnswersFalseOrEmpty) {
    setAdvertSwitch(true);
    QelSDK& sdk = *QelSDK::instance();
    for (const QelSDKOperation& operation : operationTable())
        EXPECT_EQ(operation.call(sdk), answerWithoutHost(operation)) << operation.name;
}

TEST_F(QelSDKTest, APicturePathThatIsNullOrEmptyComesBackEmpty) {
    RecordingHost& host = installFullHost();
    QelSDK& sdk = *QelSDK::instance();
    // Stands for a host that answers null instead of a string.
    host.setStringResult("getCaptureImgPath", std::nullopt);
    EXPECT_EQ(sdk.getCaptureImgPath(), "");
    host.setStringResult("getCaptureImgPath", std::string());
    EXPECT_EQ(sdk.getCaptureImgPath(), "");
    // The two escaped bytes are one accented letter in UTF-8 and must come back unaltered.
    host.setStringResult("getCaptureImgPath", std::string("/p/g\xc3\xa2teau.jpg"));
    EXPECT_EQ(sdk.getCaptureImgPath(), "/p/g\xc3\xa2teau.jpg");
}

TEST_F(QelSDKTest, TheLocalOperationsAnswerWithoutTheHost) {
    RecordingHost& host = installFullHost();
    QelSDK& sdk = *QelSDK::instance();
    const char* oldZone = std::getenv("TZ");
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string savedZone = oldZone ? oldZone : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // The added 3723000 ms are 1 h, 2 min and 3 s, so each field of the time gets a different
    // value. The zone is fixed to UTC above to make the result the same on every machine.
    mv::setWallClockSource([] { return int64_t{1767225600000} + 3723000; });  // 2026-01-01 01:02:03
    EXPECT_EQ(sdk.getCurrTime(), "20260101010203");
    mv::setWallClockSource({});
    // An unset TZ is not the same as an empty one, so it is removed again instead of being set to
    // the empty text.
    if (oldZone)
        ::setenv("TZ", savedZone.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
    EXPECT_TRUE(sdk.isPhone());
    EXPECT_FALSE(sdk.hasInterstitialGift());
    sdk.showInterstitialGift();
    sdk.shareToFacebook();
    // Checks lookups, not just calls: these operations must not even ask whether a host method
    // exists.
    EXPECT_TRUE(host.lookups.empty());
}

TEST_F(QelSDKTest, TheSingletonIsOneObject) {
    EXPECT_EQ(QelSDK::instance(), QelSDK::instance());
}

}  // namespace

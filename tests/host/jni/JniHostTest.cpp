// The game's host calls and the host's reports, through JNI against a real Java virtual machine:
// a Java host activity at the game's own class path records every call, and calls the library's
// native methods. The test links the game only through the JNI library, so what it checks is what
// the virtual machine sees.

#include <gtest/gtest.h>
#include <jni.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Classes/SDK/QelSDKOperationTable.h"
#include "GUI/Loading/LoadingForm.h"
#include "SDK/QelSDK.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Integer.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"
#include "engine/files/FileUtils.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/platform/HostBridge.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "host/jni/JniHost.h"

// The virtual machine handles its own SIGSEGV (null checks, safepoints) and keeps allocations for
// the life of the process: let it, under AddressSanitizer.
extern "C" __attribute__((used)) const char* __asan_default_options() {
    return "handle_segv=0:allow_user_segv_handler=1";
}
extern "C" __attribute__((used)) const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjli.so\nleak:libjava.so\n";
}

namespace {

using namespace qelsdk_testing;

std::string& jvmOutput() {
    static std::string output;
    return output;
}

__attribute__((format(printf, 2, 0))) jint JNICALL captureJvmOutput(FILE* /*stream*/, const char* format,
                                                                    va_list arguments) {
    char buffer[2048];
    const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    jvmOutput().append(buffer);
    return length;
}

// One virtual machine per process (JNI cannot make a second), with -Xcheck:jni so that any misuse
// of JNI by the library is reported.
JNIEnv* jvm() {
    static JNIEnv* env = [] {
        std::string classPath = std::string("-Djava.class.path=") + TEST_CLASSES_DIR;
        std::string library = std::string("-Dmarloven.library=") + TEST_LIBRARY;
        JavaVMOption options[4]{};
        options[0].optionString = classPath.data();
        options[1].optionString = library.data();
        options[2].optionString = const_cast<char*>("-Xcheck:jni");
        options[3].optionString = const_cast<char*>("vfprintf");
        options[3].extraInfo = reinterpret_cast<void*>(&captureJvmOutput);
        JavaVMInitArgs init{};
        init.version = JNI_VERSION_1_8;
        init.nOptions = 4;
        init.options = options;
        init.ignoreUnrecognized = JNI_FALSE;
        JavaVM* vm = nullptr;
        JNIEnv* created = nullptr;
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&created), &init) != JNI_OK)
            return static_cast<JNIEnv*>(nullptr);
        return created;
    }();
    return env;
}

class JniHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process's pool must outlive the director, whose destructor drains it.
        mv::AutoreleasePool::current();
        m_env = jvm();
        ASSERT_NE(m_env, nullptr) << "the Java virtual machine did not start";
        // Loading the class loads the library (its static block), which registers the JNI host.
        m_host = m_env->FindClass(TEST_HOST_CLASS);
        expectNoException("loading the host class");
        ASSERT_NE(m_host, nullptr) << "no class " << TEST_HOST_CLASS << " in " << TEST_CLASSES_DIR;

        m_dataDir = std::filesystem::temp_directory_path() /
                    ("jni-host-test-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dataDir);
        mv::FileUtils::getInstance().setWritablePath(m_dataDir.string());
        mv::UserDefault::destroyInstance();
        setAdvertSwitch(true);
    }

    void TearDown() override {
        if (m_env) {
            EXPECT_FALSE(m_env->ExceptionCheck());
            EXPECT_EQ(jvmOutput().find("WARNING"), std::string::npos) << jvmOutput();
        }
        mv::UserDefault::destroyInstance();
        mv::FileUtils::getInstance().setWritablePath("");
        std::filesystem::remove_all(m_dataDir);
    }

    void setAdvertSwitch(bool on) {
        mv::UserDefault::getInstance().setBoolForKey("Enum_SaveID_IsShowAd", on);
    }

    jmethodID hostMethod(const char* name, const char* signature) {
        jmethodID method = m_env->GetStaticMethodID(m_host, name, signature);
        EXPECT_NE(method, nullptr) << name << signature;
        return method;
    }

    // Every Java call of the test is checked, as -Xcheck:jni asks of any caller.
    void expectNoException(const char* what) {
        if (m_env->ExceptionCheck()) {
            m_env->ExceptionDescribe();
            m_env->ExceptionClear();
            ADD_FAILURE() << what << " threw";
        }
    }

    // Calls and clears the Java host's record of calls, one "method(arguments)" per entry.
    std::vector<std::string> takeCalls() {
        auto text = static_cast<jstring>(
            m_env->CallStaticObjectMethod(m_host, hostMethod("takeCalls", "()Ljava/lang/String;")));
        expectNoException("takeCalls");
        if (!text)
            return {};
        const char* chars = m_env->GetStringUTFChars(text, nullptr);
        std::string joined = chars;
        m_env->ReleaseStringUTFChars(text, chars);
        m_env->DeleteLocalRef(text);
        std::vector<std::string> calls;
        size_t start = 0;
        while (!joined.empty() && start <= joined.size()) {
            size_t end = joined.find('\n', start);
            if (end == std::string::npos)
                end = joined.size();
            calls.push_back(joined.substr(start, end - start));
            start = end + 1;
        }
        return calls;
    }

    void callWithString(const char* method, const char* value) {
        jstring text = value ? m_env->NewStringUTF(value) : nullptr;
        m_env->CallStaticVoidMethod(m_host, hostMethod(method, "(Ljava/lang/String;)V"), text);
        expectNoException(method);
        if (text)
            m_env->DeleteLocalRef(text);
    }

    void setAnswer(const char* method, bool value) {
        jstring name = m_env->NewStringUTF(method);
        m_env->CallStaticVoidMethod(m_host, hostMethod("setAnswer", "(Ljava/lang/String;Z)V"), name,
                                    value ? JNI_TRUE : JNI_FALSE);
        expectNoException("setAnswer");
        m_env->DeleteLocalRef(name);
    }

    void setThrowing(const char* method, bool value) {
        jstring name = m_env->NewStringUTF(method);
        m_env->CallStaticVoidMethod(m_host, hostMethod("setThrowing", "(Ljava/lang/String;Z)V"), name,
                                    value ? JNI_TRUE : JNI_FALSE);
        expectNoException("setThrowing");
        m_env->DeleteLocalRef(name);
    }

    void answerEverything() {
        for (const HostMethodSignature& entry : hostMethodTable())
            setAnswer(entry.name, true);
        callWithString("setCapturePath", kHostPicturePath);
    }

    JNIEnv* m_env = nullptr;
    jclass m_host = nullptr;
    std::filesystem::path m_dataDir;
};

TEST_F(JniHostTest, LoadingTheLibraryMakesTheActivityTheGamesHostAndItsLaunchShowsTheLoadingScreen) {
    EXPECT_EQ(mv::HostBridge::getInstance().getActivityClassName(), TEST_HOST_CLASS);
    // The initialisation entry is exported under the activity's name.
    m_env->CallStaticVoidMethod(m_host, hostMethod("callNativeInit", "()V"));
    expectNoException("nativeInit");
    mv::Application* application = mv::Application::getInstance();
    ASSERT_NE(application, nullptr) << "the initialisation entry made no application object";

    // The phone's engine then makes its view and reports the launch: the game itself puts its
    // loading screen first, with no help from the host.
    mv::Director& director = mv::Director::getInstance();
    director.setView(std::make_unique<mv::View>("Phone view", mv::Size{1280, 720}));
    ASSERT_TRUE(application->applicationDidFinishLaunching());
    director.step(1.0f / 60);
    mv::Scene* first = director.getRunningScene();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<LoadingForm*>(first->getChildren().front()), nullptr)
        << "the first scene is not the loading screen's";
    director.reset();
    director.setView(nullptr);
}

TEST_F(JniHostTest, EveryOperationReachesTheJavaHostWithItsArgumentsAndAnswer) {
    answerEverything();
    takeCalls();
    for (const QelSDKOperation& operation : operationTable()) {
        SCOPED_TRACE(operation.name);
        EXPECT_EQ(operation.call(*QelSDK::instance()), answerWithHost(operation));
        EXPECT_EQ(takeCalls(), operation.hostCalls);
    }
}

TEST_F(JniHostTest, WithAdvertsSwitchedOffTheGatedOperationsReachNothing) {
    answerEverything();
    setAdvertSwitch(false);
    takeCalls();
    for (const QelSDKOperation& operation : operationTable()) {
        SCOPED_TRACE(operation.name);
        const std::string result = operation.call(*QelSDK::instance());
        if (operation.gated) {
            EXPECT_EQ(result, answerWithoutHost(operation));
            EXPECT_TRUE(takeCalls().empty());
        } else {
            EXPECT_EQ(result, answerWithHost(operation));
            EXPECT_EQ(takeCalls(), operation.hostCalls);
        }
    }
}

TEST_F(JniHostTest, AHostLackingMethodsGetsOnlyTheCallsItHas) {
    answerEverything();
    setAnswer("isNativeLoaded", true);
    mv::HostBridge::getInstance().setHost(std::make_unique<mv::JniHost>(TEST_SPARSE_CLASS));
    takeCalls();
    // The sparse host has these three, with the right signatures; the rest are missing, or there
    // under another signature or as instance methods, which is the same to the game.
    const std::vector<std::string> present{"hideBannerAD", "canPlayVideo", "censusEventTimes"};
    for (const QelSDKOperation& operation : operationTable()) {
        SCOPED_TRACE(operation.name);
        std::vector<std::string> expected;
        for (const std::string& call : operation.hostCalls)
            for (const std::string& name : present)
                if (call.starts_with(name + "("))
                    expected.push_back(call);
        const bool reachesAll = expected.size() == operation.hostCalls.size();
        EXPECT_EQ(operation.call(*QelSDK::instance()),
                  reachesAll ? answerWithHost(operation) : answerWithoutHost(operation));
        EXPECT_EQ(takeCalls(), expected);
    }
    mv::HostBridge::getInstance().setHost(std::make_unique<mv::JniHost>(TEST_HOST_CLASS));
}

TEST_F(JniHostTest, TextsCrossAsUtf8BothWays) {
    QelSDK& sdk = *QelSDK::instance();
    takeCalls();
    sdk.showUmEvent("caf\xc3\xa9 \xf0\x9f\x8e\x82");  // an accent and a character beyond the basic plane
    sdk.shareToEmail(
        "a\xff"
        "b\xe2\x82");  // bytes that are not UTF-8
    sdk.flushCapturePicture("");
    EXPECT_EQ(takeCalls(),
              (std::vector<std::string>{"censusEventTimes(caf\\u00e9 \\ud83c\\udf82)",
                                        "sendEmail(a\\ufffdb\\ufffd)", "flushCameraEnviroment()"}));

    // The path comes back as the UTF-8 bytes of the Java string.
    const std::u16string utf16 = u"/sdcard/Pictures/g\u00e2teau-\U0001F382.jpg";
    jstring path =
        m_env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
    ASSERT_NE(path, nullptr);
    m_env->CallStaticVoidMethod(m_host, hostMethod("setCapturePath", "(Ljava/lang/String;)V"), path);
    expectNoException("setCapturePath");
    m_env->DeleteLocalRef(path);
    EXPECT_EQ(sdk.getCaptureImgPath(), "/sdcard/Pictures/g\xc3\xa2teau-\xf0\x9f\x8e\x82.jpg");
    callWithString("setCapturePath", "");
    EXPECT_EQ(sdk.getCaptureImgPath(), "");
    callWithString("setCapturePath", nullptr);
    EXPECT_EQ(sdk.getCaptureImgPath(), "");
}

TEST_F(JniHostTest, AHostMethodThatThrowsAnswersFalseAndLeavesNothingPending) {
    QelSDK& sdk = *QelSDK::instance();
    setAnswer("isNetworkAvailable", true);
    setThrowing("isNetworkAvailable", true);
    setThrowing("getCaptureImgPath", true);
    setThrowing("comment", true);
    EXPECT_FALSE(sdk.isNetworkAvailable());
    EXPECT_EQ(sdk.getCaptureImgPath(), "");
    sdk.comment();
    EXPECT_FALSE(m_env->ExceptionCheck());  // the library cleared what the host threw
    setThrowing("isNetworkAvailable", false);
    EXPECT_TRUE(sdk.isNetworkAvailable());
}

class Observer : public mv::Ref {};

TEST_F(JniHostTest, TheNativeCallbacksPostTheirNotifications) {
    Observer observer;
    std::vector<int> deliveries;  // the amount of each reward, -999 for a watched video
    auto& centre = mv::NotificationCenter::getInstance();
    centre.addObserver(&observer, "ENotify_OfferWall_Reward", [&](mv::Ref* object) {
        auto* amount = dynamic_cast<mv::Integer*>(object);
        deliveries.push_back(amount ? amount->getValue() : -1000);
    });
    centre.addObserver(&observer, "ENotify_Finish_WatchVideo",
                       [&](mv::Ref* object) { deliveries.push_back(object ? -1000 : -999); });

    const jmethodID reportReward = hostMethod("reportReward", "(I)V");
    for (int amount : {25, 0, -3}) {
        m_env->CallStaticVoidMethod(m_host, reportReward, amount);
        expectNoException("finishgift (is it exported under the activity's name?)");
        ASSERT_FALSE(deliveries.empty());
        EXPECT_EQ(deliveries.back(), amount);  // delivered before the call returned
    }
    m_env->CallStaticVoidMethod(m_host, hostMethod("reportVideo", "()V"));
    expectNoException("finishWatchView (is it exported under the activity's name?)");
    EXPECT_EQ(deliveries, (std::vector<int>{25, 0, -3, -999}));

    // From a Java thread of the host's own: handed to the next frame.
    deliveries.clear();
    m_env->CallStaticVoidMethod(m_host, hostMethod("reportFromThread", "(I)V"), 9);
    expectNoException("reportFromThread");
    EXPECT_TRUE(deliveries.empty());
    mv::Director::getInstance().step(1.0f / 60);
    EXPECT_EQ(deliveries, (std::vector<int>{9, -999}));
    centre.removeAllObservers(&observer);
}

}  // namespace

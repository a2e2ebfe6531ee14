// The entry points the Java side calls: the virtual machine's load hook, the host activity's
// initialisation and its two reports (the exported names follow the JNI rule for the class
// named in HostActivityClass.h). On the Java side they are declared in the host activity as
//     static native void nativeInit();
//     static native void finishgift(int amount);
//     static native void finishWatchView();

#include <jni.h>

#include <memory>

#include "SDK/QelHostCallback.h"
#include "engine/base/Log.h"
#include "engine/platform/HostBridge.h"
#include "host/jni/AppInit.h"
#include "host/jni/HostActivityClass.h"
#include "host/jni/JniEnvironment.h"
#include "host/jni/JniHost.h"

#ifdef __ANDROID__
#include <android/log.h>
#endif

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
#ifdef __ANDROID__
    // A phone has no standard error to read: the engine's lines go to the device log.
    mv::setLogSink([](mv::LogLevel level, std::string_view line) {
        static constexpr int kPriorities[] = {ANDROID_LOG_DEBUG, ANDROID_LOG_INFO, ANDROID_LOG_WARN,
                                              ANDROID_LOG_ERROR};
        __android_log_print(kPriorities[static_cast<int>(level)], "marloven", "%.*s",
                            static_cast<int>(line.size()), line.data());
    });
#endif
    mv::JniEnvironment::setVirtualMachine(vm);
    auto host = std::make_unique<mv::JniHost>(MARLOVEN_HOST_ACTIVITY_CLASS);
    // The loading thread's loader knows the activity when the activity loads the library itself.
    if (JNIEnv* env = mv::JniEnvironment::current()) {
        if (jclass activity = env->FindClass(MARLOVEN_HOST_ACTIVITY_CLASS)) {
            host->rememberClassLoaderOf(env, activity);
            env->DeleteLocalRef(activity);
        } else {
            env->ExceptionClear();
        }
    }
    mv::HostBridge::getInstance().setHost(std::move(host));
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL MARLOVEN_HOST_NATIVE(nativeInit)(JNIEnv* env, jclass activity) {
    if (auto* host = dynamic_cast<mv::JniHost*>(mv::HostBridge::getInstance().getHost()))
        host->rememberClassLoaderOf(env, activity);
    marloven_app_init(env);
}

JNIEXPORT void JNICALL MARLOVEN_HOST_NATIVE(finishgift)(JNIEnv* /*env*/, jclass /*activity*/, jint amount) {
    QelHostCallback::finishgift(amount);
}

JNIEXPORT void JNICALL MARLOVEN_HOST_NATIVE(finishWatchView)(JNIEnv* /*env*/, jclass /*activity*/) {
    QelHostCallback::finishWatchView();
}

}  // extern "C"

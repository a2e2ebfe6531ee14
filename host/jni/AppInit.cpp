#include "host/jni/AppInit.h"

#include "AppDelegate.h"
#include "engine/base/Log.h"
#include "engine/platform/MainThread.h"

#ifdef __ANDROID__
#include <android/log.h>
#endif

extern "C" JNIEXPORT void marloven_app_init(JNIEnv* /*env*/) {
    mv::MainThread::claim();
#ifdef __ANDROID__
    __android_log_print(ANDROID_LOG_DEBUG, "main", "marloven_app_init");
#else
    mv::logDebug("main: marloven_app_init");
#endif
    // The application object lives until the process ends: it is never deleted.
    static AppDelegate* const application = new AppDelegate();
    (void)application;
}

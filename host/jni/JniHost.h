#pragma once

#include <jni.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/platform/Host.h"

namespace mv {

// The host activity reached through JNI: every lookup finds the class (through the activity's
// class loader when the calling thread's own loader does not know it) and its static method by
// name and signature; a class or method that is not there, and any Java exception, leaves nothing
// pending and reads as "not found" or as false / null.
class JniHost : public Host {
public:
    explicit JniHost(std::string activityClassName);
    ~JniHost() override;

    std::string getActivityClassName() const override { return m_activityClassName; }

    std::unique_ptr<HostMethod> findStaticMethod(std::string_view className, std::string_view methodName,
                                                 const JniSignature& signature) override;

    // Remembers the class loader of `hostClass`, for threads whose own loader cannot see the game's
    // classes (threads attached from native code see only the system classes on a phone).
    void rememberClassLoaderOf(JNIEnv* env, jclass hostClass);

private:
    jclass findClass(JNIEnv* env, const std::string& className);

    std::string m_activityClassName;
    std::mutex m_mutex;
    jobject m_classLoader = nullptr;  // a global reference, or null
    jmethodID m_loadClass = nullptr;
};

}  // namespace mv

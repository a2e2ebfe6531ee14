#pragma once

#include <jni.h>

namespace mv {

// The Java virtual machine the library runs in, and the JNI environment of the calling thread.
class JniEnvironment {
public:
    // Set once, when the virtual machine loads the library.
    static void setVirtualMachine(JavaVM* vm);
    static JavaVM* getVirtualMachine();

    // The calling thread's environment, attaching the thread when it is not attached yet (it is
    // detached again when it ends). Null without a virtual machine or when attaching fails.
    static JNIEnv* current();

    // Clears a pending Java exception, logging it with `context`; true when there was one.
    static bool clearException(JNIEnv* env, const char* context);
};

// Local references made inside its lifetime are freed when it ends, so that calls from a thread
// that stays attached leak nothing.
class JniLocalFrame {
public:
    explicit JniLocalFrame(JNIEnv* env, jint capacity = 16);
    ~JniLocalFrame();
    JniLocalFrame(const JniLocalFrame&) = delete;
    JniLocalFrame& operator=(const JniLocalFrame&) = delete;

    bool isValid() const { return m_pushed; }

private:
    JNIEnv* m_env;
    bool m_pushed;
};

}  // namespace mv

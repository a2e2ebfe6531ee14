/*
 * Gives a thread its JNI environment and turns Java exceptions into log lines. JNI_OnLoad stores
 * the virtual machine; until then current() returns null, and callers in JniHost.cpp check for
 * that. Code that calls Java asks for current(), opens a JniLocalFrame on it, and runs
 * clearException() after the calls so that nothing stays pending.
 */
#include "host/jni/JniEnvironment.h"

#include <atomic>
#include <string>

#include "engine/base/Log.h"

namespace mv {

namespace {

// Atomic because the loading thread writes it while other threads may read it through current().
std::atomic<JavaVM*> s_vm{nullptr};

// Detaches a thread that this library attached, when the thread ends.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm)
            vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

}  // namespace

void JniEnvironment::setVirtualMachine(JavaVM* vm) {
    s_vm.store(vm);
}

JavaVM* JniEnvironment::getVirtualMachine() {
    return s_vm.load();
}

JNIEnv* JniEnvironment::current() {
    JavaVM* vm = s_vm.load();
    if (!vm)
        return nullptr;
    void* env = nullptr;
    const jint state = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (state == JNI_OK)
        return static_cast<JNIEnv*>(env);
    if (state != JNI_EDETACHED) {
        logError("jni: no environment for this thread (error %d)", static_cast<int>(state));
        return nullptr;
    }
    JNIEnv* attached = nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK) {
        logError("jni: could not attach this thread to the virtual machine");
        return nullptr;
    }
    // Reached only after this function attached the thread itself. A thread that already had an
    // environment returned earlier, so its end does not detach it here.
    t_attached.vm = vm;
    return attached;
}

bool JniEnvironment::clearException(JNIEnv* env, const char* context) {
    if (!env || !env->ExceptionCheck())
        return false;
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before the lookups below, since JNI forbids most calls while an exception is
    // pending.
    env->ExceptionClear();
    std::string description = "(unknown)";
    if (thrown) {
        jclass throwableClass = env->FindClass("java/lang/Throwable");
        jmethodID toString =
            throwableClass ? env->GetMethodID(throwableClass, "toString", "()Ljava/lang/String;") : nullptr;
        auto text = toString ? static_cast<jstring>(env->CallObjectMethod(thrown, toString)) : nullptr;
        // toString() can throw too; that second exception is dropped and the text stays
        // "(unknown)".
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
        } else if (text) {
            if (const char* chars = env->GetStringUTFChars(text, nullptr)) {
                description = chars;
                env->ReleaseStringUTFChars(text, chars);
            }
        }
        if (text)
            env->DeleteLocalRef(text);
        if (throwableClass)
            env->DeleteLocalRef(throwableClass);
        env->DeleteLocalRef(thrown);
    }
    logWarn("jni: %s threw %s", context, description.c_str());
    return true;
}

JniLocalFrame::JniLocalFrame(JNIEnv* env, jint capacity) : m_env(env), m_pushed(false) {
    if (m_env)
        m_pushed = m_env->PushLocalFrame(capacity) == JNI_OK;
    // A failed push leaves an OutOfMemoryError pending, which would spoil the next JNI call.
    if (m_env && !m_pushed)
        JniEnvironment::clearException(m_env, "PushLocalFrame");
}

JniLocalFrame::~JniLocalFrame() {
    if (m_pushed)
        m_env->PopLocalFrame(nullptr);
}

}  // namespace mv

/*
 * Finds static Java methods by name and signature and wraps each one in an object that any thread
 * can call. JniHost::findStaticMethod resolves the class, first with the thread's own loader and
 * then with the remembered one, and passes class and method id to a JniStaticMethod. Each call on
 * that object builds a Call, which fetches the thread's environment, opens a local frame and
 * converts the arguments. The remembered loader and its loadClass id are shared by threads and
 * guarded by m_mutex.
 */
#include "host/jni/JniHost.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "host/jni/JniEnvironment.h"
#include "host/jni/JniStrings.h"

namespace mv {

namespace {

// A static method found by a lookup. It keeps a global reference to its class so that the method
// id stays valid whichever thread calls it.
class JniStaticMethod : public HostMethod {
public:
    JniStaticMethod(JNIEnv* env, jclass cls, jmethodID method, std::string description)
        : m_class(static_cast<jclass>(env->NewGlobalRef(cls))),
          m_method(method),
          m_description(std::move(description)) {}

    // The object may be destroyed on another thread than the one that made it, so the environment
    // is fetched again here. Without one the reference is left alone.
    ~JniStaticMethod() override {
        if (JNIEnv* env = JniEnvironment::current(); env && m_class)
            env->DeleteGlobalRef(m_class);
    }

    void callVoid(std::span<const HostArgument> arguments) override {
        Call call(*this, arguments);
        if (call.ready())
            call.env->CallStaticVoidMethodA(m_class, m_method, call.values.data());
        // Runs even when the call was not ready; clearException accepts a null environment.
        JniEnvironment::clearException(call.env, m_description.c_str());
    }

    bool callBool(std::span<const HostArgument> arguments) override {
        Call call(*this, arguments);
        if (!call.ready())
            return false;
        const jboolean result = call.env->CallStaticBooleanMethodA(m_class, m_method, call.values.data());
        // The exception is checked before the result is used, because a result returned with an
        // exception pending means nothing.
        if (JniEnvironment::clearException(call.env, m_description.c_str()))
            return false;
        return result == JNI_TRUE;
    }

    std::optional<std::string> callString(std::span<const HostArgument> arguments) override {
        Call call(*this, arguments);
        if (!call.ready())
            return std::nullopt;
        auto result =
            static_cast<jstring>(call.env->CallStaticObjectMethodA(m_class, m_method, call.values.data()));
        if (JniEnvironment::clearException(call.env, m_description.c_str()))
            return std::nullopt;
        // The text is copied into a std::string while `call` still exists; the local reference in
        // `result` is freed with its frame on return.
        return JniStrings::toUtf8(call.env, result);
    }

private:
    // The environment, a local frame for the string arguments, and the arguments as JNI values.
    struct Call {
        // `env` must stay declared before `frame`: members are initialised in this order, and the
        // frame is opened on that environment.
        JNIEnv* env;
        JniLocalFrame frame;
        std::vector<jvalue> values;
        bool converted = true;

        // The frame has room for one reference per argument and 8 more, so four arguments ask for
        // 12. On an early return `values` stays empty and ready() is false.
        Call(const JniStaticMethod& method, std::span<const HostArgument> arguments)
            : env(JniEnvironment::current()), frame(env, static_cast<jint>(arguments.size()) + 8) {
            if (!env || !frame.isValid() || !method.m_class)
                return;
            // At least one element, so that data() points at real storage for a call without
            // arguments.
            values.resize(std::max<size_t>(arguments.size(), 1));
            for (size_t i = 0; i < arguments.size(); ++i) {
                if (const int* number = std::get_if<int>(&arguments[i])) {
                    values[i].i = *number;
                } else {
                    values[i].l = JniStrings::newString(env, std::get<std::string>(arguments[i]));
                    // One failed string is enough to make ready() false, so Java does not receive
                    // null in place of a text.
                    converted = converted && values[i].l != nullptr;
                }
            }
        }
        bool ready() const { return env && frame.isValid() && converted; }
    };

    jclass m_class;
    jmethodID m_method;
    std::string m_description;
};

// FindClass wants "java/lang/String", while ClassLoader.loadClass wants "java.lang.String".
std::string dottedName(std::string_view className) {
    std::string dotted(className);
    std::replace(dotted.begin(), dotted.end(), '/', '.');
    return dotted;
}

}  // namespace

JniHost::JniHost(std::string activityClassName) : m_activityClassName(std::move(activityClassName)) {}

JniHost::~JniHost() {
    if (JNIEnv* env = JniEnvironment::current(); env && m_classLoader)
        env->DeleteGlobalRef(m_classLoader);
}

void JniHost::rememberClassLoaderOf(JNIEnv* env, jclass hostClass) {
    if (!env || !hostClass)
        return;
    JniLocalFrame frame(env);
    if (!frame.isValid())
        return;
    jclass classClass = env->FindClass("java/lang/Class");
    jmethodID getClassLoader =
        classClass ? env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;") : nullptr;
    // clearException comes first in the condition so that it also runs when the id is null, which
    // is when a lookup error is pending.
    if (JniEnvironment::clearException(env, "Class.getClassLoader lookup") || !getClassLoader)
        return;
    jobject loader = env->CallObjectMethod(hostClass, getClassLoader);
    if (JniEnvironment::clearException(env, "Class.getClassLoader") || !loader)
        return;
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    jmethodID loadClass =
        loaderClass ? env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;")
                    : nullptr;
    if (JniEnvironment::clearException(env, "ClassLoader.loadClass lookup") || !loadClass)
        return;
    // Locked only once both values are known, so the loader and its method id change together and
    // a failed lookup keeps the earlier pair.
    std::lock_guard lock(m_mutex);
    // JNI_OnLoad and nativeInit can both get here, so the earlier global reference is released
    // before it is replaced.
    if (m_classLoader)
        env->DeleteGlobalRef(m_classLoader);
    m_classLoader = env->NewGlobalRef(loader);
    m_loadClass = loadClass;
}

// Returns a local reference that lives as long as the caller's frame. Null means that neither
// loader gave the class, and no exception is left pending.
jclass JniHost::findClass(JNIEnv* env, const std::string& className) {
    jclass found = env->FindClass(className.c_str());
    if (found)
        return found;
    env->ExceptionClear();  // NoClassDefFoundError: try the host's own loader
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
    {
        std::lock_guard lock(m_mutex);
        loader = m_classLoader;
        loadClass = m_loadClass;
    }
    if (!loader)
        return nullptr;
    jstring name = JniStrings::newString(env, dottedName(className));
    if (!name)
        return nullptr;
    found = static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();  // ClassNotFoundException
        return nullptr;
    }
    return found;
}

std::unique_ptr<HostMethod> JniHost::findStaticMethod(std::string_view className, std::string_view methodName,
                                                      const JniSignature& signature) {
    JNIEnv* env = JniEnvironment::current();
    if (!env)
        return nullptr;
    JniLocalFrame frame(env);
    if (!frame.isValid())
        return nullptr;
    const std::string classText(className);
    const std::string methodText(methodName);
    jclass cls = findClass(env, classText);
    if (!cls) {
        logDebug("jni: no class %s", classText.c_str());
        return nullptr;
    }
    jmethodID method = env->GetStaticMethodID(cls, methodText.c_str(), signature.getText().c_str());
    if (!method) {
        env->ExceptionClear();  // NoSuchMethodError: the host lacks this method
        return nullptr;
    }
    // JniStaticMethod takes its global reference here, before `frame` ends and frees the local
    // `cls`.
    return std::make_unique<JniStaticMethod>(env, cls, method, classText + "." + methodText);
}

}  // namespace mv

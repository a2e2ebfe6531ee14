#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

namespace mv {

// Texts cross into Java as real UTF-16 strings made from the game's UTF-8 (not through the
// "modified UTF-8" of NewStringUTF, which the virtual machine may reject or misread for characters
// outside the basic plane); bytes that are not valid UTF-8 become U+FFFD. They come back as the
// bytes of String.getBytes("utf-8").
class JniStrings {
public:
    static std::u16string utf8ToUtf16(std::string_view utf8);

    // A new local reference, or null (with a log line) when the virtual machine cannot make it.
    static jstring newString(JNIEnv* env, std::string_view utf8);

    // Null for a null string or when its bytes cannot be read.
    static std::optional<std::string> toUtf8(JNIEnv* env, jstring text);
};

}  // namespace mv

/*
 * Converts texts between the game's UTF-8 and Java strings. On the way in, utf8ToUtf16 decodes and
 * checks each sequence and newString hands the UTF-16 units to the virtual machine; on the way
 * out, toUtf8 lets Java encode the string and copies the bytes.
 */
#include "host/jni/JniStrings.h"

#include "engine/base/Log.h"
#include "host/jni/JniEnvironment.h"

namespace mv {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte starts (0 for a byte that cannot start one).
int sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    // C0 and C1 are left out because they could only start overlong forms; F5 and above would pass
    // U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

}  // namespace

std::u16string JniStrings::utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: no sequence yields more units than it has bytes, and four bytes give
    // two units.
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = sequenceLength(lead);
        if (length == 1) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // A length of 0 also takes the last mask, but `valid` is then false and the code is not
        // used.
        char32_t code = length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        int taken = 1;
        bool valid = length > 0;
        while (valid && taken < length) {
            if (i + taken >= utf8.size()) {
                valid = false;
                break;
            }
            const auto next = static_cast<unsigned char>(utf8[i + taken]);
            // The byte that breaks a sequence is not counted in `taken`, so decoding resumes at
            // it: C3 41 gives U+FFFD and then "A".
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            code = (code << 6) | (next & 0x3F);
            ++taken;
        }
        // Overlong forms, surrogates and values beyond U+10FFFF are not characters.
        if (valid && ((length == 3 && code < 0x800) || (code >= 0xD800 && code <= 0xDFFF) ||
                      (length == 4 && (code < 0x10000 || code > 0x10FFFF))))
            valid = false;
        if (!valid) {
            out.push_back(kReplacement);
            i += static_cast<size_t>(taken);
            continue;
        }
        if (code >= 0x10000) {
            // Surrogate pair: U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give D83D and
            // lower bits 0x200 give DE00.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
        i += static_cast<size_t>(length);
    }
    return out;
}

jstring JniStrings::newString(JNIEnv* env, std::string_view utf8) {
    const std::u16string text = utf8ToUtf16(utf8);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    // The length is passed explicitly, so a zero character inside the text does not end it.
    jstring result =
        env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
    if (!result)
        JniEnvironment::clearException(env, "NewString");
    return result;
}

std::optional<std::string> JniStrings::toUtf8(JNIEnv* env, jstring text) {
    if (!text)
        return std::nullopt;
    JniLocalFrame frame(env);
    if (!frame.isValid())
        return std::nullopt;
    jclass stringClass = env->GetObjectClass(text);
    jmethodID getBytes = env->GetMethodID(stringClass, "getBytes", "(Ljava/lang/String;)[B");
    if (!getBytes) {
        JniEnvironment::clearException(env, "String.getBytes lookup");
        return std::nullopt;
    }
    // Plain ASCII, for which modified UTF-8 and UTF-8 are the same.
    jstring charset = env->NewStringUTF("utf-8");
    auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset));
    if (JniEnvironment::clearException(env, "String.getBytes") || !bytes)
        return std::nullopt;
    const jsize length = env->GetArrayLength(bytes);
    std::string out(static_cast<size_t>(length), '\0');
    // An empty string skips the copy and returns "", which stays distinct from the nullopt of a
    // failure.
    if (length > 0)
        env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(out.data()));
    return out;
}

}  // namespace mv

/*
 * Describes, as data, what each QelSDK operation must do: the host methods it calls, the answer it
 * gives and the debug lines it writes. One table lists the host methods with their signatures, and
 * a test host can be filled from it; the other pairs each operation with a callable and its
 * expectations. The helpers at the end derive the expected answer and log for a host with every
 * method, and for runs that reach none. A new operation therefore needs a row in the second table,
 * and a row in the first if it calls a new host method.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "SDK/QelSDK.h"

namespace qelsdk_testing {

// One static method of the host activity, as the game's host calls require it.
struct HostMethodSignature {
    // Compared letter for letter with the method name the game asks for, so the odd spellings in
    // the table have to stay.
    const char* name;
    // Parameter types stand in the brackets and the return type follows: (IIII)V takes four ints
    // and returns nothing, ()Z returns a boolean, and Ljava/lang/String; is a String.
    const char* signature;
};

// Every host method the game calls, with its JNI signature.
inline const std::vector<HostMethodSignature>& hostMethodTable() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference and to its entries.
    static const std::vector<HostMethodSignature> table{
        {"showBannerAD", "()V"},
        {"hideBannerAD", "()V"},
        {"showFullAD", "()V"},
        {"showPopAD", "()V"},
        {"showSuccessAdBegin", "()V"},
        {"showSuccessAdEnd", "()V"},
        {"isNativeLoaded", "()Z"},
        {"showNativeAd", "()V"},
        {"showNativeAdForLoading", "()V"},
        {"showNativeAdWithRect", "(IIIII)V"},
        {"hideNativeAd", "()V"},
        {"isNativeWithPop", "()Z"},
        {"canShowOptAD", "()Z"},
        {"showOptAD", "(IIII)V"},
        {"hideOptAD", "()V"},
        {"ExitAD", "()V"},
        {"isDevAdSwitch", "()Z"},
        {"devAdClick", "()V"},
        {"canPlayVideo", "()Z"},
        {"playRewardVideo", "()V"},
        {"canPlayVideoGift", "()Z"},
        {"playVideoGift", "()V"},
        {"showOffer", "()V"},
        {"getGift", "()Z"},
        {"giftType", "()Z"},
        {"More", "()V"},
        {"share", "()V"},
        {"sendEmail", "(Ljava/lang/String;)V"},
        {"comment", "()V"},
        {"showParentsMail", "()V"},
        {"getCaptureImgPath", "()Ljava/lang/String;"},
        {"flushCameraEnviroment", "(Ljava/lang/String;)V"},
        {"censusEventTimes", "(Ljava/lang/String;)V"},
        {"isNetworkAvailable", "()Z"},
        {"checkPlayServices", "()Z"},
        {"canGoolge", "()Z"},
        {"hasFacebook", "()Z"},
        {"getFacebookType", "()Z"},
        {"showFacebook", "()V"},
        {"gamePause", "()V"},
        {"gameAgain", "()V"},
    };
    return table;
}

// The picture path a host answers in these tests.
inline constexpr const char* kHostPicturePath = "/pictures/marloven/cake.jpg";

// Selects the expected answer. None and Text both come back empty when no host method is reached,
// whereas Bool comes back as false.
enum class ResultKind { None, Bool, Text };

// One operation of QelSDK and what it must do against a host that has every method, answers true
// to every bool question and kHostPicturePath to the path question.
struct QelSDKOperation {
    // The operation's own name, used to label failures. It can differ from the host method's:
    // showPopADBegin calls showSuccessAdBegin, and playVideo calls playRewardVideo.
    const char* name;
    // Takes the object as an argument, so the static table holds no QelSDK instance, and
    // operations with different parameters and results fit one type.
    std::function<std::string(QelSDK&)> call;  // the result as text: "", "true"/"false" or the text
    ResultKind result;
    // True if the stored advert switch must be on for the operation to do anything. With the
    // switch off, a gated operation neither looks up the host nor logs, and answers as if there
    // were no host. The two hide operations for banner and native adverts are not gated, so
    // adverts can still be taken down.
    bool gated;
    // Arguments are joined by commas without spaces, and texts carry no quotes. An operation that
    // also reports an event lists that call first, as showOffer does with
    // censusEventTimes(OFFER_UM).
    std::vector<std::string> hostCalls;  // "method(arguments)", in order
    // Compared exactly, dashes and capitals included. An empty list means that the operation must
    // log nothing at all, not that its log is ignored.
    std::vector<std::string> logLines;   // the debug lines, with "true" for a method found
};

// Gives bool answers the same words that the expected answers below use, so every kind of result
// can be compared as a string.
inline std::string boolText(bool value) {
    return value ? "true" : "false";
}

inline const std::vector<QelSDKOperation>& operationTable() {
    using K = ResultKind;
    // Wraps an operation without arguments or result. The inner lambda copies the member pointer,
    // because it lives on in the static table after this function has returned, and it gives back
    // an empty text to fit the common call type.
    auto none = [](void (QelSDK::*op)()) {
        return [op](QelSDK& sdk) {
            (sdk.*op)();
            return std::string();
        };
    };
    // Does the same for a yes-or-no question, turning the answer into text.
    auto ask = [](bool (QelSDK::*op)()) { return [op](QelSDK& sdk) { return boolText((sdk.*op)()); }; };
    static const std::vector<QelSDKOperation> table{
        {"showBannerAD", none(&QelSDK::showBannerAD), K::None, true, {"showBannerAD()"}, {}},
        {"hideBannerAD", none(&QelSDK::hideBannerAD), K::None, false, {"hideBannerAD()"}, {}},
        {"showFullAD", none(&QelSDK::showFullAD), K::None, true, {"showFullAD()"}, {}},
        {"showPopAD", none(&QelSDK::showPopAD), K::None, true, {"showPopAD()"}, {}},
        {"showPopADBegin",
         none(&QelSDK::showPopADBegin),
         K::None,
         true,
         {"showSuccessAdBegin()"},
         {"---ShowPopADBegin isHaved = true"}},
        {"showPopADEnd",
         none(&QelSDK::showPopADEnd),
         K::None,
         true,
         {"showSuccessAdEnd()"},
         {"---ShowPopADEnd isHaved = true"}},
        {"haveNativeAd",
         ask(&QelSDK::haveNativeAd),
         K::Bool,
         true,
         {"isNativeLoaded()"},
         {"----HaveNativeAd isHaved = true"}},
        {"showNativeAd",
         none(&QelSDK::showNativeAd),
         K::None,
         true,
         {"showNativeAd()"},
         {"---ShowNativeAd isHaved = true"}},
        {"showNativeAdForLoading",
         none(&QelSDK::showNativeAdForLoading),
         K::None,
         true,
         {"showNativeAdForLoading()"},
         {"---ShowNativeAd isHaved = true"}},
        {"showNativeAdWithRect",
         [](QelSDK& sdk) {
             // Negative numbers have to reach the host unchanged, not clamped or replaced: the
             // expected text keeps both -1 values.
             sdk.showNativeAdWithRect(-1, 540, -1, 540, 0);
             return std::string();
         },
         K::None,
         true,
         {"showNativeAdWithRect(-1,540,-1,540,0)"},
         {"---showNativeAdWithRect isHaved = true"}},
        {"hideNativeAd",
         none(&QelSDK::hideNativeAd),
         K::None,
         false,
         {"hideNativeAd()"},
         {"---HideNativeAd isHaved = true"}},
        {"isNativeWithNgs",
         ask(&QelSDK::isNativeWithNgs),
         K::Bool,
         false,
         {"isNativeWithPop()"},
         {"----IsNativeWithPop isHaved = true"}},
        {"canShowOptAD",
         ask(&QelSDK::canShowOptAD),
         K::Bool,
         false,
         {"canShowOptAD()"},
         {"---CanShowOptAD isHaved = true"}},
        {"showOptAD",
         [](QelSDK& sdk) {
             // Four different values, so two swapped arguments would show up in the expected text.
             sdk.showOptAD(10, 20, 300, 250);
             return std::string();
         },
         K::None,
         false,
         {"showOptAD(10,20,300,250)"},
         {"ShowOptAD isHaved = true"}},
        {"hideOptAD",
         none(&QelSDK::hideOptAD),
         K::None,
         false,
         {"hideOptAD()"},
         {"hideOptAD isHaved = true"}},
        {"exitAD", none(&QelSDK::exitAD), K::None, false, {"ExitAD()"}, {"ZQDataLevel::ExitAD()"}},
        {"haveDevAd",
         ask(&QelSDK::haveDevAd),
         K::Bool,
         false,
         {"isDevAdSwitch()"},
         {"---HaveDevAd isHaved = true"}},
        {"clickDevAd",
         none(&QelSDK::clickDevAd),
         K::None,
         false,
         {"devAdClick()"},
         {"---ClickDevAd isHaved = true"}},
        {"canPlayVideo",
         ask(&QelSDK::canPlayVideo),
         K::Bool,
         false,
         {"canPlayVideo()"},
         {"canPlayVideo isHaved = true"}},
        {"playVideo",
         none(&QelSDK::playVideo),
         K::None,
         false,
         {"playRewardVideo()"},
         {"playRewardVideo isHaved = true"}},
        {"canPlayVideoGift",
         ask(&QelSDK::canPlayVideoGift),
         K::Bool,
         false,
         {"canPlayVideoGift()"},
         {"canPlayVideoGift isHaved = true"}},
        {"playVideoGift",
         none(&QelSDK::playVideoGift),
         K::None,
         false,
         {"playVideoGift()"},
         {"playVideoGift isHaved = true"}},
        {"showOffer",
         none(&QelSDK::showOffer),
         K::None,
         false,
         {"censusEventTimes(OFFER_UM)", "showOffer()"},
         {"---ShowUmEvent isHaved = true", "---showOffer isHaved = true"}},
        {"getGift", ask(&QelSDK::getGift), K::Bool, false, {"getGift()"}, {"getGift isHaved = true"}},
        {"getOfferType",
         ask(&QelSDK::getOfferType),
         K::Bool,
         false,
         {"giftType()"},
         {"giftType isHaved = true"}},
        {"more",
         none(&QelSDK::more),
         K::None,
         false,
         {"censusEventTimes(MORE_UM)", "More()"},
         {"---ShowUmEvent isHaved = true"}},
        {"share",
         [](QelSDK& sdk) {
             // The message stops at the SDK: the expected host call is share() with no argument,
             // matching its ()V signature.
             sdk.share("look at my cake");
             return std::string();
         },
         K::None,
         false,
         {"share()"},
         {}},
        {"shareToEmail",
         [](QelSDK& sdk) {
             // Here the text does travel on, as the single String argument of sendEmail.
             sdk.shareToEmail("/pictures/marloven/cake.jpg");
             return std::string();
         },
         K::None,
         false,
         {"sendEmail(/pictures/marloven/cake.jpg)"},
         {}},
        {"comment", none(&QelSDK::comment), K::None, false, {"comment()"}, {}},
        {"showParentsMail",
         none(&QelSDK::showParentsMail),
         K::None,
         false,
         {"showParentsMail()"},
         {"showParentsMail isHaved = true"}},
        {"getCaptureImgPath",
         [](QelSDK& sdk) { return sdk.getCaptureImgPath(); },
         K::Text,
         false,
         {"getCaptureImgPath()"},
         {}},
        {"flushCapturePicture",
         [](QelSDK& sdk) {
             // One host call with two log lines. The second has words after the flag, which is why
             // the log helper below replaces part of a line instead of cutting its end.
             sdk.flushCapturePicture("/pictures/marloven/cake.jpg");
             return std::string();
         },
         K::None,
         false,
         {"flushCameraEnviroment(/pictures/marloven/cake.jpg)"},
         {"FlushCapturePicture isHaved = true", "FlushCapturePicture isHaved = true, end"}},
        {"showUmEvent",
         [](QelSDK& sdk) {
             // Any event name goes through as given. The operations more, showOffer and
             // showFacebook make the same host call with names of their own, and therefore expect
             // this log line too.
             sdk.showUmEvent("UMEVENT_GIFT");
             return std::string();
         },
         K::None,
         false,
         {"censusEventTimes(UMEVENT_GIFT)"},
         {"---ShowUmEvent isHaved = true"}},
        {"isNetworkAvailable",
         ask(&QelSDK::isNetworkAvailable),
         K::Bool,
         false,
         {"isNetworkAvailable()"},
         {"isNetworkAvailable isHaved = true"}},
        {"isFindGooglePlay", ask(&QelSDK::isFindGooglePlay), K::Bool, false, {"checkPlayServices()"}, {}},
        {"isSubmitCheckEnviorment",
         ask(&QelSDK::isSubmitCheckEnviorment),
         K::Bool,
         false,
         {"canGoolge()"},
         {}},
        {"hasFacebook",
         ask(&QelSDK::hasFacebook),
         K::Bool,
         false,
         {"hasFacebook()"},
         {"----hasFacebook isHaved = true"}},
        {"getFacebookType",
         ask(&QelSDK::getFacebookType),
         K::Bool,
         false,
         {"getFacebookType()"},
         {"getFacebookType isHaved = true"}},
        {"showFacebook",
         none(&QelSDK::showFacebook),
         K::None,
         false,
         {"censusEventTimes(UMEVENT_FACEBOOK)", "showFacebook()"},
         {"---ShowUmEvent isHaved = true"}},
        {"gamePause", none(&QelSDK::gamePause), K::None, false, {"gamePause()"}, {}},
        {"gameAgain", none(&QelSDK::gameAgain), K::None, false, {"gameAgain()"}, {}},
    };
    return table;
}

// What an operation answers when the host has every method: true, the path, or nothing.
inline std::string answerWithHost(const QelSDKOperation& operation) {
    // None leaves the switch and shares the empty return below.
    switch (operation.result) {
        case ResultKind::Bool:
            return "true";
        case ResultKind::Text:
            return kHostPicturePath;
        case ResultKind::None:
            break;
    }
    return "";
}

// What it answers when it reaches no host method.
inline std::string answerWithoutHost(const QelSDKOperation& operation) {
    // A text question falls back to the empty string, the same as an operation without a result,
    // so only Bool needs its own case.
    return operation.result == ResultKind::Bool ? "false" : "";
}

// The log lines of a run in which no method was found (ungated operations, or the gate open).
inline std::vector<std::string> logLinesWithoutMethods(const QelSDKOperation& operation) {
    std::vector<std::string> lines;
    // Each line is copied, since the table is const and shared by the tests.
    for (std::string line : operation.logLines) {
        // Replaces the six characters of the flag and keeps the rest: "isHaved = true, end"
        // becomes "isHaved = false, end". A line without the flag, such as the one exitAD logs, is
        // expected unchanged even when its method is not found.
        if (auto at = line.find("= true"); at != std::string::npos)
            line.replace(at, 6, "= false");
        lines.push_back(line);
    }
    return lines;
}

}  // namespace qelsdk_testing

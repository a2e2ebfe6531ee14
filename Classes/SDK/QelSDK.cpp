/*
 * Turns each request of the game into a lookup of one static host method and a call to it.
 * Operations without an answer go through callHost and yes/no questions through askHost; the two
 * picture operations do their own lookup. The advert switch is tested before the lookup, so a
 * closed gate leaves neither a host call nor a log line. Three operations also send an analytics
 * event through showUmEvent before their own call.
 */
#include "SDK/QelSDK.h"

#include <initializer_list>

#include "Common/Permission.h"
#include "Common/QelUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/HostBridge.h"

namespace {

// JNI signatures for methods without parameters: V returns nothing, Z a boolean. The signature has
// to agree with the way the method is called, V with callVoid and Z with callBool.
constexpr const char* kNoResult = "()V";
constexpr const char* kBoolResult = "()Z";

// The advert switch: true lets advert show operations through.
bool isAdvertGateOpen() {
    // Asked anew for each request; nothing is cached here.
    return Permission::getInstance()->isEnableShowAd();
}

// The result tests false when the host has no such method, and callers check that before they call
// through it.
mv::HostStaticMethod findHostMethod(const char* name, const char* signature) {
    return mv::HostBridge::getInstance().findActivityMethod(name, signature);
}

const char* foundText(const mv::HostStaticMethod& method) {
    return method ? "true" : "false";
}

// Looks the method up, writes "<label> isHaved = true|false" when there is a label, and calls the
// method when it was found.
void callHost(const char* name, const char* signature, const char* label,
              std::initializer_list<mv::HostArgument> arguments = {}) {
    mv::HostStaticMethod method = findHostMethod(name, signature);
    if (label)
        mv::logDebug("%s isHaved = %s", label, foundText(method));
    if (method)
        method.callVoid(arguments);
}

// The lookup result guards callBool, so a missing method and a host that says no both come back as
// false; only the log line, when there is a label, tells them apart.
bool askHost(const char* name, const char* label) {
    mv::HostStaticMethod method = findHostMethod(name, kBoolResult);
    if (label)
        mv::logDebug("%s isHaved = %s", label, foundText(method));
    return method && method.callBool();
}

}  // namespace

void QelSDK::showBannerAD() {
    if (isAdvertGateOpen())
        callHost("showBannerAD", kNoResult, nullptr);
}

void QelSDK::hideBannerAD() {
    // Hiding skips the gate, so an advert that went up before the switch was closed can still be
    // taken down.
    callHost("hideBannerAD", kNoResult, nullptr);
}

void QelSDK::showFullAD() {
    if (isAdvertGateOpen())
        callHost("showFullAD", kNoResult, nullptr);
}

void QelSDK::showPopAD() {
    if (isAdvertGateOpen())
        callHost("showPopAD", kNoResult, nullptr);
}

// The host knows this operation as showSuccessAdBegin, while the log line carries the game's name
// for it; showPopADEnd is paired in the same way.
void QelSDK::showPopADBegin() {
    if (isAdvertGateOpen())
        callHost("showSuccessAdBegin", kNoResult, "---ShowPopADBegin");
}

void QelSDK::showPopADEnd() {
    if (isAdvertGateOpen())
        callHost("showSuccessAdEnd", kNoResult, "---ShowPopADEnd");
}

bool QelSDK::haveNativeAd() {
    // With the gate closed the && stops here: the host is not asked and the answer is false.
    return isAdvertGateOpen() && askHost("isNativeLoaded", "----HaveNativeAd");
}

void QelSDK::showNativeAd() {
    if (isAdvertGateOpen())
        callHost("showNativeAd", kNoResult, "---ShowNativeAd");
}

void QelSDK::showNativeAdForLoading() {
    if (isAdvertGateOpen())
        callHost("showNativeAdForLoading", kNoResult, "---ShowNativeAd");
}

void QelSDK::showNativeAdWithRect(int x, int y, int w, int h, int k) {
    if (isAdvertGateOpen())
        callHost("showNativeAdWithRect", "(IIIII)V", "---showNativeAdWithRect", {x, y, w, h, k});
}

void QelSDK::hideNativeAd() {
    callHost("hideNativeAd", kNoResult, "---HideNativeAd");
}

bool QelSDK::isNativeWithNgs() {
    // Asked under the host's name isNativeWithPop, whatever the advert switch says.
    return askHost("isNativeWithPop", "----IsNativeWithPop");
}

bool QelSDK::canShowOptAD() {
    return askHost("canShowOptAD", "---CanShowOptAD");
}

void QelSDK::showOptAD(int x, int y, int w, int h) {
    callHost("showOptAD", "(IIII)V", "ShowOptAD", {x, y, w, h});
}

void QelSDK::hideOptAD() {
    callHost("hideOptAD", kNoResult, "hideOptAD");
}

void QelSDK::exitAD() {
    mv::logDebug("ZQDataLevel::ExitAD()");
    // Method names are matched with their case, so the capital E matters here, as the capital M
    // does in more().
    callHost("ExitAD", kNoResult, nullptr);
}

bool QelSDK::haveDevAd() {
    return askHost("isDevAdSwitch", "---HaveDevAd");
}

void QelSDK::clickDevAd() {
    callHost("devAdClick", kNoResult, "---ClickDevAd");
}

bool QelSDK::canPlayVideo() {
    return askHost("canPlayVideo", "canPlayVideo");
}

void QelSDK::playVideo() {
    callHost("playRewardVideo", kNoResult, "playRewardVideo");
}

bool QelSDK::canPlayVideoGift() {
    return askHost("canPlayVideoGift", "canPlayVideoGift");
}

void QelSDK::playVideoGift() {
    callHost("playVideoGift", kNoResult, "playVideoGift");
}

void QelSDK::showOffer() {
    // The event goes out first and by a separate host call, so it is sent even when the host has
    // no showOffer method.
    showUmEvent("OFFER_UM");
    callHost("showOffer", kNoResult, "---showOffer");
}

bool QelSDK::getGift() {
    return askHost("getGift", "getGift");
}

bool QelSDK::getOfferType() {
    return askHost("giftType", "giftType");
}

void QelSDK::more() {
    showUmEvent("MORE_UM");
    callHost("More", kNoResult, nullptr);
}

void QelSDK::share(const std::string& /*text*/) {
    callHost("share", kNoResult, nullptr);
}

void QelSDK::shareToEmail(const std::string& path) {
    // The signature stands for one Java string and no result; the path fills that single
    // parameter.
    callHost("sendEmail", "(Ljava/lang/String;)V", nullptr, {path});
}

void QelSDK::comment() {
    callHost("comment", kNoResult, nullptr);
}

void QelSDK::showParentsMail() {
    callHost("showParentsMail", kNoResult, "showParentsMail");
}

std::string QelSDK::getCaptureImgPath() {
    // Looked up directly because callHost returns nothing and askHost only a boolean.
    mv::HostStaticMethod method = findHostMethod("getCaptureImgPath", "()Ljava/lang/String;");
    return method ? method.callString() : std::string();
}

void QelSDK::flushCapturePicture(const std::string& path) {
    // The host's name for the method differs from the game's and is matched letter for letter, so
    // changing its spelling on this side alone can make the lookup fail.
    mv::HostStaticMethod method = findHostMethod("flushCameraEnviroment", "(Ljava/lang/String;)V");
    mv::logDebug("FlushCapturePicture isHaved = %s", foundText(method));
    if (method)
        method.callVoid({path});
    // The second log line marks that the host call has returned; a log that ends with the first
    // one points at the call itself.
    mv::logDebug("FlushCapturePicture isHaved = %s, end", foundText(method));
}

void QelSDK::showUmEvent(const std::string& name) {
    callHost("censusEventTimes", "(Ljava/lang/String;)V", "---ShowUmEvent", {name});
}

bool QelSDK::isNetworkAvailable() {
    return askHost("isNetworkAvailable", "isNetworkAvailable");
}

bool QelSDK::isFindGooglePlay() {
    // No label, so the lookup leaves no line in the log, whether or not the method was found.
    return askHost("checkPlayServices", nullptr);
}

bool QelSDK::isSubmitCheckEnviorment() {
    return askHost("canGoolge", nullptr);
}

bool QelSDK::hasFacebook() {
    return askHost("hasFacebook", "----hasFacebook");
}

bool QelSDK::getFacebookType() {
    return askHost("getFacebookType", "getFacebookType");
}

void QelSDK::showFacebook() {
    showUmEvent("UMEVENT_FACEBOOK");
    callHost("showFacebook", kNoResult, nullptr);
}

void QelSDK::gamePause() {
    callHost("gamePause", kNoResult, nullptr);
}

void QelSDK::gameAgain() {
    callHost("gameAgain", kNoResult, nullptr);
}

std::string QelSDK::getCurrTime() {
    return qel::QelUtils::getcurrTime();
}

bool QelSDK::isPhone() {
    return true;
}

bool QelSDK::hasInterstitialGift() {
    return false;
}

void QelSDK::showInterstitialGift() {}

void QelSDK::shareToFacebook() {}

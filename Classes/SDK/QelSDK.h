#pragma once

#include <string>

#include "Common/Qel_tpls/QelSingleton.h"
#include "engine/base/Ref.h"

// The game's only way to call its host activity: adverts, rewarded videos, the offer wall,
// sharing, rating, mail, the picture folder, device checks and analytics. Each operation looks up
// one static method of the host activity by name and JNI signature at every call; when the host
// has no such method the operation does nothing and answers false or "". Advert show operations
// (and haveNativeAd) do nothing and answer false while adverts are switched off. No state is kept:
// whether an advert shows or a video is ready is the host's business. Main thread only; the host
// is called synchronously. Callers reach it with QelSDK::instance(). Videos and the offer wall report back
// through QelHostCallback.
//
// Advert rectangles are in device pixels (x, y, width, height); -1 leaves a value to the host.
class QelSDK : public qel::Singleton<QelSDK, mv::Ref> {
public:
    QelSDK() = default;
    ~QelSDK() override = default;

    void showBannerAD();
    void hideBannerAD();
    void showFullAD();
    void showPopAD();
    void showPopADBegin();
    void showPopADEnd();
    bool haveNativeAd();
    void showNativeAd();
    void showNativeAdForLoading();
    void showNativeAdWithRect(int x, int y, int w, int h, int k);
    void hideNativeAd();
    bool isNativeWithNgs();
    bool canShowOptAD();
    void showOptAD(int x, int y, int w, int h);
    void hideOptAD();
    void exitAD();
    bool haveDevAd();
    void clickDevAd();

    bool canPlayVideo();
    void playVideo();
    bool canPlayVideoGift();
    void playVideoGift();
    void showOffer();
    bool getGift();
    bool getOfferType();

    void more();
    // The text is not passed on: the host shares the game itself.
    void share(const std::string& text);
    void shareToEmail(const std::string& path);
    void comment();
    void showParentsMail();
    // Where a captured picture is to be saved; "" when the host has no folder for it (callers then
    // save nothing).
    std::string getCaptureImgPath();
    void flushCapturePicture(const std::string& path);
    void showUmEvent(const std::string& name);

    bool isNetworkAvailable();
    bool isFindGooglePlay();
    bool isSubmitCheckEnviorment();
    bool hasFacebook();
    bool getFacebookType();
    void showFacebook();
    void gamePause();
    void gameAgain();

    // Answered here, without the host.
    std::string getCurrTime();
    bool isPhone();
    bool hasInterstitialGift();
    void showInterstitialGift();
    void shareToFacebook();
};

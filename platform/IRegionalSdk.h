#pragma once

#include "platform/AdResult.h"
#include "platform/ScreenRect.h"

#include <functional>
#include <map>
#include <string>

namespace platform {

using AdParameters = std::map<std::string, std::string>;
using AdResultCallback = std::function<void(AdResult, const AdParameters&)>;
using AdStartCallback = std::function<void()>;
using StatisticsAttributes = std::map<std::string, std::string>;

// The regional publishing SDK: adverts by placement name, statistics, the
// publisher's identity and configuration, and its pages and dialogs. Calls
// return at once; callbacks arrive on a later frame, never inside the call.
class IRegionalSdk {
public:
    virtual ~IRegionalSdk() = default;

    // True when an advert of the placement can be shown now.
    virtual bool IsAdReady(const std::string& placement) = 0;
    // Either callback may be empty. The start callback runs when the advert
    // appears, the result callback once when it is over.
    virtual void OpenAd(const std::string& placement, AdResultCallback onResult, AdStartCallback onStart) = 0;
    // Hides a banner or native advert; full-screen adverts close by themselves.
    virtual void CloseAd(const std::string& placement) = 0;
    virtual void OpenNativeAd(const std::string& placement, int width, int height, int x, int y, int screenWidth,
                              int screenHeight) = 0;
    virtual void OpenNativeAdInRect(const ScreenRect& rect, const std::string& placement) = 0;
    // Opens the native advert in the rectangle as soon as the placement is ready.
    virtual void OpenNativeAdInRectWhenReady(const ScreenRect& rect, const std::string& placement) = 0;
    // Whether the placement may open at this level number (counted from 1).
    virtual bool MayOpenInLevel(const std::string& placement, int levelNumber) = 0;
    virtual void AllowDesktopAds(bool allow) = 0;

    // Statistics. Level numbers and scores travel as decimal text.
    virtual void SendEvent(const std::string& name, const StatisticsAttributes& attributes) = 0;
    virtual void LevelStart(const std::string& level) = 0;
    virtual void LevelFinish(const std::string& level, const std::string& score) = 0;
    virtual void LevelFail(const std::string& level, const std::string& score) = 0;

    virtual std::string ProjectId() = 0;
    virtual std::string ChannelName() = 0;
    // A configuration value by key; empty when the key is unknown.
    virtual std::string ConfigValue(const std::string& key) = 0;
    // A remote switch by key; empty while it is not known (yet).
    virtual std::string CustomSwitch(const std::string& key) = 0;
    // Requests the game configuration; the callback (may be empty) tells on a
    // later frame whether it arrived. Its values are then read with ConfigValue.
    virtual void FetchGameConfig(std::function<void(bool success)> onDone) = 0;

    virtual bool HasExitDialog() = 0;
    virtual void ShowExitDialog() = 0;
    virtual void ExitGame() = 0;
    // The publisher's pages; false when the page cannot be shown here (a build
    // without the publisher's services), so the game can tell the player.
    virtual bool OpenMoreGames() = 0;
    virtual bool OpenUserAgreement() = 0;
    virtual bool OpenPrivacyPolicy() = 0;
    // The no-advert flag of the publisher (set from the service panel).
    virtual bool NoAds() = 0;
    virtual void SetNoAds(bool noAds) = 0;
    // Runs a named function of the native activity (the publisher's debug dialog).
    virtual void CallNativeActivity(const std::string& function) = 0;
};

} // namespace platform

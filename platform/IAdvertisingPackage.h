#pragma once

#include "platform/RemoteConfig.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

// The advertising-and-analytics package: analytics of play, the remote game
// configuration, start-up progress, the rating prompt, consent, and advert
// availability. All calls are made on the main thread and return at once;
// completions arrive on a later frame.
class IAdvertisingPackage {
public:
    virtual ~IAdvertisingPackage() = default;

    // Story levels, numbered from 1. The score is 0 wherever the game reports one.
    virtual void LevelStarted(int levelNumber) = 0;
    virtual void LevelCompleted(int levelNumber, int score) = 0;
    virtual void LevelFailed(int levelNumber, int score) = 0;

    // Parts of the running level (the game reports each choice as a chunk named "page").
    virtual void ChunkStarted(const std::string& name, int number) = 0;
    virtual void ChunkCompleted() = 0;
    virtual void ChunkFailed() = 0;

    // Coloring sessions, tagged with the page index in decimal; seconds since the session began.
    virtual void ExtraLevelStarted(const std::string& tag) = 0;
    virtual void ExtraLevelCompleted(const std::string& tag, double seconds) = 0;
    virtual void ExtraLevelFailed(const std::string& tag, double seconds) = 0;

    // A named event with positional parameters ("page_choice" with page text and outcome name).
    virtual void SendEvent(const std::string& name, const std::vector<std::string>& parameters) = 0;
    virtual void ScreenShown(const std::string& screen) = 0;

    // The remote game configuration as it stands now; read it each time it is needed.
    virtual const RemoteConfig& GameConfig() = 0;
    // Start-up progress of the package, from 0 to exactly 1 once it is ready.
    virtual float InitializationProgress() = 0;
    // Whether the package's custom rating prompt should be offered now.
    virtual bool ShowCustomRatePopup(int popupId) = 0;
    virtual void RevokeConsent() = 0;

    virtual bool IsRewardedVideoAvailable(const std::string& placement) = 0;
    virtual bool IsInterstitialAvailable(const std::string& placement) = 0;
    // Shows an advert; the callback (may be empty) runs once on a later frame when it is over.
    virtual void ShowRewardedVideo(const std::string& placement, std::function<void(bool rewarded)> onFinished) = 0;
    virtual void ShowInterstitial(const std::string& placement, std::function<void()> onClosed) = 0;
};

} // namespace platform

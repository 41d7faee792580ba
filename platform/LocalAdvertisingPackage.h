#pragma once

#include "platform/AdvertisingConfig.h"
#include "platform/FrameCallbackQueue.h"
#include "platform/IAdvertisingPackage.h"
#include "platform/JsonLineLog.h"
#include "platform/PlaceholderAdverts.h"

#include "engine/core/Lifetime.h"
#include "engine/store/DataDirectory.h"

#include <memory>

namespace engine {
class Engine;
}

namespace platform {

// The advertising package for offline runs. Every analytics call becomes one
// JSON line in "analytics.jsonl" of the data directory; adverts are a
// placeholder that stays up for the placement's seconds of real time (a
// rewarded video closed sooner pays nothing); the remote configuration and
// availability come from the services file. The engine must outlive the package.
class LocalAdvertisingPackage final : public IAdvertisingPackage {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    // The placeholders are shared with the other offline services; without them the package keeps its own.
    LocalAdvertisingPackage(engine::Engine& engine, AdvertisingConfig config, engine::DataDirectory directory,
                            std::shared_ptr<PlaceholderAdverts> adverts = nullptr);

    void LevelStarted(int levelNumber) override;
    void LevelCompleted(int levelNumber, int score) override;
    void LevelFailed(int levelNumber, int score) override;
    void ChunkStarted(const std::string& name, int number) override;
    void ChunkCompleted() override;
    void ChunkFailed() override;
    void ExtraLevelStarted(const std::string& tag) override;
    void ExtraLevelCompleted(const std::string& tag, double seconds) override;
    void ExtraLevelFailed(const std::string& tag, double seconds) override;
    void SendEvent(const std::string& name, const std::vector<std::string>& parameters) override;
    void ScreenShown(const std::string& screen) override;

    const RemoteConfig& GameConfig() override { return config_.remoteConfig; }
    float InitializationProgress() override;
    bool ShowCustomRatePopup(int popupId) override;
    void RevokeConsent() override;

    bool IsRewardedVideoAvailable(const std::string& placement) override;
    bool IsInterstitialAvailable(const std::string& placement) override;
    void ShowRewardedVideo(const std::string& placement, std::function<void(bool rewarded)> onFinished) override;
    void ShowInterstitial(const std::string& placement, std::function<void()> onClosed) override;

    const AdvertisingConfig& Config() const { return config_; }
    // Adverts shown and not yet over.
    std::size_t AdvertsShowing() const { return showing_; }
    const std::shared_ptr<PlaceholderAdverts>& Placeholders() const { return adverts_; }

private:
    engine::Engine& engine_;
    AdvertisingConfig config_;
    JsonLineLog log_;
    FrameCallbackQueue queue_;
    engine::Ticks startTime_;
    std::size_t showing_ = 0;
    std::shared_ptr<PlaceholderAdverts> adverts_;
    // Ends the placeholders' answers to this package when it goes first.
    engine::Lifetime lifetime_;
};

} // namespace platform

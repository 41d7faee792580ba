#pragma once

#include "platform/FrameCallbackQueue.h"
#include "platform/IRegionalSdk.h"
#include "platform/JsonLineLog.h"
#include "platform/PlaceholderAdverts.h"
#include "platform/RegionalConfig.h"

#include "engine/core/Lifetime.h"
#include "engine/store/DataDirectory.h"

#include <map>
#include <memory>

namespace engine {
class Engine;
}

namespace platform {

// The regional SDK for offline runs. Statistics become JSON lines in
// "statistics.jsonl" of the data directory; an opened advert shows as a
// placeholder (a banner shows nothing) and answers with the placement's
// configured result after its seconds of real time (at once, on the next
// frame, when it is not ready); a rewarded video the player closes before its
// end answers failure. Identity, configuration values and switches come from
// the services file. The engine must outlive the SDK.
class LocalRegionalSdk final : public IRegionalSdk {
public:
    static constexpr const char* FILE_NAME = "statistics.jsonl";

    // The placeholders are shared with the other offline services; without them the SDK keeps its own.
    LocalRegionalSdk(engine::Engine& engine, RegionalConfig config, engine::DataDirectory directory,
                     std::shared_ptr<PlaceholderAdverts> adverts = nullptr);

    bool IsAdReady(const std::string& placement) override;
    void OpenAd(const std::string& placement, AdResultCallback onResult, AdStartCallback onStart) override;
    void CloseAd(const std::string& placement) override;
    void OpenNativeAd(const std::string& placement, int width, int height, int x, int y, int screenWidth, int screenHeight) override;
    void OpenNativeAdInRect(const ScreenRect& rect, const std::string& placement) override;
    void OpenNativeAdInRectWhenReady(const ScreenRect& rect, const std::string& placement) override;
    bool MayOpenInLevel(const std::string& placement, int levelNumber) override;
    void AllowDesktopAds(bool allow) override { desktopAdsAllowed_ = allow; }

    void SendEvent(const std::string& name, const StatisticsAttributes& attributes) override;
    void LevelStart(const std::string& level) override;
    void LevelFinish(const std::string& level, const std::string& score) override;
    void LevelFail(const std::string& level, const std::string& score) override;

    std::string ProjectId() override { return config_.projectId; }
    std::string ChannelName() override { return config_.channel; }
    std::string ConfigValue(const std::string& key) override;
    std::string CustomSwitch(const std::string& key) override;
    void FetchGameConfig(std::function<void(bool success)> onDone) override;

    bool HasExitDialog() override { return config_.exitDialog; }
    // The placeholder dialog is answered "quit" on the next frame.
    void ShowExitDialog() override;
    void ExitGame() override;
    bool OpenMoreGames() override;
    bool OpenUserAgreement() override;
    bool OpenPrivacyPolicy() override;
    bool NoAds() override { return noAds_; }
    void SetNoAds(bool noAds) override { noAds_ = noAds; }
    void CallNativeActivity(const std::string& function) override;

    const RegionalConfig& Config() const { return config_; }
    bool DesktopAdsAllowed() const { return desktopAdsAllowed_; }
    // Adverts opened and not yet over (banners included).
    std::size_t AdvertsShowing() const { return showing_; }
    // The placeholders of the full-screen adverts.
    const std::shared_ptr<PlaceholderAdverts>& Placeholders() const { return adverts_; }
    // Native adverts up, by placement, with their screen rectangles.
    const std::map<std::string, ScreenRect>& NativeAdverts() const { return nativeAds_; }

private:
    engine::Engine& engine_;
    RegionalConfig config_;
    JsonLineLog log_;
    FrameCallbackQueue queue_;
    engine::Ticks startTime_;
    bool noAds_;
    bool desktopAdsAllowed_ = false;
    std::size_t showing_ = 0;
    std::map<std::string, ScreenRect> nativeAds_;
    std::shared_ptr<PlaceholderAdverts> adverts_;
    // Ends the placeholders' answers to this SDK when it goes first.
    engine::Lifetime lifetime_;
};

} // namespace platform

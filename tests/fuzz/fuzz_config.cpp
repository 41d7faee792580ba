// The configuration files: the services file (advertising, the regional
// edition, haptics; also each album mode of content/config/album-modes) and the
// daily gifts' schedule. The first line of an input names the file
// ("services.json" or "gifts.json"), the rest is its text.
//
// A bad services file never stops the game: it parses to defaults and a list
// of problems, never throws, and the offline services run on what it gives.
// A bad schedule fails as a ContentError; a good one arms the gift timers.

#include "fuzz/FuzzSupport.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/store/DataDirectory.h"
#include "platform/LocalAdvertisingPackage.h"
#include "platform/LocalHaptics.h"
#include "platform/LocalRegionalSdk.h"
#include "platform/ServicesConfig.h"
#include "engine/store/MemorySettingsStore.h"
#include "rewards/DailyGiftsConfig.h"
#include "rewards/GiftTiming.h"
#include "rewards/TimerManager.h"

namespace {

void Services(const std::string& text) {
    const auto config = platform::ServicesConfig::Parse(text, "services.json");
    engine::Engine engine;
    engine.Start();
    {
        platform::LocalAdvertisingPackage advertising(engine, config.advertising, engine::DataDirectory(fuzz::Scratch() / "data"));
        platform::LocalRegionalSdk regional(engine, config.regional, engine::DataDirectory(fuzz::Scratch() / "data"));
        platform::LocalHaptics haptics(config.haptics);
        for (int i = 0; i < 4; ++i) engine.Step(0.25);
    }
}

void Gifts(const std::string& text) {
    const auto file = fuzz::Scratch() / "gifts.json";
    fuzz::WriteFile(file, text);
    std::shared_ptr<const rewards::DailyGiftsConfig> config;
    try {
        config = std::make_shared<const rewards::DailyGiftsConfig>(rewards::DailyGiftsConfig::Load(file));
    } catch (const engine::ContentError&) {
        return;
    }
    // Each gift's countdown runs on a real-time timer, as the gift button arms it.
    engine::Engine engine;
    engine.Start();
    rewards::TimerManager timers(std::make_shared<engine::MemorySettingsStore>(), engine);
    const rewards::GiftTiming timing(config);
    for (int gift = 0; gift <= static_cast<int>(config->m_gifts.size()) && gift < 8; ++gift) {
        timers.SetTimer(1, timing.GetUnlockTime(gift));
        (void)timers.GetRemainingTime(1);
        (void)timing.Range(gift);
        engine.Step(0.25);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [name, text] = fuzz::SplitFirstLine(data, size);
    if (name == "services.json") Services(text);
    else if (name == "gifts.json") Gifts(text);
    return 0;
}

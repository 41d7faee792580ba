#pragma once

#include "engine/core/Object.h"
#include "screens/ScreenBehaviour.h"
#include "story/Result.h"

#include <memory>

namespace screens {
class IDimScreen;
}

namespace story {

class ILevelLoader;
class IWinCaller;

// The screen that plays the loaded level: a win goes to the win caller, a loss
// reloads the level behind a closed curtain.
class LevelScreen : public screens::ScreenBehaviour {
public:
    static constexpr const char* ID = "LevelScreen";

    explicit LevelScreen(std::string id = ID) : ScreenBehaviour(std::move(id)) {}

    void Inject(const engine::Container& container) override;
    void Show(screens::RequestPtr request, std::function<void()> callback) override;
    void Hide(std::function<void()> callback) override;
    void OnLevelEnded(Result result);

private:
    std::shared_ptr<ILevelLoader> levelLoader;
    engine::Ref<screens::IDimScreen> screenDimmer;
    engine::Ref<IWinCaller> winCaller;
};

} // namespace story

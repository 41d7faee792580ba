#pragma once

#include "engine/core/Object.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "playback/IScenario.h"
#include "playback/LevelServices.h"
#include "playback/State.h"
#include "playback/StoryMarkers.h"
#include "story/Result.h"

#include <functional>
#include <memory>

namespace screens {
class ScreenReference;
}

namespace story {

class IChoiceMaker;

// A bad branch ends here: a revive returns to the last checkpoint (free when
// the configuration says so, else through the revive screen), or the level is lost.
class GameOverScenario : public IScenario<GameOverMarker> {
public:
    struct Services {
        LevelServices level;
        std::shared_ptr<State> state;
        std::shared_ptr<screens::ScreenReference> gameOverScreen;
        std::shared_ptr<screens::ScreenReference> reviveScreen;
        engine::Ref<IChoiceMaker> choiceMaker;
        std::function<void(Result)> levelEndCallback;
    };

    explicit GameOverScenario(Services services) : s(std::move(services)) {}

    void OnNotify(GameOverMarker& marker, EntryPoint& input) override;

private:
    void FreeRevive(std::weak_ptr<EntryPoint> input);
    void RewardedRevive(ReviveActor actor, std::weak_ptr<EntryPoint> input);
    void ReviveFromCheckpoint(const std::weak_ptr<EntryPoint>& input);
    void Lose();

    Services s;
    engine::Subscription resolution;
    // Curtains, shadows and adverts call back later; by then the level may be gone.
    engine::Lifetime lifetime;
};

} // namespace story

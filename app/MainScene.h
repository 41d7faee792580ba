#pragma once

namespace engine {
class Scene;
}

namespace app {

class Game;

// Builds the always-loaded main scene: its composition root and the objects
// that live for the whole run.
void BuildMainScene(engine::Scene& scene, Game& game);

} // namespace app

#pragma once

namespace engine {
class ComponentRegistry;
}

namespace story {

// Teaches the scene-file reader the level scenes: their assets (sprites, audio
// clips, skeletons, timelines with story markers) and components (timeline
// player, skeletons, level player, vibrator, speech bubble). The format is
// described in docs/levels.md.
void RegisterLevelSceneFormat(engine::ComponentRegistry& registry);

} // namespace story

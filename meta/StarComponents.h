#pragma once

namespace engine {
class ComponentRegistry;
}

namespace meta {

// Teaches the scene-file reader the star components of level scenes:
//   { "type": "Star", "star": "LevelStar" | "ExtraStar", "number": 1..3, "extraID": "...", "touchRadius": 0.5 }
//   { "type": "DropAnimation", "jumpCount": 3, "jumpVector": [0, 1], "bounciness": 0.75, "gravity": 9.8,
//     "groundLevel": -2.7, "foregroundDelay": 0, "scaleTime": 0.2 }
//   { "type": "StarSprite", "sprite": "<sprite asset>", "sortingOrder": 0 }
//   { "type": "StarTrail", "sortingOrder": 0 }
// Star sprites name assets of the scene's "sprites" section.
void RegisterStarComponents(engine::ComponentRegistry& registry);

} // namespace meta

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {
struct RawPointerEvent;
}

namespace meta {

class ICollector;

// A collectable star placed in a level scene. A tap on it (a press within its
// touch radius that no UI element takes) collects it once.
class StarComponent : public engine::Component {
public:
    enum class Type { LevelStar = 0, ExtraStar = 1 };

    // Scene data.
    Type m_type = Type::LevelStar;
    int m_number = 1;
    std::string m_extraID;
    engine::Event<> m_onCollect;
    // World units around the star's position that a tap hits.
    float m_touchRadius = 0.5f;

    int Number() const { return m_number; }
    bool IsCollected() const { return collected; }
    // Hidden for good: also when a timeline switches its object on again.
    bool IsHidden() const { return hidden; }

    void Inject(const engine::Container& container) override;

    void Collect();
    // Makes the star disappear for good.
    void Hide();
    // Whether a tap at this screen point lands on the star (through the main camera).
    bool HitsScreenPoint(engine::Vec2 screenPoint) const;
    // Where a tap would hit the star; the text front-end and tests aim with it.
    engine::Vec2 ScreenPoint() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPointer(const engine::RawPointerEvent& event);

    engine::Ref<ICollector> manager;
    bool collected = false;
    bool hidden = false;
    bool registered = false;
    engine::Subscription pointer;
};

} // namespace meta

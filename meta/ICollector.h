#pragma once

namespace meta {

class StarComponent;

// What a star of a level scene tells the main scene about itself.
class ICollector {
public:
    virtual ~ICollector() = default;
    // Hides the star at once when it was collected before or stars are off.
    virtual void Register(StarComponent& star) = 0;
    virtual void Collected(StarComponent& star) = 0;
    virtual void Unregister(StarComponent& star) = 0;
};

} // namespace meta

#pragma once

namespace story {

class ILevel;

// Where a level component announces itself when its scene creates it.
class ILevelOwner {
public:
    virtual ~ILevelOwner() = default;
    virtual void Register(ILevel& level) = 0;
};

} // namespace story

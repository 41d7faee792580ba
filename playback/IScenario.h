#pragma once

namespace story {

class EntryPoint;

// Acts on one type of notification of a timeline level.
template <class T>
class IScenario {
public:
    virtual ~IScenario() = default;
    virtual void OnNotify(T& notification, EntryPoint& input) = 0;
};

} // namespace story

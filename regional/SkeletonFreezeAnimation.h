#pragma once

#include "engine/core/Component.h"

namespace regional {

// Holds the animation on track 0 of the skeleton on the same object still.
class SkeletonFreezeAnimation : public engine::Component {
public:
    bool m_freezeAtStart = true;

    void Freeze();

protected:
    void Start() override;
};

} // namespace regional

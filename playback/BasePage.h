#pragma once

#include "engine/core/Routine.h"

namespace story {

class Level;
class LevelContext;

// A page of a page-based level, read in turn by the level's play.
class BasePage {
public:
    virtual ~BasePage() = default;
    void Init(const Level& level) { m_parent = &level; }
    const Level* Parent() const { return m_parent; }

    virtual bool InterstitialAfterPage() const = 0;
    virtual engine::Routine Read(LevelContext& context) = 0;

protected:
    const Level* m_parent = nullptr;
};

} // namespace story

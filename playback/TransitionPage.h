/*
 * Defines a page whose whole content is a single timeline, handed to the level context when the
 * page is read.
 */
#pragma once

#include "playback/BasePage.h"

#include <memory>

namespace engine::timeline {
class TimelineAsset;
}

namespace story {

// A page that plays one cutscene.
class TransitionPage : public BasePage {
public:
    std::shared_ptr<engine::timeline::TimelineAsset> m_cutscene;

    // Until this runs or the field is set directly, m_cutscene is null, and Read passes it on as
    // it is.
    void Init(const Level& level, std::shared_ptr<engine::timeline::TimelineAsset> cutscene) {
        BasePage::Init(level);
        m_cutscene = std::move(cutscene);
    }
    bool InterstitialAfterPage() const override { return false; }
    engine::Routine Read(LevelContext& context) override;
};

} // namespace story

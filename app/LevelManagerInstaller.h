/*
 * Carries the data the scene builder supplies and turns it into container bindings when
 * InstallBindings is called, so the public fields have to be filled in before that call.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/di/SceneContext.h"
#include "painting/PainterShaders.h"
#include "story/LevelProvider.h"

namespace coloring {
class Book;
}
namespace monetisation {
class TorvaneAds;
}
namespace rewards {
class DailyGiftsConfig;
}

#include <memory>
#include <vector>

namespace app {

// Declares the application-wide services of the game, in a fixed order.
class LevelManagerInstaller : public engine::Component, public engine::IInstaller {
public:
    // Scene data.
    story::LevelProvider::Sequences m_levelSequences;
    // May be left empty; then BindTorvane binds no ads supplier.
    engine::Ref<monetisation::TorvaneAds> m_adsSupplier;
    std::shared_ptr<coloring::Book> m_coloringBook;
    std::shared_ptr<rewards::DailyGiftsConfig> m_dailyGifts;
    painting::PainterShaders m_painterShaders = painting::PainterShaders::Default();

    void InstallBindings(engine::Container& container) override;

private:
    // Called first of the four helpers, ahead of the services that use its data.
    void BindDataSources(engine::Container& container);
    void BindTorvane(engine::Container& container);
    void BindPainter(engine::Container& container);
    void BindUpgrader(engine::Container& container);
};

} // namespace app

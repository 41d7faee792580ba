#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace monetisation {

class RegionalEdition;

// A small advert icon on a reward button, shown while advert icons are switched on.
class AdsIconEnable : public engine::Component {
public:
    void Inject(const engine::Container& container) override;
    void RefreshIcon();

protected:
    void OnEnable() override { RefreshIcon(); }

private:
    std::shared_ptr<RegionalEdition> regional;
};

} // namespace monetisation

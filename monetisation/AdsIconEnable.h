#pragma once

#include "engine/core/Component.h"

namespace monetisation {

// A small advert icon on a reward button, shown while advert icons are switched on.
class AdsIconEnable : public engine::Component {
public:
    void RefreshIcon();

protected:
    void OnEnable() override { RefreshIcon(); }
};

} // namespace monetisation

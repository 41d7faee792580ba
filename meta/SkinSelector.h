#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace meta {

class ApplySkin;

// Behind a skin button: chooses a skin for one slot of a character and dresses it at once.
class SkinSelector : public engine::Component {
public:
    engine::Ref<ApplySkin> m_applySkin;
    int m_slotIndex = 0;

    void SelectSkin(const std::string& skinName);
};

} // namespace meta

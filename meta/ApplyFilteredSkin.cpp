#include "meta/ApplyFilteredSkin.h"

#include "engine/skeleton/Skin.h"

namespace meta {

void ApplyFilteredSkin::Apply() {
    auto skin = GetSkin();
    if (skin && !m_disabledAttachments.empty()) {
        // The storage's skin may be shared: the filtered one is a copy.
        auto filtered = std::make_shared<engine::skeleton::Skin>(skin->Name());
        filtered->AddSkin(*skin);
        for (const auto& name : m_disabledAttachments) filtered->RemoveAttachmentsNamed(name);
        skin = filtered;
    }
    ApplySkin::Apply(skin);
}

} // namespace meta

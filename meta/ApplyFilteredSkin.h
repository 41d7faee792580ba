#pragma once

#include "meta/ApplySkin.h"

#include <string>
#include <vector>

namespace meta {

// A skin with some attachments taken out (a hat that would hide the ears).
class ApplyFilteredSkin : public ApplySkin {
public:
    std::vector<std::string> m_disabledAttachments;

    void Apply() override;
};

} // namespace meta

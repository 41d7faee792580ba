#pragma once

#include "coloring/AutopilotStyle.h"

#include <cstdint>

namespace coloring {

// How the highlight of the selected number looks, whether the camera flies to
// the number's next region, and for how many more finished numbers it lasts.
struct HintRequest {
    std::int32_t GroupsCount = 0;
    AutopilotType Autopilot = AutopilotType::None;
    coloring::AutopilotStyle AutopilotStyle = coloring::AutopilotStyle::Jump;
    bool ShowHighlight = false;
    bool IsGlowing = false;
    bool IsColored = false;
    bool IsDefaultState = false;

    bool operator==(const HintRequest&) const = default;

    static const HintRequest Default;
    static const HintRequest Tutorial;
    static const HintRequest Rewarded;
};

inline const HintRequest HintRequest::Default{2147483647, AutopilotType::None, AutopilotStyle::Jump, true, false, false, true};
inline const HintRequest HintRequest::Tutorial{3, AutopilotType::ToFirstBlob, AutopilotStyle::Intro, false, true, true, false};
inline const HintRequest HintRequest::Rewarded{1, AutopilotType::ToFirstBlob, AutopilotStyle::Jump, false, true, true, false};

// Applies a hint's look to the highlight.
class IHintDisplay {
public:
    virtual ~IHintDisplay() = default;
    virtual void SetStyleFrom(const HintRequest& request) = 0;
};

} // namespace coloring

#pragma once

#include "engine/timeline/Clip.h"
#include "playback/RemoveCondition.h"

namespace story {

// A clip that frames the camera; it blends with its neighbours by its ease in and out.
class DynamicFrameClip : public engine::timeline::Clip {
public:
    using Clip::Clip;
    story::RemoveCondition m_removeCondition = story::RemoveCondition::WhenClipEnds;
};

} // namespace story

#pragma once

#include "engine/core/Object.h"
#include "progress/PageID.h"
#include "screens/Request.h"

namespace engine::ui {
class RectTransform;
}

namespace coloring {

// Opens a finished page in the completed-page screen; its frame grows from the
// album button it was opened from.
class CompletedScreenRequest : public screens::Request {
public:
    CompletedScreenRequest(engine::Ref<engine::ui::RectTransform> startingFrame, app::PageID pageID, float revealTime = 0.25f)
        : StartingFrame(std::move(startingFrame)), PageID(pageID), RevealTime(revealTime) {}

    engine::Ref<engine::ui::RectTransform> StartingFrame;
    app::PageID PageID;
    float RevealTime = 0.25f;
};

} // namespace coloring

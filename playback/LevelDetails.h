#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::timeline {
class TimelineAsset;
}

namespace story {

// What a timeline level knows about itself before it plays: the number of
// choice markers on the marker tracks of its timelines.
struct LevelDetails {
    explicit LevelDetails(const std::vector<std::shared_ptr<engine::timeline::TimelineAsset>>& timelines);
    const std::int32_t ChoiceNumber;

private:
    static std::int32_t CountChoices(const std::vector<std::shared_ptr<engine::timeline::TimelineAsset>>& timelines);
};

} // namespace story

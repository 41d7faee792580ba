#pragma once

#include "engine/core/Math.h"

#include <memory>

namespace engine::skeleton {

class Attachment;
class Bone;
struct SlotData;

// A slot of a skeleton: which attachment it shows now and its colour.
class Slot {
public:
    Slot(const SlotData& data, Bone& bone) : data_(&data), bone_(&bone) {}

    const SlotData& Data() const { return *data_; }
    Bone& GetBone() const { return *bone_; }
    const std::shared_ptr<const Attachment>& GetAttachment() const { return attachment_; }
    void SetAttachment(std::shared_ptr<const Attachment> attachment) { attachment_ = std::move(attachment); }

    Color color = Color::White();

private:
    const SlotData* data_;
    Bone* bone_;
    std::shared_ptr<const Attachment> attachment_;
};

} // namespace engine::skeleton

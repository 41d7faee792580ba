#pragma once

#include "engine/skeleton/Bone.h"
#include "engine/skeleton/Slot.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::skeleton {

class Attachment;
class SkeletonData;
class Skin;

// A posed instance of skeleton data: bones, slots and the skin it wears.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& DataPtr() const { return data_; }

    const std::vector<std::unique_ptr<Bone>>& Bones() const { return bones_; }
    const std::vector<std::unique_ptr<Slot>>& Slots() const { return slots_; }
    Bone* RootBone() const { return bones_.empty() ? nullptr : bones_.front().get(); }
    Bone* FindBone(std::string_view name) const;
    Slot* FindSlot(std::string_view name) const;

    // The skin worn (null: only the data's default skin). Setting a skin
    // looks the slots' current attachments up again in it.
    const std::shared_ptr<const Skin>& GetSkin() const { return skin_; }
    void SetSkin(std::shared_ptr<const Skin> skin);
    // Fails with a missing-key error when the data has no skin of that name.
    void SetSkin(std::string_view name);
    // An attachment by slot and name: from the skin, then from the default skin.
    std::shared_ptr<const Attachment> GetAttachment(int slot, const std::string& name) const;
    // Shows an attachment by name on a slot; an empty name shows none.
    void SetAttachment(int slot, const std::string& name);

    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void SetToSetupPose();
    // Bones are ordered parents first, so one pass computes them all.
    void UpdateWorldTransform();

    // Seconds the skeleton has been updated by.
    float Time() const { return time_; }
    void Update(float delta) { time_ += delta; }

    // Placement of the root in skeleton space; negative scales flip.
    float x = 0, y = 0;
    float scaleX = 1, scaleY = 1;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::unique_ptr<Bone>> bones_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<std::string> attachmentNames_;
    std::shared_ptr<const Skin> skin_;
    float time_ = 0;
};

} // namespace engine::skeleton

#include "engine/skeleton/Skeleton.h"

#include "engine/core/Errors.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Skin.h"

namespace engine::skeleton {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) throw std::invalid_argument("A skeleton needs skeleton data");
    for (auto& bone : data_->Bones()) {
        Bone* parent = bone.parent >= 0 ? bones_[static_cast<std::size_t>(bone.parent)].get() : nullptr;
        bones_.push_back(std::make_unique<Bone>(bone, *this, parent));
    }
    for (auto& slot : data_->Slots()) slots_.push_back(std::make_unique<Slot>(slot, *bones_[static_cast<std::size_t>(slot.bone)]));
    attachmentNames_.resize(slots_.size());
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) const {
    for (auto& bone : bones_) {
        if (bone->Data().name == name) return bone.get();
    }
    return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) const {
    for (auto& slot : slots_) {
        if (slot->Data().name == name) return slot.get();
    }
    return nullptr;
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
    skin_ = std::move(skin);
    for (std::size_t i = 0; i < slots_.size(); ++i) SetAttachment(static_cast<int>(i), attachmentNames_[i]);
}

void Skeleton::SetSkin(std::string_view name) {
    auto skin = data_->FindSkin(name);
    if (!skin) throw KeyNotFoundError(std::string(name));
    SetSkin(std::move(skin));
}

std::shared_ptr<const Attachment> Skeleton::GetAttachment(int slot, const std::string& name) const {
    if (name.empty()) return nullptr;
    if (skin_) {
        if (auto a = skin_->GetAttachment(slot, name)) return a;
    }
    if (auto fallback = data_->DefaultSkin(); fallback && fallback != skin_) return fallback->GetAttachment(slot, name);
    return nullptr;
}

void Skeleton::SetAttachment(int slot, const std::string& name) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots_.size()) throw IndexOutOfRangeError(slot, static_cast<long long>(slots_.size()));
    attachmentNames_[static_cast<std::size_t>(slot)] = name;
    slots_[static_cast<std::size_t>(slot)]->SetAttachment(GetAttachment(slot, name));
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& bone : bones_) bone->SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i]->color = slots_[i]->Data().color;
        SetAttachment(static_cast<int>(i), slots_[i]->Data().attachment);
    }
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::UpdateWorldTransform() {
    for (auto& bone : bones_) bone->UpdateWorldTransform();
}

} // namespace engine::skeleton

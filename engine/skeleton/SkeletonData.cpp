#include "engine/skeleton/SkeletonData.h"

#include "engine/core/Errors.h"
#include "engine/skeleton/Skin.h"

#include <cmath>

namespace engine::skeleton {

namespace {

template <class List>
int IndexByName(const List& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

} // namespace

BoneData& SkeletonData::AddBone(std::string name, std::string_view parent) {
    if (FindBoneIndex(name) >= 0) throw DuplicateKeyError(name);
    int parentIndex = -1;
    if (!parent.empty()) {
        parentIndex = FindBoneIndex(parent);
        if (parentIndex < 0) throw KeyNotFoundError(std::string(parent));
    }
    BoneData bone;
    bone.name = std::move(name);
    bone.index = static_cast<int>(bones_.size());
    bone.parent = parentIndex;
    bones_.push_back(std::move(bone));
    return bones_.back();
}

SlotData& SkeletonData::AddSlot(std::string name, std::string_view bone, std::string attachment) {
    if (FindSlotIndex(name) >= 0) throw DuplicateKeyError(name);
    const int boneIndex = FindBoneIndex(bone);
    if (boneIndex < 0) throw KeyNotFoundError(std::string(bone));
    SlotData slot;
    slot.name = std::move(name);
    slot.index = static_cast<int>(slots_.size());
    slot.bone = boneIndex;
    slot.attachment = std::move(attachment);
    slots_.push_back(std::move(slot));
    return slots_.back();
}

Skin& SkeletonData::AddSkin(std::string name) {
    if (FindSkin(name)) throw DuplicateKeyError(name);
    skins_.push_back(std::make_shared<Skin>(std::move(name)));
    return *skins_.back();
}

Animation& SkeletonData::AddAnimation(std::string name) {
    if (FindAnimation(name)) throw DuplicateKeyError(name);
    animations_.emplace_back(std::move(name));
    return animations_.back();
}

EventData& SkeletonData::AddEvent(std::string name) {
    if (FindEventIndex(name) >= 0) throw DuplicateKeyError(name);
    events_.push_back(EventData{std::move(name)});
    return events_.back();
}

const BoneData* SkeletonData::FindBone(std::string_view name) const {
    const int i = FindBoneIndex(name);
    return i < 0 ? nullptr : &bones_[static_cast<std::size_t>(i)];
}
int SkeletonData::FindBoneIndex(std::string_view name) const { return IndexByName(bones_, name); }
const SlotData* SkeletonData::FindSlot(std::string_view name) const {
    const int i = FindSlotIndex(name);
    return i < 0 ? nullptr : &slots_[static_cast<std::size_t>(i)];
}
int SkeletonData::FindSlotIndex(std::string_view name) const { return IndexByName(slots_, name); }
int SkeletonData::FindEventIndex(std::string_view name) const { return IndexByName(events_, name); }

std::shared_ptr<const Skin> SkeletonData::FindSkin(std::string_view name) const {
    for (auto& skin : skins_) {
        if (skin->Name() == name) return skin;
    }
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (auto& a : animations_) {
        if (a.Name() == name) return &a;
    }
    return nullptr;
}

Animation* SkeletonData::FindAnimation(std::string_view name) {
    return const_cast<Animation*>(static_cast<const SkeletonData*>(this)->FindAnimation(name));
}

void SkeletonData::SetMix(const std::string& from, const std::string& to, float seconds) {
    if (!(seconds >= 0)) throw ArgumentOutOfRangeError("seconds", "A mix duration must be 0 or more");
    mixes_[{from, to}] = seconds;
}

void SkeletonData::SetPixelsPerUnit(float pixels) {
    pixelsPerUnit_ = pixels > 0 && std::isfinite(pixels) ? pixels : DEFAULT_PIXELS_PER_UNIT;
}

float SkeletonData::GetMix(const Animation* from, const Animation* to) const {
    if (from && to) {
        auto it = mixes_.find({from->Name(), to->Name()});
        if (it != mixes_.end()) return it->second;
    }
    return defaultMix_;
}

} // namespace engine::skeleton

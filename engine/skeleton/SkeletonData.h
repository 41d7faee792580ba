#pragma once

#include "engine/skeleton/Animation.h"
#include "engine/skeleton/BoneData.h"
#include "engine/skeleton/EventData.h"
#include "engine/skeleton/SlotData.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::skeleton {

class Skin;
class StateMachineData;

// Everything a skeleton is made from: bones (parents before children),
// slots, skins, animations, events and the cross-fade durations between
// animations. Built in code or read by SkeletonJson; shared by the skeletons
// made from it. References returned by the Add methods stay valid.
class SkeletonData {
public:
    explicit SkeletonData(std::string name = {}) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    // The parent must already exist; an empty parent makes a root bone.
    BoneData& AddBone(std::string name, std::string_view parent = {});
    SlotData& AddSlot(std::string name, std::string_view bone, std::string attachment = {});
    Skin& AddSkin(std::string name);
    Animation& AddAnimation(std::string name);
    EventData& AddEvent(std::string name);

    const std::deque<BoneData>& Bones() const { return bones_; }
    const std::deque<SlotData>& Slots() const { return slots_; }
    const std::vector<std::shared_ptr<Skin>>& Skins() const { return skins_; }
    const std::deque<Animation>& Animations() const { return animations_; }
    const std::deque<EventData>& Events() const { return events_; }

    const BoneData* FindBone(std::string_view name) const;
    int FindBoneIndex(std::string_view name) const;
    const SlotData* FindSlot(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;
    std::shared_ptr<const Skin> FindSkin(std::string_view name) const;
    // The skin named "default", or null.
    std::shared_ptr<const Skin> DefaultSkin() const { return FindSkin("default"); }
    const Animation* FindAnimation(std::string_view name) const;
    Animation* FindAnimation(std::string_view name);
    int FindEventIndex(std::string_view name) const;

    // Skeleton coordinates are pixels of the art. In the scene, a skeleton
    // measures this many pixels to a world unit (like sprites, 100 by
    // default); in the UI one pixel is one canvas unit.
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // Not positive or not finite: the default.
    void SetPixelsPerUnit(float pixels);
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100;

    // The character's animation state machine, when it has one.
    const std::shared_ptr<const StateMachineData>& StateMachine() const { return stateMachine_; }
    void SetStateMachine(std::shared_ptr<const StateMachineData> machine) { stateMachine_ = std::move(machine); }

    float DefaultMix() const { return defaultMix_; }
    void SetDefaultMix(float seconds) { defaultMix_ = seconds; }
    void SetMix(const std::string& from, const std::string& to, float seconds);
    // The cross-fade from one animation to another (either may be null).
    float GetMix(const Animation* from, const Animation* to) const;

private:
    std::string name_;
    std::deque<BoneData> bones_;
    std::deque<SlotData> slots_;
    std::vector<std::shared_ptr<Skin>> skins_;
    std::deque<Animation> animations_;
    std::deque<EventData> events_;
    float defaultMix_ = 0;
    float pixelsPerUnit_ = DEFAULT_PIXELS_PER_UNIT;
    std::shared_ptr<const StateMachineData> stateMachine_;
    std::map<std::pair<std::string, std::string>, float> mixes_;
};

} // namespace engine::skeleton

/*
 * Builds a skeleton and its animation state from shared data, advances and poses them, and turns
 * the posed slots into quads to draw. SetSkeletonData makes or clears the data, state and skeleton
 * together, so a non-null skeleton_ implies the other two. UpdateAnimation then leaves a pose in
 * the skeleton, and DrawItems reads that pose, adding tints and overrides without changing it. A
 * request for the state machine is remembered and applied again on each rebuild.
 */
#include "engine/skeleton/AnimatedSkeleton.h"

#include "engine/core/Engine.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/AnimationStateMachine.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SlotData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::skeleton {

namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Searches a list of pairs by their first member and returns the end iterator when there is no
// match. List may deduce to a const type, so the setters get an iterator they can write through
// and the const lookups get a read-only one.
template <class List, class Key>
auto FindKey(List& list, const Key& key) {
    return std::find_if(list.begin(), list.end(), [&](auto& entry) { return entry.first == key; });
}

} // namespace

// The header only forward-declares the types held by unique_ptr, which must be complete to be
// destroyed, so the constructor and destructor are defined here.
AnimatedSkeleton::AnimatedSkeleton() = default;
AnimatedSkeleton::~AnimatedSkeleton() = default;

void AnimatedSkeleton::SetSkeletonData(std::shared_ptr<const SkeletonData> data, const std::string& skin) {
    // The machine refers to the current state_, so it has to go before that state is replaced or
    // dropped.
    machine_.reset();
    if (!data) {
        data_.reset();
        state_.reset();
        skeleton_.reset();
        return;
    }
    // Built in a local variable so that a failure on an unknown skin leaves data_, state_ and
    // skeleton_ as they were.
    auto skeleton = std::make_unique<Skeleton>(data);
    if (!skin.empty()) skeleton->SetSkin(skin);
    else if (auto fallback = data->DefaultSkin()) skeleton->SetSkin(fallback);
    skeleton->SetSlotsToSetupPose();
    skeleton->UpdateWorldTransform();
    state_ = std::make_unique<AnimationState>(data);
    skeleton_ = std::move(skeleton);
    // Moved only now because the lines above still use `data`. The machine and the Rebuilt
    // handlers below need every member in place.
    data_ = std::move(data);
    if (runMachine_) StartStateMachine();
    Rebuilt.Raise(*this);
}

AnimationStateMachine* AnimatedSkeleton::StartStateMachine() {
    // Set before the check, so a call made while there is no data still takes effect once
    // SetSkeletonData brings data with a state machine.
    runMachine_ = true;
    machine_.reset();
    if (!state_ || !data_ || !data_->StateMachine()) return nullptr;
    machine_ = std::make_unique<AnimationStateMachine>(data_->StateMachine(), *state_);
    machine_->Start();
    return machine_.get();
}

float AnimatedSkeleton::FrameDelta(const Engine& engine) const {
    return static_cast<float>(TicksToSeconds(unscaled_ ? engine.Time().realDelta : engine.Time().gameDelta));
}

void AnimatedSkeleton::UpdateAnimation(float delta) {
    if (!skeleton_) return;
    const float scaled = delta * timeScale_;
    skeleton_->Update(scaled);
    state_->Update(scaled);
    // A handler may have replaced the data; pose whatever is current.
    if (!skeleton_) return;
    // Runs before Apply so that a transition taken now already shapes this frame's pose.
    if (machine_) machine_->Update();
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
    AfterWorldPose.Raise(*this);
}

void AnimatedSkeleton::SetTextureOverride(const ui::TextureRef& original, ui::TextureRef replacement) {
    // Overwrites an existing entry, so each original has at most one replacement and a removal
    // needs to erase only one.
    if (auto it = FindKey(textureOverrides_, original); it != textureOverrides_.end()) it->second = std::move(replacement);
    else textureOverrides_.emplace_back(original, std::move(replacement));
}

void AnimatedSkeleton::RemoveTextureOverride(const ui::TextureRef& original) {
    if (auto it = FindKey(textureOverrides_, original); it != textureOverrides_.end()) textureOverrides_.erase(it);
}

std::optional<ui::TextureRef> AnimatedSkeleton::TextureOverride(const ui::TextureRef& original) const {
    // An empty texture is a valid override that hides attachments, so "no override" has to be told
    // apart as nullopt.
    if (auto it = FindKey(textureOverrides_, original); it != textureOverrides_.end()) return it->second;
    return std::nullopt;
}

void AnimatedSkeleton::SetMaterialOverride(const ui::TextureRef& original, ui::MaterialRef replacement) {
    if (auto it = FindKey(materialOverrides_, original); it != materialOverrides_.end()) it->second = std::move(replacement);
    else materialOverrides_.emplace_back(original, std::move(replacement));
}

void AnimatedSkeleton::RemoveMaterialOverride(const ui::TextureRef& original) {
    if (auto it = FindKey(materialOverrides_, original); it != materialOverrides_.end()) materialOverrides_.erase(it);
}

std::optional<ui::MaterialRef> AnimatedSkeleton::MaterialOverride(const ui::TextureRef& original) const {
    if (auto it = FindKey(materialOverrides_, original); it != materialOverrides_.end()) return it->second;
    return std::nullopt;
}

Vec2 AnimatedSkeleton::BoneWorldPosition(const Bone& bone) const { return SkeletonToWorld(bone.WorldPosition()); }

std::vector<SkeletonDrawItem> AnimatedSkeleton::DrawItems() const {
    std::vector<SkeletonDrawItem> items;
    if (!skeleton_) return items;
    // Common to all slots, so it is worked out once before the loop.
    const Color tint = Multiply(tint_, ComponentColor());
    for (auto& slot : skeleton_->Slots()) {
        const auto& attachment = slot->GetAttachment();
        if (!attachment) continue;
        SkeletonDrawItem item;
        item.slot = slot->Data().name;
        item.attachment = attachment->Name();
        item.sprite = attachment->Sprite();
        if (item.sprite) item.texture = item.sprite->texture;
        if (auto replaced = TextureOverride(item.texture)) {
            if (replaced->Empty()) continue;
            item.texture = *replaced;
        }
        // Material overrides are keyed by the atlas texture the attachment was made with.
        const ui::TextureRef original = item.sprite ? item.sprite->texture : ui::TextureRef{};
        item.material = MaterialOverride(original).value_or(DefaultMaterial());
        // Colours multiply channel by channel, so with a white tint a slot alpha of 0.5 and an
        // attachment alpha of 0.5 give 0.25.
        item.color = Multiply(Multiply(tint, slot->color), attachment->color);

        const float r = attachment->rotation * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(r), sn = std::sin(r);
        // Half extents, because the quad is laid out around the attachment's centre: a width of
        // 100 with scaleX 0.5 gives hw = 25. A negative scale mirrors the quad.
        const float hw = attachment->width * attachment->scaleX * 0.5f, hh = attachment->height * attachment->scaleY * 0.5f;
        // With positive scales the corners run bottom-left, top-left, top-right, bottom-right.
        const Vec2 local[4] = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
        const Bone& bone = slot->GetBone();
        for (int i = 0; i < 4; ++i) {
            // Turns the corner about the attachment's centre and then shifts it into the bone's
            // space. The bone takes it on to skeleton space and SkeletonToWorld to the component's
            // world, so the order of these steps matters.
            const Vec2 p{attachment->x + local[i].x * cs - local[i].y * sn, attachment->y + local[i].x * sn + local[i].y * cs};
            item.corners[static_cast<std::size_t>(i)] = SkeletonToWorld(bone.LocalToWorld(p));
        }
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace engine::skeleton

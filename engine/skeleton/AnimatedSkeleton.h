#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/skeleton/SkeletonDrawItem.h"
#include "engine/ui/MaterialRef.h"
#include "engine/ui/TextureRef.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::skeleton {

class AnimationState;
class AnimationStateMachine;
class Bone;
class Skeleton;
class SkeletonData;

// What the scene skeleton and the UI skeleton graphic share: a skeleton made
// from skeleton data, its animation state, a tint, texture and material
// overrides, and the per-frame update:
//   animation state update -> apply -> world transforms -> AfterWorldPose.
// With a running state machine:
//   animation state update -> state machine transitions -> apply -> ...
// AfterWorldPose lets others (bone inertia) adjust bones after the animation;
// Rebuilt is raised whenever the skeleton is made anew from its data.
class AnimatedSkeleton {
public:
    AnimatedSkeleton();
    AnimatedSkeleton(const AnimatedSkeleton&) = delete;
    AnimatedSkeleton& operator=(const AnimatedSkeleton&) = delete;
    virtual ~AnimatedSkeleton();

    // Makes the skeleton and animation state anew, in the setup pose, wearing
    // the named skin (none: the default skin). Fails when the skin is unknown.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data, const std::string& skin = {});
    const std::shared_ptr<const SkeletonData>& Data() const { return data_; }
    bool IsValid() const { return skeleton_ != nullptr; }
    Skeleton* GetSkeleton() const { return skeleton_.get(); }
    AnimationState* GetAnimationState() const { return state_.get(); }

    // Runs the data's animation state machine on track 0 from its entry
    // state, from now on and again whenever the skeleton is made anew; null
    // (and nothing runs) when the data has none.
    AnimationStateMachine* StartStateMachine();
    // The running state machine, or null.
    AnimationStateMachine* GetStateMachine() const { return machine_.get(); }

    // Multiplies the animation speed; 0 freezes the skeleton (its time stops too).
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    bool UseUnscaledTime() const { return unscaled_; }
    void SetUseUnscaledTime(bool value) { unscaled_ = value; }

    Color Tint() const { return tint_; }
    void SetTint(Color color) { tint_ = color; }

    // Runs one animation update of `delta` seconds (the component does it every frame).
    void UpdateAnimation(float delta);

    Event<AnimatedSkeleton&> Rebuilt;
    Event<AnimatedSkeleton&> AfterWorldPose;

    // Draws `replacement` wherever an attachment's texture is `original`; an
    // empty replacement hides those attachments.
    void SetTextureOverride(const ui::TextureRef& original, ui::TextureRef replacement);
    void RemoveTextureOverride(const ui::TextureRef& original);
    void ClearTextureOverrides() { textureOverrides_.clear(); }
    std::optional<ui::TextureRef> TextureOverride(const ui::TextureRef& original) const;
    // Draws the attachments of texture `original` with another material.
    void SetMaterialOverride(const ui::TextureRef& original, ui::MaterialRef replacement);
    void RemoveMaterialOverride(const ui::TextureRef& original);
    void ClearMaterialOverrides() { materialOverrides_.clear(); }
    std::optional<ui::MaterialRef> MaterialOverride(const ui::TextureRef& original) const;

    // A point of skeleton space in the component's world (scene or UI).
    virtual Vec2 SkeletonToWorld(Vec2 point) const = 0;
    // How long one skeleton unit (a pixel of the art) is in the component's
    // own space, before the node's scale: 1 / PixelsPerUnit in the scene, 1 in the UI.
    virtual float WorldUnitsPerSkeletonUnit() const { return 1; }
    Vec2 BoneWorldPosition(const Bone& bone) const;
    // The attachments to draw, in slot order.
    std::vector<SkeletonDrawItem> DrawItems() const;

protected:
    // The tint the component adds (the UI graphic's colour and group opacity).
    virtual Color ComponentColor() const { return Color::White(); }
    virtual ui::MaterialRef DefaultMaterial() const { return {}; }
    // The frame's step of the given engine: real or game time, as the skeleton runs.
    float FrameDelta(const Engine& engine) const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::unique_ptr<AnimationStateMachine> machine_; // refers to state_
    bool runMachine_ = false;
    float timeScale_ = 1;
    bool unscaled_ = false;
    Color tint_ = Color::White();
    std::vector<std::pair<ui::TextureRef, ui::TextureRef>> textureOverrides_;
    std::vector<std::pair<ui::TextureRef, ui::MaterialRef>> materialOverrides_;
};

} // namespace engine::skeleton

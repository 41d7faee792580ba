#pragma once

// Forward declarations of the skeleton module, for headers that only name its types.
namespace engine::skeleton {
class AnimatedSkeleton;
class Animation;
class AnimationState;
class Attachment;
class Bone;
class BoneFollower;
class Skeleton;
class SkeletonComponent;
class SkeletonData;
class SkeletonGraphic;
class SkeletonJson;
class Skin;
class Slot;
class TrackEntry;
struct BoneData;
struct EventData;
struct SkeletonDrawItem;
struct SlotData;
} // namespace engine::skeleton

#pragma once

// Forward declarations of the timeline module, for headers that only name its types.
namespace engine::timeline {
class AnimationCurve;
class AnimationTrack;
class Clip;
class ClipBehaviour;
class ClipTrack;
class INotification;
class INotificationReceiver;
class Marker;
class MarkerTrack;
class SkeletonTrack;
class TimelineAsset;
class TimelinePlayer;
class Track;
struct ClipFrame;
} // namespace engine::timeline

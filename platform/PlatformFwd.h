#pragma once

// Forward declarations of the outside services, so headers that only hold
// references need not pull in JSON or the engine.
namespace platform {

class IAdvertisingPackage;
class IRegionalSdk;
class IHaptics;
class RemoteConfig;
class ServicesConfig;
struct AdvertisingConfig;
struct RegionalConfig;
struct HapticsConfig;
class LocalAdvertisingPackage;
class LocalRegionalSdk;
class LocalHaptics;
class RecordingAdvertisingPackage;
class RecordingRegionalSdk;
class RecordingHaptics;
enum class AdResult;
struct ScreenRect;

} // namespace platform

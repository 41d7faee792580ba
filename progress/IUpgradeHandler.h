#pragma once

#include "progress/VersionCode.h"

namespace app {

// Knows how to bring stored data of another version up to the running one.
class IUpgradeHandler {
public:
    virtual ~IUpgradeHandler() = default;
    // The version that ran last differs from this one (higher or lower).
    virtual void OnUpgrade(VersionCode from, VersionCode to) = 0;
    // First run on this device.
    virtual void OnCreate(VersionCode to) = 0;
    // Whether data of a version from before version tracking exists.
    virtual bool FindPlayerTrace() = 0;
    virtual void OnAncientUpgrade(VersionCode to) = 0;
};

} // namespace app

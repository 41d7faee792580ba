#pragma once

#include "screens/ScreenReference.h"

namespace screens {

// A screen that lives in a scene that is always loaded: the reference can
// show it while it is registered, but never load or unload it.
class ScreenReferenceNotLoadable : public ScreenReference {
public:
    using ScreenReference::ScreenReference;

    // Each fails with a not-implemented error.
    bool IsLoaded() override;
    void Load(Callback callback) override;
    void Unload() override;
};

} // namespace screens

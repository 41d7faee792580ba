#pragma once

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "screens/Request.h"

#include <functional>
#include <memory>
#include <string>

namespace screens {

class ScreenManager;

// How game code names a screen: by a reference that knows the screen's ID and
// how to bring it into memory when it is not registered yet. Pushing or
// replacing through the reference loads the screen first when needed, then
// hands over to the screen manager. The kinds of reference (from a resource,
// from a scene, not loadable) say how loading works.
class ScreenReference {
public:
    using Callback = std::function<void()>;

    ScreenReference() = default;
    ScreenReference(std::string screenID, bool unloadOnHide) : m_screenID(std::move(screenID)), m_unloadOnHide(unloadOnHide) {}
    ScreenReference(const ScreenReference&) = delete;
    ScreenReference& operator=(const ScreenReference&) = delete;
    virtual ~ScreenReference() = default;

    // Set in the asset data.
    std::string m_screenID;
    // Unload the screen once it has been hidden and is no longer stacked.
    bool m_unloadOnHide = false;

    // Each call names the game's screen manager, which must be owned by a shared pointer.
    bool IsAvailable(const ScreenManager& screens) const;
    void Push(ScreenManager& screens, RequestPtr request, Callback callback);
    void Push(ScreenManager& screens, Callback callback = {}) { Push(screens, nullptr, std::move(callback)); }
    void Replace(ScreenManager& screens, RequestPtr request, Callback callback);
    // Pops until the screen is hidden.
    void Pop(ScreenManager& screens);

    virtual bool IsLoaded() = 0;
    virtual void Load(Callback callback) = 0;
    virtual void Unload() = 0;

private:
    void WhenAvailable(ScreenManager& screens, std::function<void(ScreenManager&)> action);
    void OnScreenHidden(ScreenManager& screens);

    engine::Subscription hidden_;
    // Loading may finish on a later frame; by then this reference may be gone.
    engine::Lifetime lifetime;
};

} // namespace screens

#pragma once

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "screens/Request.h"

#include <functional>
#include <memory>
#include <string>

namespace screens {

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

    bool IsAvailable() const;
    void Push(RequestPtr request, Callback callback);
    void Push(Callback callback = {}) { Push(nullptr, std::move(callback)); }
    void Replace(RequestPtr request, Callback callback);
    // Pops until the screen is hidden.
    void Pop();

    virtual bool IsLoaded() = 0;
    virtual void Load(Callback callback) = 0;
    virtual void Unload() = 0;

private:
    void WhenAvailable(std::function<void()> action);
    void OnScreenHidden();

    engine::Subscription hidden_;
    // Loading may finish on a later frame; by then this reference may be gone.
    engine::Lifetime lifetime;
};

} // namespace screens

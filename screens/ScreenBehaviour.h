#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "screens/IScreen.h"
#include "screens/RequestEvent.h"

#include <memory>
#include <string>

namespace screens {

class ScreenManager;

// A screen that appears and disappears at once: its object is active exactly
// while it is shown. It receives the game's screen manager from the container,
// registers with it when it is created and unregisters when it is destroyed.
// Base of the fading screens and of the game's own screens; a screen that
// takes collaborators of its own calls ScreenBehaviour::Inject first.
class ScreenBehaviour : public engine::Component, public IScreen {
public:
    explicit ScreenBehaviour(std::string id = {}, TransitionType push = TransitionType::Simultaneous,
                             TransitionType pop = TransitionType::Simultaneous);

    // Set in the scene data (before the object is created).
    std::string m_id;
    engine::Event<> m_beforeShow;
    engine::Event<> m_afterShow;
    engine::Event<> m_beforeHide;
    engine::Event<> m_afterHide;
    RequestEvent m_onRequest;
    TransitionType m_pushTransition = TransitionType::Simultaneous;
    TransitionType m_popTransition = TransitionType::Simultaneous;

    engine::Event<>& PreShow() override { return m_beforeShow; }
    engine::Event<>& PostShow() override { return m_afterShow; }
    engine::Event<>& PreHide() override { return m_beforeHide; }
    engine::Event<>& PostHide() override { return m_afterHide; }
    RequestEvent& Requested() { return m_onRequest; }
    const std::string& ID() const override { return m_id; }
    bool IsShown() const override;
    TransitionType PushTransition() const override { return m_pushTransition; }
    TransitionType PopTransition() const override { return m_popTransition; }
    bool IsLoaded() const override { return true; }

    // Resolves the screen manager (a screen needs one to exist).
    void Inject(const engine::Container& container) override;
    // The screen manager this screen is registered with.
    ScreenManager& Screens() const;

    void Show(RequestPtr request, std::function<void()> callback) override;
    void EndShow() override;
    void Hide(std::function<void()> callback) override;
    void EndHide() override;

protected:
    // The creation hook: registers the screen.
    void Awake() override;
    // The destruction hook: unregisters it.
    void OnDestroy() override;

    // Activates the object and enables this component.
    void Activate();
    void Deactivate();

private:
    std::shared_ptr<ScreenManager> screens_;
    bool registered_ = false;
};

} // namespace screens

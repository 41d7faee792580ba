#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Image;
class Label;
} // namespace engine::ui
namespace platform {
class PlaceholderAdverts;
}

namespace monetisation {

// The screen of an advert the offline services put up in place of a real one:
// over everything, taking every touch, with the seconds it still runs and a
// button that skips an interstitial or gives up a rewarded video (which then
// pays nothing). The back key does what the button does. It follows the
// advert on top; with no placeholder adverts bound it never shows.
class AdvertScreen : public engine::Component {
public:
    static constexpr const char* SAMPLE_TEXT = "Sample advert";
    static constexpr const char* VIDEO_COUNTDOWN = "Video advert, {0} s";
    static constexpr const char* COUNTDOWN = "Advert, {0} s";
    static constexpr const char* VIDEO_NOTE = "Watch it to the end to get the reward";
    static constexpr const char* NOTE = "You may skip this advert";
    static constexpr const char* VIDEO_CLOSE = "Close without the reward";
    static constexpr const char* SKIP = "Skip";
    static constexpr const char* VIDEO_PICTURE = "advert_video";
    static constexpr const char* PICTURE = "advert_placeholder";

    // Scene data.
    engine::Ref<engine::Node> m_content;        // shown while an advert is up
    engine::Ref<engine::ui::Label> m_countdown; // "Video advert, 3 s"
    engine::Ref<engine::ui::Label> m_note;
    engine::Ref<engine::ui::Image> m_picture;
    engine::Ref<engine::ui::Image> m_progress; // filled as the advert runs
    engine::Ref<engine::ui::Button> m_closeButton;
    engine::Ref<engine::ui::Label> m_closeCaption;

    void Inject(const engine::Container& container) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Refresh();
    static void SetText(engine::ui::Label* label, const std::string& text);

    std::shared_ptr<platform::PlaceholderAdverts> adverts;
    std::uint64_t shownId = 0;
    int shownSeconds = -1;
    engine::SubscriptionBag subscriptions;
};

} // namespace monetisation

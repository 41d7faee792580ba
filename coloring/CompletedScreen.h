#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "progress/PageID.h"
#include "screens/ScreenBehaviour.h"

#include <memory>

namespace engine::ui {
class RawImage;
class RectTransform;
} // namespace engine::ui

namespace monetisation {
class RegionalEdition;
}

namespace coloring {

class Book;
class PinchController;

// A finished page, opened from the album: the frame grows from the page's
// button to full size, then the picture can be panned and zoomed.
class CompletedScreen : public screens::ScreenBehaviour {
public:
    static constexpr const char* SCREEN_ID = "CompletedScreen";

    CompletedScreen();

    engine::Ref<engine::ui::RectTransform> m_paperFrame;
    engine::Ref<engine::ui::RawImage> m_colorLayer;
    engine::Ref<engine::ui::RawImage> m_linesLayer;
    engine::Ref<PinchController> m_pinch;

    void Inject(const engine::Container& container) override;
    void Show(screens::RequestPtr request, std::function<void()> callback) override;
    void OnBackClicked();

protected:
    void Awake() override;

private:
    void AnimateToIdle(float duration, std::function<void()> callback);
    void LoadPage(app::PageID id);

    std::shared_ptr<Book> book;
    engine::Vec2 idlePosition{};
    engine::Vec2 idleSizeDelta{};
    std::shared_ptr<monetisation::RegionalEdition> regional;
    engine::tween::Sequence grow;
};

} // namespace coloring

#pragma once

#include "engine/core/Math.h"
#include "progress/PageID.h"
#include "screens/Request.h"

#include <functional>
#include <memory>

namespace painting {
class Canvas;
class PageData;
} // namespace painting

namespace coloring {

// Opens a page on the coloring screen. The win animation flies to the page's
// album button; the callbacks tell the album about the win (at once, and when
// the animation has ended) and about a page left unfinished.
class ColoringRequest : public screens::Request {
public:
    using PageCallback = std::function<void(const std::shared_ptr<painting::PageData>&)>;
    using CanvasCallback = std::function<void(const std::shared_ptr<painting::Canvas>&)>;

    ColoringRequest(app::PageID page, engine::Vec2 positionInAlbum, PageCallback winCallback = {}, PageCallback winBumpCallback = {},
                    CanvasCallback giveUpCallback = {})
        : page_(page), positionInAlbum_(positionInAlbum), winCallback_(std::move(winCallback)), winBumpCallback_(std::move(winBumpCallback)),
          giveUpCallback_(std::move(giveUpCallback)) {}

    app::PageID Page() const { return page_; }
    engine::Vec2 PositionInAlbum() const { return positionInAlbum_; }
    const PageCallback& WinCallback() const { return winCallback_; }
    const PageCallback& WinBumpCallback() const { return winBumpCallback_; }
    const CanvasCallback& GiveUpCallback() const { return giveUpCallback_; }

private:
    app::PageID page_;
    engine::Vec2 positionInAlbum_;
    PageCallback winCallback_;
    PageCallback winBumpCallback_;
    CanvasCallback giveUpCallback_;
};

} // namespace coloring

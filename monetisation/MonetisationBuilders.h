#pragma once

namespace engine {
class Node;
}

namespace monetisation {

class AdvertScreen;
class DiaPanel;
class OriginAdsRect;
class RefreshNum;
class TipsPanel;

// Object trees of the regional edition's header, toasts and advert coordinator,
// laid out for the 1080 x 1920 portrait canvas. The parent is a node of a UI
// canvas (with a RectTransform); the components get their collaborators from
// the scene's container (the regional SDK, the settings store, the level state).

// The coin and tip header across the top of the screen: counts, "Buy tip" and "Use tip" tabs.
RefreshNum& BuildCoinsHeader(engine::Node& parent);
// The plain-text toast in the middle of the screen; it never blocks touches.
TipsPanel& BuildTipsPanel(engine::Node& parent);
DiaPanel& BuildDiaPanel(engine::Node& parent);
// The coordinator with its two advert rectangles: `realTrans` (the rectangle form of the
// open-message advert) and `pushItem` (the mini video, in the start screen's lower left).
// The same object holds the GameController of the coins and tips. Its `quitScreen`
// is set by whoever builds the quit panel.
OriginAdsRect& BuildAdCoordinator(engine::Node& parent);
// The screen of the placeholder adverts, filling its parent (a canvas over everything else).
AdvertScreen& BuildAdvertScreen(engine::Node& parent);

} // namespace monetisation

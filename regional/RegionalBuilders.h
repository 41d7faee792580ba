#pragma once

namespace engine {
class Node;
}

namespace regional {

class GMPanel;
class QuitScreen;
class SettingsPanel;

// Object trees of the regional panels, laid out for the 1080 x 1920 portrait
// canvas. The parent is a node of a UI canvas (with a RectTransform); put them
// under the topmost canvas, since they cover every screen. The components get
// the regional SDK from the scene's container and reach the advert coordinator
// through its Instance.

// The quit confirmation, hidden until the back key opens it: "Quit", "Stay" and "Close".
// Hand it to the coordinator: `OriginAdsRect::quitScreen`.
QuitScreen& BuildQuitPanel(engine::Node& parent);
// The service panel of test builds, hidden until shown: "Remove ads", "10000 coins", "Close".
GMPanel& BuildGMPanel(engine::Node& parent);
// The settings pop-up, hidden until Show(): the publisher's links, the feedback line,
// "Remove ads", the test builds' "Service" button, a "Version" button carrying the
// hidden debug gesture, and "Close". The service panel it opens is the child "GMPanel"
// of the returned panel's object.
SettingsPanel& BuildSettingsPanel(engine::Node& parent);

} // namespace regional

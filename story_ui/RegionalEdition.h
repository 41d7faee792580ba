#pragma once

#include <functional>
#include <string>

namespace story_ui {

// The regional edition's pieces the story screens call: the advert
// coordinator, the header's tips button and the coin counter. Each call does
// nothing when its piece is not in the running scene (editions without it).
class RegionalEdition {
public:
    static void OpenPlaqueAds(const std::string& name);
    static void ShowAds_Portrait(const std::string& name, float rate);
    static void HideAds(const std::string& name);
    static void EnableTipsButton(bool enable, std::function<void()> callback);
    static void AddCoin(int coin);
};

} // namespace story_ui

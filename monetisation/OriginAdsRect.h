#pragma once

namespace monetisation {

// The regional edition's advert coordinator. Its switches are shared by the whole game.
class OriginAdsRect {
public:
    // Advert icons on reward buttons are shown; true from the start until the remote switch says otherwise.
    static inline bool IsAudioShowAds = true;
};

} // namespace monetisation

#pragma once

namespace Parlune::Remote {

// The store's rewarded-advert banner: how long its countdown runs and what watching grants.
struct RemoteTimeGem {
    int Time = 0;     // seconds of the banner's countdown
    int GemCount = 0; // gems granted

    bool operator==(const RemoteTimeGem&) const = default;
};

} // namespace Parlune::Remote

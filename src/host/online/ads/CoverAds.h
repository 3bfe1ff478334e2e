#pragma once

#include "host/online/ads/HouseAds.h"

namespace quellory {

class TextField;

/// An ad that covers the whole game and takes all taps and keys. Its close button and the Back key
/// end it, and so does the end of the app, in time for the game to pay what the view has earned.
class CoverAd : public Clip {
protected:
    CoverAd(Stage& stage, const std::string& symbol, const Variables& campaign, HouseAds::ClosedHandler onClosed);

    virtual bool completed() const = 0;

private:
    void close();

    HouseAds::ClosedHandler onClosed_;
};

/// A poster for one machine. It has been seen as soon as it shows, so it can be closed at once.
class interstitialAd final : public CoverAd {
public:
    interstitialAd(Stage& stage, const Variables& campaign, HouseAds::ClosedHandler onClosed)
        : CoverAd(stage, "interstitialAd", campaign, std::move(onClosed)) {}

private:
    bool completed() const override { return true; }
};

/// A short film of a winning spin, with a countdown. It can be closed at any time, but counts as
/// watched only once the countdown has run out, and it says which of the two holds.
class rewardedAd final : public CoverAd {
public:
    rewardedAd(Stage& stage, const Variables& campaign, HouseAds::ClosedHandler onClosed);

private:
    bool completed() const override { return secondsLeft_ == 0; }
    void showSecondsLeft();

    Clip& status_;
    TextField& countdown_;
    int secondsLeft_;
};

} // namespace quellory

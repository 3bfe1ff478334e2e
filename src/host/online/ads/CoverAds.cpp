/*
 * Gives covering ads their common ending and the rewarded film its countdown. The close button,
 * the Back key and the app's quit event all lead to `close`, which takes the ad away and then
 * tells the handler whether it was completed.
 */
#include "host/online/ads/CoverAds.h"

#include "platform/display/TextField.h"

namespace quellory {
namespace {

constexpr int FILM_SECONDS = 5;

} // namespace

CoverAd::CoverAd(Stage& stage, const std::string& symbol, const Variables& campaign, HouseAds::ClosedHandler onClosed)
    : Clip(stage, symbol, campaign), onClosed_(std::move(onClosed)) {
    child("closeBtn").onTap([this] { close(); });
    onKey([this](Key key) {
        if (key == Key::back) {
            close();
        }
    });
    onAppEvent([this](AppEvent event) {
        if (event == AppEvent::quit) {
            close();
        }
    });
}

void CoverAd::close() {
    remove();
    onClosed_(completed());
}

rewardedAd::rewardedAd(Stage& stage, const Variables& campaign, HouseAds::ClosedHandler onClosed)
    : CoverAd(stage, "rewardedAd", campaign, std::move(onClosed)), status_(child("status")),
      countdown_(child<TextField>("countdown")), secondsLeft_(FILM_SECONDS) {
    child<DisplayObject>("progress")
        .tween({.scaleX = 1, .duration = std::chrono::seconds(FILM_SECONDS), .ease = ease::linear});
    // Five ticks bring the count from 5 to 0, so `completed` turns true on the last one, as the
    // progress bar fills.
    repeat(FILM_SECONDS, 1s, [this] {
        --secondsLeft_;
        showSecondsLeft();
    });
    // Shows the full count at once instead of after the first tick.
    showSecondsLeft();
}

void rewardedAd::showSecondsLeft() {
    countdown_.setText(std::to_string(secondsLeft_));
    status_.gotoAndStop(completed() ? "earned" : "watching");
}

} // namespace quellory

/*
 * Posts the player's balance and level, then opens the ranking page together with a backdrop and a
 * close button. The backdrop's reference doubles as the sign that the board is open, so the three
 * objects are added and removed together.
 */
#include "shell/LeaderBoard.h"

#include "platform/display/Button.h"

namespace quellory {
namespace {

constexpr Rect VIEWPORT{40, 70, 400, 640};

} // namespace

void LeaderBoard::showLeaderBoard() {
    // A second call while the board is open would post the score again and replace the references
    // that `removeLeaderBoard` needs.
    if (leaderBoardOn()) {
        return;
    }
    submitScore();
    leaderClose_ = context_.main.add<Clip>("loading");
    leaderClose_->onTap([this] { removeLeaderBoard(); });
    closeButtonMc_ = context_.main.add<Button>("closeButtonBtn");
    closeButtonMc_->onTap([this] { removeLeaderBoard(); });
    webView_ = context_.services.webViews.open(context_.main, VIEWPORT, pageAddress());
}

void LeaderBoard::removeLeaderBoard() {
    leaderClose_.remove();
    closeButtonMc_.remove();
    webView_.remove();
    // Closings from `ScreenFlow::openLobby` come through here too, so they count in the pacing
    // like a tap.
    pacing_.leaderBoardClosed();
}

void LeaderBoard::submitScore() {
    // Level 7 gives {"levelNumber": 7}, and a profile with no level sends 1. The quotes, braces
    // and space are why the text is percent-encoded before it joins the form.
    const std::string userData = "{\"levelNumber\": " + std::to_string(context_.profile.levelNumber.valueOr(1)) + "}";
    const std::string form = "status=postScore&deviceID=" + encodedDeviceId() +
                             "&score=" + context_.profile.balance().digits() + "&userData=" + percentEncoded(userData);
    context_.services.http.post(context_.services.settings.scoreServer + "/post/quellory/score/", form,
                                [](const std::optional<std::string>& /*reply*/) {});
}

std::string LeaderBoard::pageAddress() const {
    return context_.services.settings.scoreServer + "/get/quellory/webviewleaderboard/alltime/" +
           context_.profile.balance().digits() + "/" + encodedDeviceId();
}

std::string LeaderBoard::encodedDeviceId() const {
    return percentEncoded(context_.services.bannerNetwork.deviceId());
}

} // namespace quellory

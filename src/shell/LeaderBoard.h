#pragma once

#include "shell/AdPacing.h"

namespace quellory {

/// The score server's ranking, in a web view over whatever is showing. Every opening also posts
/// the player's score; nobody waits for the reply.
class LeaderBoard {
public:
    LeaderBoard(const ShellContext& context, AdPacing& pacing) : context_(context), pacing_(pacing) {}

    void showLeaderBoard();
    void removeLeaderBoard();
    bool leaderBoardOn() const { return static_cast<bool>(leaderClose_); }

private:
    void submitScore();
    std::string pageAddress() const;
    std::string encodedDeviceId() const;

    const ShellContext& context_;
    AdPacing& pacing_;
    /// The backdrop.
    Ref<DisplayObject> leaderClose_;
    Ref<DisplayObject> closeButtonMc_;
    Ref<DisplayObject> webView_;
};

} // namespace quellory

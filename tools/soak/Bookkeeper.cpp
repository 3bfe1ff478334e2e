/*
 * Turns what the player taps into ledger entries, using figures read off the display rather than
 * the game's balance. watch() puts a spin or hand watcher on a newly opened screen; tap() books
 * what a button promises, passes the tap on, then books what shows only afterwards. A video spans
 * several calls: its offer is read before the tap, kept once the video appears, and booked when it
 * is closed or interrupted. Taps must therefore go through tap(), and interrupting() must come
 * before Back or a quit.
 */
#include "soak/Bookkeeper.h"

#include "engine/slotMachine.h"
#include "soak/Readings.h"

namespace quellory {
namespace {

// The game's promises are written out again here, so that a slip in its own figures shows.
constexpr Credits HOURLY_AWARD = 500;
constexpr Credits VIDEO_REFILL = 10'000;
constexpr std::int64_t PIGGY_ROUNDED_UP_TO = 50;

constexpr int EARNED_FRAME = 2;
constexpr int LAST_RED_CARD_FRAME = 3;

/// The pop-up or screen of this name around a button, or null.
DisplayObject* around(const DisplayObject& button, std::string_view name) {
    DisplayObject* holder = button.parent();
    while (holder != nullptr && holder->name != name) {
        holder = holder->parent();
    }
    return holder;
}

// Integer division drops the remainder, so a full multiple stays as it is: with a step of 50, 101
// gives 150 / 50 * 50 = 150, while 100 gives 149 / 50 * 50 = 100. Meant for amounts of 0 or more.
std::int64_t roundedUp(std::int64_t amount, std::int64_t step) {
    return (amount + step - 1) / step * step;
}

} // namespace

void Bookkeeper::watch(Screen& screen) {
    factors_.takeBoxMultiplier();
    if (auto* machine = dynamic_cast<slotMachine*>(&screen)) {
        machine->attach(std::make_unique<SpinWatcher>(*machine, ledger_, factors_));
        // The machine owns the watcher after attach(), so the plain pointer is fetched back from
        // it.
        spins_ = machine->feature<SpinWatcher>();
    } else {
        hands_ = screen.add<HandWatcher>(screen, ledger_);
    }
}

void Bookkeeper::tap(DisplayObject& button, Point point) {
    // The tap may be the end of the button and its pop-up, so they are read first.
    Stage& stage = button.stage();
    const std::string name = button.name;
    const std::optional<VideoOffer> offer = videoOfferOf(button);
    const bool picksBox = around(button, "miniGame") != nullptr;
    factors_.playerActsAt(stage.timeline().now());
    // Must come before the tap, as the promised figures and the state of a video are read from
    // objects that the tap may remove.
    bookPromiseOf(button);

    stage.tap(point);

    if (offer) {
        videoAskedFor(stage, *offer);
    } else if (picksBox) {
        factors_.setBoxMultiplier(numberAt(stage.root(), "congratsPageMc.multiVal"));
    } else if (name == "redBtn" || name == "blackBtn") {
        // The outcome is read off the card, so this has to wait until the tap has gone through.
        bookDoubleUp(stage.root().child("cardMiniGame"), name == "redBtn");
    } else if (hands_) {
        hands_->look();
    }
}

void Bookkeeper::interrupting(Stage& stage) {
    factors_.playerActsAt(stage.timeline().now());
    if (video_) {
        bookVideo();
    }
}

std::optional<Bookkeeper::VideoOffer> Bookkeeper::videoOfferOf(const DisplayObject& button) {
    if (button.name == "levelWatchBtn") {
        const Credits reward = numberAt(*around(button, "levelUpMsg"), "winCredit");
        // With 500 on the pop-up, a watched video is worth 1,000 and one broken off still 500.
        return VideoOffer{.what = "level", .watched = reward * 2, .brokenOff = reward};
    }
    if (button.name == "breakBtn") {
        const std::int64_t savings = numberAt(*around(button, "piggyMc"), "winningText");
        return VideoOffer{.what = "piggy", .watched = roundedUp(savings, PIGGY_ROUNDED_UP_TO)};
    }
    if (button.name == "noCreditWatch") {
        return VideoOffer{.what = "refill", .watched = VIDEO_REFILL};
    }
    // The button of the same name in the lobby makes no such offer and falls through to the empty
    // result.
    if (button.name == "videoBtn" && around(button, "lobby") == nullptr) {
        return VideoOffer{.what = "doubled minute", .doublesWins = true};
    }
    if (button.name == "levelWatch" || button.name == "rollerWatch") {
        return VideoOffer{.what = button.name == "levelWatch" ? "level boost" : "ticket"};
    }
    return std::nullopt;
}

void Bookkeeper::videoAskedFor(Stage& stage, const VideoOffer& offer) {
    if (DisplayObject* video = stage.root().find("rewardedAd")) {
        video_ = *video;
        offer_ = offer;
    } else {
        // Whether a video comes is known only after the tap. Without one, the player gets the same
        // as for breaking it off.
        ledger_.award(offer.what + ", no video came", offer.brokenOff);
    }
}

void Bookkeeper::bookVideo() {
    // The status frame alone tells a watched video from one broken off, so this needs the video to
    // be on the stage still.
    if (video_->child("status").frame() != EARNED_FRAME) {
        ledger_.award(offer_.what + ", video broken off", offer_.brokenOff);
        return;
    }
    ledger_.award(offer_.what + ", video watched", offer_.watched);
    if (offer_.doublesWins) {
        factors_.startDoubledMinute(video_->stage().timeline().now());
    }
}

void Bookkeeper::bookPromiseOf(const DisplayObject& button) {
    // Several pop-ups share the name "collectBtn", so a button is identified by its own name
    // together with the pop-up around it.
    const auto popUpOf = [&](std::string_view popUp, std::string_view name = "collectBtn") {
        return button.name == name ? around(button, popUp) : nullptr;
    };
    if (popUpOf("rewardedAd", "closeBtn") != nullptr) {
        bookVideo();
    } else if (popUpOf("insurePage", "insureBtn") != nullptr) {
        hands_->insure();
    } else if (const auto* level = popUpOf("levelUpMsg", "okBtn")) {
        ledger_.award("level", numberAt(*level, "winCredit"));
    } else if (const auto* tournament = popUpOf("tournyWon")) {
        ledger_.award("tournament", numberAt(*tournament, "wonCredit"));
    } else if (const auto* daily = popUpOf("dailySpin")) {
        ledger_.award("daily wheel", numberUnderPointer(*daily));
    } else if (popUpOf("hourlyBonusMc") != nullptr) {
        ledger_.award("hourly bonus", HOURLY_AWARD);
    } else if (popUpOf("outOfCredits") != nullptr) {
        ledger_.award("refill", HOURLY_AWARD);
    } else if (const auto* prize = popUpOf("wheelBonusPop")) {
        bookBonusRound(*prize);
    } else if (const auto* zeusPrize = popUpOf("wheelBonusPopZeus")) {
        bookBonusRound(*zeusPrize);
    }
}

// Works the prize out from the bet and the board or wheel behind the pop-up, books it, and then
// requires the ledger to have moved by exactly the amount shown. A bet of 100 on a "25x" segment
// must show 2,500. The pop-up has to be a direct child of the machine.
void Bookkeeper::bookBonusRound(const DisplayObject& popUp) {
    const DisplayObject& machine = *popUp.parent();
    const Credits shown = numberAt(popUp, "winningText");
    const Credits before = ledger_.balance();
    if (const DisplayObject* ring = machine.find("zeusMiniGame")) {
        ledger_.award("ring of shields", spins_->bet() * numberOnLitTile(*ring, "zeusMini"));
    } else if (const DisplayObject* pyramid = machine.find("pharaohMiniGame")) {
        // A multiplier of 0 means a segment without digits, such as "JACKPOT"; its prize is read
        // from the machine's jackpot text instead.
        ledger_.award("pyramid", spins_->bet() * numberOnLitTile(*pyramid, "pharaoh"));
    } else if (const std::int64_t multiplier = numberUnderPointer(machine)) {
        ledger_.award("bonus wheel", spins_->bet() * multiplier);
    } else {
        ledger_.award("bonus wheel's jackpot", numberAt(machine, "jackpotText"));
    }
    if (!spins_->takeBonusRound() || ledger_.balance() - before != shown) {
        throw std::runtime_error("a bonus round offers " + shown.digits() + ", which is not what it came to");
    }
}

void Bookkeeper::bookDoubleUp(const DisplayObject& cardGame, bool choseRed) {
    ledger_.stake("double-up", numberAt(cardGame, "currentWin"));
    // Both sides are booleans, so equality covers both colours: red wins up to frame 3, black from
    // frame 4. A wrong guess leaves just the stake booked.
    if (choseRed == (cardGame.child("cards").frame() <= LAST_RED_CARD_FRAME)) {
        ledger_.award("double-up", numberAt(cardGame, "possibleWin"));
    }
}

} // namespace quellory

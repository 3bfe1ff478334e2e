/*
 * Sets up the shell, adds the first lobby when it reaches the stage, and hands app events and
 * finished videos to the part concerned. All the parts are built on one shared context. A video
 * request first notes the screen that asked; when the video ends, its value decides between a
 * boost, the piggy savings, a ticket and plain credits.
 */
#include "shell/Main.h"

#include "common/HourlyClock.h"
#include "common/RewardCodes.h"
#include "platform/display/Stage.h"
#include "shell/AdGate.h"

namespace quellory {
namespace {

constexpr Duration TOAST_TIME = 2500ms;

} // namespace

// Members are initialised in the order the header declares them, so the services, profile and run
// state must stay above `context_`, and `context_` above the parts built from it.
Main::Main(Stage& stage, const Services& services)
    : DisplayObject(stage, "Main"), services_(services), profile_(services.store),
      uiPictures_(stage.artwork().picturesIn("ui")), context_{*this, services_, profile_, run_,
                                                              add<adManager>(services_, profile_, *this)} {
    profile_.piggyAmount.saveIfAbsent(0);
    // A stored answer is kept for later runs, so the service is asked only while there is none.
    if (!profile_.adStatus.get()) {
        loadLocation(context_);
    }
    onAppEvent([this](AppEvent event) { handleAppEvent(event); });
    onAddedToStage([this] { meOnStage(); });
}

void Main::meOnStage() {
    flow_.addLobby();
    if (services_.social.isSupported()) {
        services_.social.initialise(services_.settings.socialAppId);
    }
}

void Main::handleAppEvent(AppEvent event) {
    // Quitting pays what is under way on every platform. The other events count only on a device,
    // where whatever is not `activate` mutes the sound.
    if (event == AppEvent::quit) {
        flow_.playOut();
    } else if (isDevice() && event == AppEvent::activate) {
        handleActivate();
    } else if (isDevice()) {
        handleDeactivate();
    }
}

void Main::handleActivate() {
    services_.lifeCycle.keepScreenAwake();
    // Going into the background mutes without changing the saved setting, so a player who chose
    // silence stays muted on return.
    if (isSoundOn(profile_)) {
        stage().sounds().setVolume(1);
    }
}

void Main::handleDeactivate() {
    stage().sounds().setVolume(0);
}

void Main::openSettingsPage(Screen& screen) {
    boosts_.setLastMachinePlayed(screen);
    flow_.openSettingsPage(screen);
}

void Main::setTimeLeftForBonus() {
    HourlyClock(profile_).restart(stage().now());
}

bool Main::displayIncentivizedAd(Credits before, Credits after, Screen& requester) {
    boosts_.setLastMachinePlayed(requester);
    return context_.adSelector.showVideo(before, after);
}

void Main::onVideoAdFinished(Credits value) {
    // Four values are codes and anything else is an amount to credit, so no amount may equal a
    // code.
    if (value == DOUBLE_WIN_REWARD_CODE) {
        boosts_.startDoubleWin();
    } else if (value == LEVEL_BOOST_REWARD_CODE) {
        boosts_.startLevelBoost();
    } else if (value == PIGGY_BREAK_REWARD_CODE) {
        bonuses_.breakPiggy([this](Credits savings) { flow_.credit(savings); });
    } else if (value == TICKET_REWARD_CODE) {
        highRollerRoom_.grantTicket();
    } else {
        flow_.credit(value);
    }
}

void Main::showToast() {
    auto& toast = add<Clip>("noVideoToast");
    toast.after(TOAST_TIME, [&toast] { toast.remove(); });
}

} // namespace quellory

/*
 * Leads from an offer pop-up into high mode for 2 tickets, or to a video when there are too few.
 * Each step removes its own pop-up before the next one opens. The ticket count is read from the
 * profile whenever it is needed, so no copy here can go stale.
 */
#include "shell/HighRollerRoom.h"

#include "common/CreditsText.h"
#include "common/RewardCodes.h"
#include "engine/parts/Bets.h"

namespace quellory {
namespace {

constexpr int TICKETS_TO_ENTER = 2;

} // namespace

void HighRollerRoom::enterHighMode() {
    Clip& highPop = openPopUp("highPop", "noThanks");
    highPop.child("enterBtn").onTap([this, &highPop] { enterHighNow(highPop); });
    if (tickets() > 0) {
        context_.adSelector.loadInterAds();
    }
}

void HighRollerRoom::enterHighNow(Clip& highPop) {
    highPop.remove();
    // With 1 ticket the player is offered the video and pays nothing; with 3, entering leaves 1.
    if (tickets() < TICKETS_TO_ENTER) {
        offerTicketVideo();
        return;
    }
    setTickets(tickets() - TICKETS_TO_ENTER);
    context_.run.highMode = true;
    // A lobby that is standing changes its look now; one built later reads `highMode` in
    // `ScreenFlow::addLobby`.
    if (context_.lobbyPage) {
        context_.lobbyPage->showHighRollerLook();
    }
    openPopUp("highWelcome", "thanks");
    context_.adSelector.showInterAds();
}

void HighRollerRoom::offerTicketVideo() {
    Clip& noTicketPop = openPopUp("noTicketPop", "noThanks");
    noTicketPop.child("rollerWatch").onTap([this, &noTicketPop] { ticketWatch(noTicketPop); });
}

void HighRollerRoom::ticketWatch(Clip& noTicketPop) {
    noTicketPop.remove();
    // `Main::onVideoAdFinished` grants one ticket when it receives this code.
    context_.adSelector.showVideo(0, TICKET_REWARD_CODE);
}

Clip& HighRollerRoom::openPopUp(const std::string& symbol, std::string_view closeButton) {
    // The count is taken as the pop-up opens, so the welcome, opened after payment, gets what is
    // left.
    const Variables terms{{"price", std::to_string(TICKETS_TO_ENTER)},
                          {"tickets", std::to_string(tickets())},
                          {"highestBet", withThousands(Bets::HIGHEST_BET)}};
    auto& popUp = context_.main.add<Clip>(symbol, terms);
    popUp.child(closeButton).onTap([&popUp] { popUp.remove(); });
    return popUp;
}

void HighRollerRoom::setTickets(int count) {
    context_.profile.totalTicket.save(count);
    if (context_.lobbyPage) {
        context_.lobbyPage->showTickets();
    }
}

} // namespace quellory

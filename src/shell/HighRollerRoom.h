#pragma once

#include "shell/ShellContext.h"

namespace quellory {

/// The way into the high-roller room, and the tickets that pay for it. Once entered, the room lasts
/// for the run: it lifts every machine's bet ceiling and changes the lobby's look.
class HighRollerRoom {
public:
    explicit HighRollerRoom(const ShellContext& context) : context_(context) {}

    /// Opens the offer.
    void enterHighMode();
    void grantTicket() { setTickets(tickets() + 1); }

private:
    void enterHighNow(Clip& highPop);
    void offerTicketVideo();
    void ticketWatch(Clip& noTicketPop);
    Clip& openPopUp(const std::string& symbol, std::string_view closeButton);
    int tickets() const { return context_.profile.totalTicket.valueOr(0); }
    void setTickets(int count);

    const ShellContext& context_;
};

} // namespace quellory

#pragma once

#include "blackjack/Hand.h"
#include "platform/display/Clip.h"

namespace quellory::blackjack {

/// A playing card on the table, face down at first. It has a labelled frame for each face and one
/// for the back; a face is put together only when it is shown.
class Card final : public Clip {
public:
    Card(Stage& stage, std::string instanceName);

    void showFace(CardRecord record);
    /// The same with a flick of the wrist; does nothing to a card that lies face up.
    void turnOver(CardRecord record);

private:
    Ref<Clip> face_;
};

} // namespace quellory::blackjack

#pragma once

#include "gallery/Album.h"
#include "harness/RiggedReels.h"
#include "shell/Main.h"

namespace quellory::gallery {

/// One run of the real game by a well-off regular who carries a camera. A scene changes the profile
/// as it needs, enters the lobby and plays on from there. Whatever does not go as planned throws.
class Visit {
public:
    explicit Visit(Album& album);

    void enterLobby();
    /// From the lobby's first page, or from any page before the machine's.
    slotMachine& openMachine(std::string_view name);
    void turnLobbyPage();
    /// Closes an interstitial, if one came, and waits for the splash screen to go.
    void waitOutSplash();

    void tap(const std::string& path);
    void waitFor(const std::string& path);
    void startSpin(const Stops& stops);
    void waitForRest();
    void watchVideo();

    /// Lets things settle, by default for as long as a pop-up takes to open, and takes a picture.
    void shoot(const std::string& title, Duration after = 600ms);
    /// Takes a contact sheet's worth of pictures at even steps.
    void film(Duration length);

    Main& shell() { return game.get<Main>("Main"); }

    Harness game{{.device = true}};
    Profile& profile = game.profile();

private:
    Album& album_;
    Ref<slotMachine> machine_;
};

} // namespace quellory::gallery

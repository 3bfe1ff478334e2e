#pragma once

#include "common/Profile.h"
#include "platform/display/Clip.h"

namespace quellory {

bool isSoundOn(const Profile& profile);

/// What the two settings pages share: the sound switch, and a dark surround that closes the page.
class SettingsPage : public Clip {
protected:
    SettingsPage(Stage& stage, const std::string& symbol, Profile& profile);

    Profile& profile() const { return profile_; }

private:
    void changeSoundStatus();
    void applySoundStatus();

    Profile& profile_;
};

/// The settings over the lobby and the blackjack table. Its second switch decides whether bonus
/// reminders are scheduled from now on.
class lobbySettings final : public SettingsPage {
public:
    lobbySettings(Stage& stage, Profile& profile);

private:
    void changeNotificationStatus();
    void showNotificationStatus();
};

/// The settings over a machine, which also lead to the leaderboard and the lobby.
class settingsMc final : public SettingsPage {
public:
    settingsMc(Stage& stage, Profile& profile, Action showLeaderBoard, Action gotoLobby);
};

} // namespace quellory

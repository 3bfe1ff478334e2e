/*
 * Keeps each switch as a stored "on" or "off" and redraws its button from the stored value after
 * every change. The sound switch belongs to the shared base, which also sets the stage volume; the
 * two pages add their own buttons in their constructors.
 */
#include "shell/SettingsPages.h"

#include "platform/display/Stage.h"

namespace quellory {

bool isSoundOn(const Profile& profile) {
    // Nothing stored counts as on; any stored text other than "on" counts as off.
    return profile.soundStatus.valueOr("on") == "on";
}

SettingsPage::SettingsPage(Stage& stage, const std::string& symbol, Profile& profile)
    : Clip(stage, symbol), profile_(profile) {
    profile_.soundStatus.saveIfAbsent("on");
    // Opening the page also brings the volume into line with the setting, not just the button.
    applySoundStatus();
    child("soundOnOff").onTap([this] { changeSoundStatus(); });
    child<DisplayObject>("blackArea").onTap([this] { remove(); });
}

void SettingsPage::changeSoundStatus() {
    profile_.soundStatus.save(isSoundOn(profile_) ? "off" : "on");
    applySoundStatus();
}

void SettingsPage::applySoundStatus() {
    const bool on = isSoundOn(profile_);
    child("soundOnOff").gotoAndStop(on ? "on" : "off");
    stage().sounds().setVolume(on ? 1 : 0);
}

lobbySettings::lobbySettings(Stage& stage, Profile& profile) : SettingsPage(stage, "lobbySettings", profile) {
    showNotificationStatus();
    child("notificationOnOff").onTap([this] { changeNotificationStatus(); });
}

void lobbySettings::changeNotificationStatus() {
    auto& status = profile().notificationStatus;
    // An unset status reads as on, so the first tap stores "off". `showNotificationStatus` draws
    // unset as on too, which keeps the button and the tap in step.
    status.save(status.valueOr("on") == "on" ? "off" : "on");
    showNotificationStatus();
}

void lobbySettings::showNotificationStatus() {
    child("notificationOnOff").gotoAndStop(profile().notificationStatus.get() == "off" ? "off" : "on");
}

settingsMc::settingsMc(Stage& stage, Profile& profile, Action showLeaderBoard, Action gotoLobby)
    : SettingsPage(stage, "settingsMc", profile) {
    child("leaderBoard").onTap(std::move(showLeaderBoard));
    child("lobbyBtn").onTap(std::move(gotoLobby));
}

} // namespace quellory

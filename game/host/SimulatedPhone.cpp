#include "game/host/SimulatedPhone.h"

#include "game/host/HostObjects.h"

eng::SimulatedHostTable SimulatedPhoneTable(std::function<bool()> hasMicrophone) {
    eng::SimulatedHostTable t;
    // The continue step shows nothing on the desktop and lets the home scene in at once.
    t.replies.push_back(
        {"prikaziContinue", {HostObjects::Loading, "nastaviContinueIzAS", ""}, 0.0, {}});
    // A rewarded video is "ready" a few seconds after the game asks.
    t.replies.push_back(
        {"ImaLiVideoReward", {HostObjects::Ads, "IzAS_statusRewardVideo", ""}, 3.0, {}});
    // The desktop's microphone check reports whether a capture device exists.
    std::function<std::string()> works;
    if (hasMicrophone) works = [hasMicrophone] { return std::string(hasMicrophone() ? "1" : "0"); };
    t.replies.push_back(
        {"ProveriMikrofon", {HostObjects::MicrophoneCheck, "IzASo_Mikrofon", "1"}, 0.0, works});
    t.video = {"ShowRewardVide0", {HostObjects::Ads, "IzAS_OdgledaoVideo", ""}, 5.0};
    t.permission.query = "HasAudioRecordingPremission";
    t.permission.request = "RequestAudioRecordingPremission";
    t.permission.answer = {HostObjects::Permission, "GivePremissionToRecordAudioFromAS", ""};
    t.notification = {"SandNotification", "Pet"};
    t.loggedMethods = {"callFlurry", "SandNotification"};
    t.quietMethods = {"Zazaved_Reklame", "ShowBanner", "HideBanner"};
    return t;
}

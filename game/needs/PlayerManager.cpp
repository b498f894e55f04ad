#include "game/needs/PlayerManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "game/core/Loading.h"
#include "game/core/Managers.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/core/StoredValues.h"
#include "game/home/RoomManager.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/TimeStamp.h"
#include "game/needs/WCManager.h"

namespace {

void ShowMeter(NeedMeter* meter) {
    if (!meter) return;
    meter->SetSlider();
    meter->SetPercentageText();
}

// A meter as saved: with the points its running rise is still to add, within 0..100.
float SavedValue(const NeedMeter& meter) {
    const float v = meter.ValueAfterRise();
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 100.0f);
}

void MovePet(const glm::vec3& position) {
    RoomManager* room = Managers::Room();
    if (room && room->Character) room->Character->transform.SetPosition(position);
}

}  // namespace

void PlayerManager::Startup() {
    eng::GameObject& self = gameObject();
    play = self.GetComponent<PlayManager>();
    eat = self.GetComponent<EatManager>();
    wc = self.GetComponent<WCManager>();
    sleep = self.GetComponent<SleepManager>();

    AutoLoad();
    for (NeedMeter* meter : {static_cast<NeedMeter*>(play), static_cast<NeedMeter*>(eat),
                             static_cast<NeedMeter*>(wc), static_cast<NeedMeter*>(sleep)})
        ShowMeter(meter);

    RoomManager* room = Managers::Room();
    if (!isAwake && room && !room->isShown(Rooms::BedRoom)) MovePet(room->PausePosition);

    setStatus(ManagerStatus::Started);
    AutoLoad();
}

void PlayerManager::AutoSave() {
    // Whoever saves (focus loss, coffee, gym, a launcher), the stamp is the moment of this save:
    // an older stamp would charge the time before it a second time on the next start.
    if (eng::Engine* running = eng::Engine::Current()) {
        const eng::LocalDateTime now = running->wallClock().Now();
        _timeOnSave = TimeStamp::SecondsOfMonth(now);
        _timeOnSaveFull = now.ToEpochSeconds();
        _timeOnSaveUtc = running->wallClock().NowUtcSeconds();
    }
    Preferences::SetInt(PrefsKeys::timeOnSave, _timeOnSave);
    if (_timeOnSaveFull)
        Preferences::SetString(PrefsKeys::timeOnSaveEpoch, TimeStamp::FullText(*_timeOnSaveFull));
    if (_timeOnSaveUtc && _timeOnSaveFull) {
        Preferences::SetString(PrefsKeys::timeOnSaveUtc, TimeStamp::FullText(*_timeOnSaveUtc));
        Preferences::SetInt(PrefsKeys::timeOnSaveZone,
                            static_cast<int>(*_timeOnSaveFull - *_timeOnSaveUtc));
    }
    if (play) Preferences::SetFloat(PrefsKeys::playValue, SavedValue(*play));
    if (eat) Preferences::SetFloat(PrefsKeys::eatValue, SavedValue(*eat));
    if (wc) Preferences::SetFloat(PrefsKeys::wcValue, SavedValue(*wc));
    if (sleep) Preferences::SetFloat(PrefsKeys::sleepValue, SavedValue(*sleep));
    Preferences::SetInt(PrefsKeys::isAwake, isAwake ? 1 : 0);
    Preferences::Save();
}

void PlayerManager::AutoLoad() {
    _timeOnSave = Preferences::GetInt(PrefsKeys::timeOnSave);
    LoadFullStamps();
    if (play) play->value = StoredValues::Meter(PrefsKeys::playValue);
    if (eat) eat->value = StoredValues::Meter(PrefsKeys::eatValue);
    if (wc) wc->value = StoredValues::Meter(PrefsKeys::wcValue);
    if (sleep) {
        sleep->value = StoredValues::Meter(PrefsKeys::sleepValue);
        sleep->SetSlider();
    }
    // A first run has no saved flag yet: its pet is awake from the start (the rooms read the
    // flag before the first set-up would wake it).
    isAwake = Preferences::HasKey(PrefsKeys::firstLaunch)
                  ? Preferences::GetInt(PrefsKeys::isAwake) == 1
                  : true;
}

void PlayerManager::LoadFullStamps() {
    _timeOnSaveFull = std::nullopt;
    _timeOnSaveUtc = std::nullopt;
    std::string unusable;
    // The local full stamp counts only if it belongs to the same save as the seconds-of-month
    // one; the UTC stamp only beside that one, at the zone offset it was written with (a version
    // that knew neither key may have saved since).
    if (Preferences::HasKey(PrefsKeys::timeOnSaveEpoch)) {
        const std::string text = Preferences::GetString(PrefsKeys::timeOnSaveEpoch);
        const auto full = TimeStamp::ParseFull(text);
        if (!full)
            unusable = "\"" + std::string(PrefsKeys::timeOnSaveEpoch) + "\" \"" + text + "\"";
        if (full &&
            TimeStamp::SecondsOfMonth(eng::LocalDateTime::FromEpochSeconds(*full)) == _timeOnSave)
            _timeOnSaveFull = full;
    }
    if (_timeOnSaveFull && Preferences::HasKey(PrefsKeys::timeOnSaveUtc)) {
        const std::string text = Preferences::GetString(PrefsKeys::timeOnSaveUtc);
        const auto utc = TimeStamp::ParseFull(text);
        constexpr std::int64_t kWidestZoneSeconds = 26 * 3600;
        if (!utc) unusable = "\"" + std::string(PrefsKeys::timeOnSaveUtc) + "\" \"" + text + "\"";
        if (utc && std::abs(*utc - *_timeOnSaveFull) <= kWidestZoneSeconds &&
            Preferences::HasKey(PrefsKeys::timeOnSaveZone) &&
            *_timeOnSaveFull - *utc == Preferences::GetInt(PrefsKeys::timeOnSaveZone))
            _timeOnSaveUtc = utc;
    }
    if (!unusable.empty() && !badStampLogged_) {
        badStampLogged_ = true;
        eng::LogWarning("stored save stamp " + unusable +
                        " is not a moment the game can use; the time away is measured without it");
    }
}

std::int64_t PlayerManager::SecondsSinceSave(const eng::LocalDateTime& now) const {
    // Real time when the save has it, so that a daylight-saving or zone change counts as the
    // minutes that really passed; else the local calendar; else the old seconds-of-month stamp.
    std::int64_t passed = 0;
    if (_timeOnSaveUtc)
        passed = engine().wallClock().NowUtcSeconds() - *_timeOnSaveUtc;
    else if (_timeOnSaveFull)
        passed = now.ToEpochSeconds() - *_timeOnSaveFull;
    else
        passed = std::int64_t{_timeOnAwake} - _timeOnSave;
    return std::max<std::int64_t>(passed, 0);
}

void PlayerManager::Init() {
    initialised_ = true;
    if (Preferences::HasKey(PrefsKeys::firstLaunch)) {
        const eng::LocalDateTime now = engine().wallClock().Now();
        _timeOnAwake = TimeStamp::SecondsOfMonth(now);
        _timePassed = static_cast<float>(SecondsSinceSave(now));

        // Each meter loses one point per its own falling interval; fractions are kept.
        for (NeedMeter* meter : {static_cast<NeedMeter*>(play), static_cast<NeedMeter*>(eat),
                                 static_cast<NeedMeter*>(wc)}) {
            if (!meter) continue;
            if (meter->decSpeed > 0.0f) meter->value -= _timePassed / meter->decSpeed;
            meter->value = std::clamp(meter->value, 0.0f, 100.0f);
            meter->SetSlider();
        }
        // A sleeping pet rests at its own pace away (a night refills it), an awake one tires.
        if (sleep) {
            const float speed = sleep->AwaySpeed(!isAwake);
            const float d = speed > 0.0f ? _timePassed / speed : 0.0f;
            sleep->value += isAwake ? -d : d;
            sleep->value = std::clamp(sleep->value, 0.0f, 100.0f);
            sleep->SetSlider();
        }
    } else {
        for (NeedMeter* meter : {static_cast<NeedMeter*>(play), static_cast<NeedMeter*>(eat),
                                 static_cast<NeedMeter*>(wc), static_cast<NeedMeter*>(sleep)}) {
            if (!meter) continue;
            meter->value = 60.0f;
            meter->SetSlider();
        }
        if (RoomManager* room = Managers::Room()) MovePet(room->CharacterLivingRoomPostion);
        isAwake = true;
    }

    if (play) play->DecPlayValue();
    if (eat) eat->DecEatValue();
    if (wc) wc->DecWCValue();
    if (sleep) sleep->IncDecSleepValue();
}

eng::Sequence PlayerManager::Waith(float Time) {
    co_await eng::WaitSeconds(Time);
    if (Loading::isFocus1) {
        AutoLoad();
        Init();
    }
}

void PlayerManager::OnEnable() {
    StartSequence(Waith(0.1f));
}

void PlayerManager::Start() {
    // The engine sends no focus event when the application starts. After the loading scene,
    // Waith initialises; a home scene opened without it takes its first frame as the focus the
    // application gains, so the meters are set up on every entry.
    if (!Loading::isFocus1 && engine().hasFocus()) OnApplicationFocus(true);
}

void PlayerManager::OnDisable() {
    SaveNow();
}

void PlayerManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        isFocus = true;
        Init();  // on the values in memory, which are those saved when focus was lost
    } else {
        SaveNow();
    }
}

void PlayerManager::SaveNow() {
    // Focus lost before the first set-up (a window that starts unfocused): set up first, or the
    // save would store the meters as loaded (nothing, on a first run) beside the first-launch mark
    // and the pet would wake up empty next time.
    if (!initialised_) Init();
    AutoSave();
}

/*
 * Runs one game of dodging cars: Start draws the lanes and the first car, Create adds more on
 * request, and Update slides the player's car towards the lane picked with Levo and Desno. The
 * phase gates this: steering, Create and GameOver act only while Driving. GameOver switches to
 * Exploding and starts a sequence that stops the traffic, shows the blast and ends in Over with
 * the result panel.
 */
#include "game/minigames/cardodge/CarControl.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/PictureRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/Preferences.h"
#include "game/minigames/cardodge/PutSkripta.h"
#include "game/minigames/kit/MiniGameExits.h"
#include "game/minigames/kit/MiniGamePause.h"

namespace cardodge {

// Start sets the first three again for each game but only advances NextSeed, so successive games
// draw different numbers until this reset.
ENG_STATIC_RESET(CarDodgeControl) {
    CarControl::plusjedan = 0;
    CarControl::SpeedPr = CarControl::kStartTrafficSpeed;
    CarControl::CoinBroji = 0;
    CarControl::NextSeed = 1;
}

namespace {
constexpr double kBlastDelay = 1.0;  // from the crash to the blast
constexpr double kPanelDelay = 2.0;  // from the blast to the game-over panel
}  // namespace

CarControl::CarControl() {
    Expose("Levo", &CarControl::Levo);
    Expose("Desno", &CarControl::Desno);
    Expose("Restart", &CarControl::Restart);
    Expose("BackToMeni", &CarControl::BackToMeni);
    Expose("Exit", &CarControl::Exit);
    Expose("Create", &CarControl::Create);
    Expose("GameOver", &CarControl::GameOver);
}

void CarControl::Start() {
    // The draws below share one generator, so changing their order or number changes what a given
    // seed produces.
    random_.Seed(NextSeed++);
    if (Eksplodiren) Eksplodiren->SetActive(false);
    if (GameOverPanel) GameOverPanel->SetActive(false);
    plusjedan = 0;
    SpeedPr = kStartTrafficSpeed;
    CoinBroji = 0;
    phase_ = Phase::Driving;
    PozMain = Draw(3);
    PozProtivnik = Draw(3);
    // The first car of a game is never a coin.
    Protivnik = Draw(4);
    Spawn(Protivnik, PozProtivnik);
    if (MainCar && !Pozicija.empty()) {
        // PozMain can be 0, 1 or 2, so Pozicija needs three lanes. The car is placed here
        // directly, without the slide that Update makes.
        const glm::vec2 lane = Pozicija[static_cast<std::size_t>(PozMain)];
        MainCar->transform.SetPosition({lane.x, lane.y, 0.0f});
    }
}

void CarControl::Update() {
    if (Steerable()) {
        const auto* input = engine().GetSubsystem<eng::Input>();
        if (input && input->GetKeyDown(eng::KeyCode::LeftArrow)) Levo();
        if (input && input->GetKeyDown(eng::KeyCode::RightArrow)) Desno();
    }
    if (Score) Score->text = std::to_string(plusjedan);
    if (Coin) Coin->text = std::to_string(CoinBroji);
    // Runs in each phase, so a lane change begun before the crash is still completed.
    if (MainCar && !Pozicija.empty()) {
        const glm::vec2 lane = Pozicija[static_cast<std::size_t>(PozMain)];
        const glm::vec3 at = MainCar->transform.GetPosition();
        const glm::vec3 to{lane.x, lane.y, 0.0f};
        const glm::vec3 d = to - at;
        const float step = Speed * static_cast<float>(time().deltaTime());
        const float length = glm::length(d);
        // Snaps to the lane when the rest is no longer than one step, which prevents overshooting,
        // and a zero length never reaches the division. With 0.5 to go and a step of 0.2 the car
        // covers 0.4 of the way.
        MainCar->transform.SetPosition(length <= step || length == 0.0f ? to
                                                                        : at + d * (step / length));
    }
}

bool CarControl::Steerable() const {
    return phase_ == Phase::Driving && !MiniGamePause::IsPaused();
}

// Checks Steerable itself because it is also exposed by name and can be called without going
// through Update.
void CarControl::Levo() {
    if (!Steerable()) return;
    if (PozMain > 0) --PozMain;
}

void CarControl::Desno() {
    if (!Steerable()) return;
    if (PozMain < static_cast<std::int32_t>(Pozicija.size()) - 1) ++PozMain;
}

void CarControl::Restart() {
    minigame::Restart(engine());
}

void CarControl::BackToMeni() {
    minigame::LoadHome(engine());
}

void CarControl::Exit() {
    minigame::LoadHome(engine());
}

// Draws from five kinds where Start draws from four, so index 4 can only appear here.
void CarControl::Create() {
    if (phase_ != Phase::Driving) return;
    PozProtivnik = Draw(3);
    Protivnik = Draw(5);
    Spawn(Protivnik, PozProtivnik);
}

// Scales and truncates: 0.7 with a count of 3 gives 2.1 and so 2. The clamp covers a draw of
// exactly 1.0, and count must be at least 1 for its bounds to be valid.
std::int32_t CarControl::Draw(std::int32_t count) {
    const auto n = static_cast<std::int32_t>(random_.Next01() * static_cast<float>(count));
    return std::clamp(n, 0, count - 1);
}

// An index or lane outside its list, or an empty entry, spawns nothing. The copy keeps its own z
// and takes only x and y from the lane.
void CarControl::Spawn(std::int32_t index, std::int32_t lane) {
    if (index < 0 || index >= static_cast<std::int32_t>(Protivnici.size())) return;
    if (lane < 0 || lane >= static_cast<std::int32_t>(ProtivniciPozicija.size())) return;
    const eng::ObjectRef& original = Protivnici[static_cast<std::size_t>(index)];
    if (!original) return;
    eng::GameObject& car = scene().Instantiate(*original, Traffic ? Traffic.get() : nullptr);
    const glm::vec2 at = ProtivniciPozicija[static_cast<std::size_t>(lane)];
    car.transform.SetPosition({at.x, at.y, car.transform.GetPosition().z});
    car.transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// The phase changes before the sequence starts, so a second call during the explosion does
// nothing.
void CarControl::GameOver() {
    if (phase_ != Phase::Driving) return;
    phase_ = Phase::Exploding;
    StartSequence("GameOver", GameOverSequence());
}

eng::Sequence CarControl::GameOverSequence() {
    scene().SendMessage("audio", "Stop");
    scene().SendMessage("audio", "Boom1");
    if (kola) kola->SetEnabled(false);
    if (Crveno) Crveno->SetActive(false);
    if (Plavo) Plavo->SetActive(false);
    SpeedPr = 0.0f;
    if (MainCar && Trans)
        if (auto* look = MainCar->GetComponent<eng::PictureRenderer>()) look->picture = Trans;
    PutSkripta::Speed = 0.0f;
    if (Eksplodiren) Eksplodiren->SetActive(true);
    // Stored before the waits, so leaving the game during the explosion does not lose a new best.
    if (plusjedan > Best()) {
        Preferences::SetInt(kBestKey, plusjedan);
        Preferences::Save();
    }

    co_await eng::WaitSeconds(kBlastDelay);
    Ekslplozijabroj = Draw(4);
    // The draw gives 0 to 3; a shorter list or an empty entry just means no blast is shown.
    if (MainCar && Ekslplozijabroj < static_cast<std::int32_t>(Eskplozija.size()) &&
        Eskplozija[static_cast<std::size_t>(Ekslplozijabroj)]) {
        // Made a child of the car, then placed at its position with z lowered by 0.5.
        eng::GameObject& blast = scene().Instantiate(
            *Eskplozija[static_cast<std::size_t>(Ekslplozijabroj)], MainCar.get());
        const glm::vec3 car = MainCar->transform.GetPosition();
        blast.transform.SetPosition({car.x, car.y, car.z - 0.5f});
        blast.transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        blast.SetActive(true);
        explosion_ = &blast;
    }

    co_await eng::WaitSeconds(kPanelDelay);
    // Three seconds after the crash in total: one before the blast and two after it.
    phase_ = Phase::Over;
    // Best() already includes this game, so a record of 12 reads "Score 12   Best 12".
    if (FinalScore)
        FinalScore->text =
            "Score " + std::to_string(plusjedan) + "   Best " + std::to_string(Best());
    if (GameOverPanel) GameOverPanel->SetActive(true);
    if (explosion_) explosion_->SetActive(false);
    scene().SendMessage("audio", "Lose");
}

std::int32_t CarControl::Best() {
    return Preferences::GetInt(kBestKey, 0);
}

const char* ToString(CarControl::Phase phase) {
    switch (phase) {
        case CarControl::Phase::Driving:
            return "Driving";
        case CarControl::Phase::Exploding:
            return "Exploding";
        // The text differs from the enumerator's name, which matters to anything comparing these
        // strings.
        case CarControl::Phase::Over:
            return "GameOver";
    }
    return "Driving";
}

}  // namespace cardodge

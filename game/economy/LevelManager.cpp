#include "game/economy/LevelManager.h"

#include <array>
#include <charconv>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Managers.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/core/StoredValues.h"
#include "game/economy/CoinManager.h"
#include "game/economy/DatabaseManager.h"
#include "game/home/RoomManager.h"
#include "game/host/adsVanta.h"
#include "game/needs/PlayerManager.h"

namespace {

// The pet's states this manager plays.
constexpr const char* kTwist = "024_twist";
constexpr const char* kIdle = "1_Idle";
constexpr const char* kCelebration = "level up";

// Shortest form that reads back as the same number; whole numbers have no decimal point.
std::string ShortNumber(float v) {
    std::array<char, 32> buf{};
    const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), v).ptr;
    return std::string(buf.data(), end);
}

}  // namespace

LevelManager::LevelManager() {
    Expose("ExitLevelUpSplash", &LevelManager::ExitLevelUpSplash);
    Expose("ExitFunkcija", &LevelManager::ExitFunkcija);
    Expose("Bla", &LevelManager::Bla);
    ExposeSequence("ExitAnimacija", &LevelManager::ExitAnimacija);
}

std::span<const LevelManager::PictureKind> LevelManager::PictureKinds() {
    static constexpr std::array<PictureKind, 23> kinds = {{
        {"tv", "Tv", &LevelManager::Tv},
        {"carpet", "Carpet", &LevelManager::Carpet},
        {"wall", "Wall", &LevelManager::Wall},
        {"floor", "Floor", &LevelManager::Floor},
        {"picture", "Picture", &LevelManager::Picture},
        {"fridge1", "Fridge", &LevelManager::Fridge},
        {"window", "window", &LevelManager::window},
        {"table", "Table", &LevelManager::Table},
        {"tiles", "Tile", &LevelManager::Tile},
        {"toilet", "Toilet", &LevelManager::Toilet},
        {"curtain", "Curtain", &LevelManager::Curtain},
        {"lamp", "Lamp", &LevelManager::Lamp},
        {"posteljina", "Posteljina", &LevelManager::Posteljina},
        {"bedclothes", "Krevet", &LevelManager::Krevet},
        {"wallpictures", "Picture", &LevelManager::Picture},
        {"eyes", "eyes", &LevelManager::eyes},
        {"glasses", "glasses", &LevelManager::glasses},
        {"hat", "hats", &LevelManager::hats},
        {"clothes", "clothes", &LevelManager::clothes},
        {"fur", "fur", &LevelManager::fur},
        {"sminka", "Sminka", &LevelManager::Sminka},
        {"sminka1", "Karmin", &LevelManager::Karmin},
        {"kada", "Kade", &LevelManager::Kade},
    }};
    return kinds;
}

std::string LevelManager::KindKey(std::string_view itemId) {
    const std::size_t first = itemId.find('-');
    if (first == std::string_view::npos) return {};
    const std::string_view rest = itemId.substr(first + 1);
    return std::string(rest.substr(0, rest.find('-')));
}

eng::SpritePtr* LevelManager::PictureFor(std::string_view kindKey) {
    for (const PictureKind& kind : PictureKinds())
        if (kind.kindKey == kindKey) return &(this->*kind.picture);
    return nullptr;
}

void LevelManager::Startup() {
    const DatabaseManager* database = Managers::Database();
    _levels = database ? database->GetLevelList() : std::vector<Level>{};
    _maxLevel = static_cast<std::int32_t>(_levels.size()) + 1;

    // The game never stores a level below 1; such a value would index before the table.
    level = StoredValues::IntWithin(PrefsKeys::level, PrefsKeys::levelDefault, 1);
    _xp = StoredValues::FloatAtLeast(PrefsKeys::xp, 0.0f, 0.0f);
    // Entry `level` describes the level above this one; the highest level has no target.
    _xpToLevelUp = level < _maxLevel - 1 ? static_cast<float>(_levels[level].Xp) : 0.0f;

    ShowLevel();
    if (xpSlid) {
        xpSlid->SetMaxValue(_xpToLevelUp);
        xpSlid->SetValue(_xp);
    }
    ShowPercentage();
    setStatus(ManagerStatus::Started);
}

void LevelManager::addXp(float xp) {
    // Counted from the level being reached when a level-up is still on its way, so that a
    // second level-up within the dance pays the next level, not the same one again.
    const std::int32_t from = level + levelUpsPending_;
    if (from >= _maxLevel - 1) return;

    _xp += xp;
    Preferences::SetFloat(PrefsKeys::xp, _xp);
    if (xpSlid) xpSlid->SetValue(_xp);
    if (_xp >= _xpToLevelUp && LevelUpStep(from)) StartSequence("OpenCanvas", OpenCanvas(from));
    ShowPercentage();
}

bool LevelManager::LevelUpStep(std::int32_t entry) {
    adsVanta::HideBanner();
    if (entry >= _maxLevel - 1) return false;
    const Level& reached = _levels[entry];

    // Rows of an earlier level-up whose panel is still open stay listed, so closing removes
    // them too.
    for (const Item& item : reached.Items)
        AddItemRow(item);

    if (entry + 1 < static_cast<std::int32_t>(_levels.size()))
        _xpToLevelUp = static_cast<float>(_levels[entry + 1].Xp);
    Preferences::SetFloat(PrefsKeys::xpToLevelUp, _xpToLevelUp);
    if (xpSlid) xpSlid->SetMaxValue(_xpToLevelUp);

    _xp = 0.0f;
    Preferences::SetFloat(PrefsKeys::xp, 0.0f);
    if (xpSlid) xpSlid->SetValue(0.0f);

    if (CoinManager* coins = Managers::Coin()) coins->AddCoins(reached.Coins);
    // The level reached is stored with its coins, before any flush can come between: a game
    // closed during the dance keeps both, and the level is never paid twice.
    Preferences::SetInt(PrefsKeys::level, entry + 1);
    if (levelUpCoins) levelUpCoins->text = std::to_string(reached.Coins);
    ++levelUpsPending_;
    return true;
}

void LevelManager::AddItemRow(const Item& item) {
    if (!UIItem) return;
    eng::GameObject& row = scene().Instantiate(*UIItem, ItemsGroupe.get());
    // The template may be kept hidden in the scene; its rows are shown.
    row.SetActive(true);

    if (eng::GameObject* label = row.FindChild("Text"))
        if (auto* text = label->GetComponent<eng::Text>()) text->text = item.Title;

    // The item's own drawing; else its kind's picture; else the template's (logged).
    eng::GameObject* imageObject = row.FindChild("Image");
    auto* image = imageObject ? imageObject->GetComponent<eng::Image>() : nullptr;
    eng::SpritePtr picture = ItemPictureOf ? ItemPictureOf(item.ID) : nullptr;
    if (!picture) {
        const std::string key = KindKey(item.ID);
        if (const eng::SpritePtr* kind = PictureFor(key))
            picture = *kind;  // a kind whose picture the scene left empty keeps the template's
        else
            eng::LogInfo("Missing image for: " + key);
    }
    if (image && picture) image->sprite = picture;
    _destroyOnExit.emplace_back(&row);
}

eng::Sequence LevelManager::OpenCanvas(std::int32_t entry) {
    adsVanta::HideBanner();
    if (LivingRoomShown())
        if (eng::Animator* pet = Pet()) pet->Play(kTwist);

    co_await eng::WaitSeconds(levelUpDelay);

    // Only the dance is ended: a pet that fell asleep or went on to something else meanwhile
    // keeps doing it.
    if (eng::Animator* pet = Pet(); pet && pet->IsName(kTwist)) pet->Play(kIdle);
    if (levelUpCoins) levelUpCoins->text = std::to_string(_levels[entry].Coins);
    level += 1;
    --levelUpsPending_;
    ShowLevel();
    if (levelUpLevel) levelUpLevel->text = std::to_string(level);
    Preferences::SetInt(PrefsKeys::level, level);
    if (levelUpCanvas) levelUpCanvas->SetActive(true);
    if (LevelUpAudio && LevelUpSound) LevelUpAudio->PlayOneShot(LevelUpSound);
}

void LevelManager::ExitLevelUpSplash() {
    for (const eng::ObjectRef& row : _destroyOnExit)
        if (row) scene().Destroy(row.get());
    _destroyOnExit.clear();
    adsVanta::ShowBanner();
}

void LevelManager::ExitFunkcija() {
    StartSequence("ExitAnimacija", ExitAnimacija());
}

eng::Sequence LevelManager::ExitAnimacija() {
    if (level != celebrationLevel) co_return;
    if (eng::Animator* pet = Pet()) pet->Play(kCelebration);
    co_await eng::WaitSeconds(celebrationLength);
    // Back to idle, unless the pet has gone on to something else meanwhile.
    if (eng::Animator* pet = Pet(); pet && pet->IsName(kCelebration)) pet->Play(kIdle);
}

void LevelManager::Bla() {
    if (LivingRoomShown())
        if (eng::Animator* pet = Pet()) pet->Play(kTwist);
}

void LevelManager::DisplayLevels() const {
    eng::LogInfo("Max level: " + std::to_string(_levels.size()));
    for (const Level& row : _levels)
        eng::LogInfo("Level: " + std::to_string(row.Id) + " | XP: " + std::to_string(row.Xp) +
                     " | Coins: " + std::to_string(row.Coins));
}

void LevelManager::ShowPercentage() {
    if (percentageText) percentageText->text = ShortNumber(_xp) + "/" + ShortNumber(_xpToLevelUp);
}

void LevelManager::ShowLevel() {
    if (levelText) levelText->text = std::to_string(level);
}

bool LevelManager::LivingRoomShown() const {
    const RoomManager* room = Managers::Room();
    return room && room->isShown(Rooms::LivingRoom);
}

eng::Animator* LevelManager::Pet() {
    const PlayerManager* player = Managers::Player();
    return player ? player->anim : nullptr;
}

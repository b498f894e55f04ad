#pragma once
// Every key of the preferences store, by the name the game reads and writes it under.
#include <string>

namespace PrefsKeys {

// Home scene and shared state.
inline constexpr const char* firstLaunch = "firstLaunch";
inline constexpr const char* timeOnSave = "timeOnSave";
// The save moment as decimal seconds since 1970 (local calendar), stored as a string because
// the store's integers are 32-bit; read when present, beside the seconds-of-month stamp above.
inline constexpr const char* timeOnSaveEpoch = "timeOnSaveEpoch";
// The save moment as decimal seconds since 1970 UTC, which no change of zone or daylight saving
// moves: the time away is measured from it when present.
inline constexpr const char* timeOnSaveUtc = "timeOnSaveUtc";
// The local stamp minus the UTC one at that save: the UTC stamp counts only while the local stamp
// beside it is still the one it was written with (an older version may have saved since).
inline constexpr const char* timeOnSaveZone = "timeOnSaveZone";
inline constexpr const char* playValue = "playValue";
inline constexpr const char* eatValue = "eatValue";
inline constexpr const char* wcValue = "wcValue";
inline constexpr const char* sleepValue = "sleepValue";
inline constexpr const char* isAwake = "isAwake";
inline constexpr const char* valuePlay = "valuePlay";
inline constexpr const char* lastLoadedRoom = "lastLoadedRoom";
inline constexpr const char* coins = "coins";
inline constexpr const char* level = "level";
inline constexpr const char* xp = "xp";
inline constexpr const char* xpToLevelUp = "xpToLevelUp";
inline constexpr const char* items = "_items";
inline constexpr const char* StrokaLevel1 = "StrokaLevel1";

// Talking and options.
inline constexpr const char* Sound1 = "Sound1";
inline constexpr const char* microphone = "microphone";
inline constexpr const char* sensitivity = "sensitivity";
inline constexpr const char* threshold = "threshold";

// Mini-games.
inline constexpr const char* OpenMini = "OpenMini";
inline constexpr const char* CircleCoins = "CircleCoins";
inline constexpr const char* MoneyCircle = "MoneyCircle";
// The coins of the last mini-game visit, saved by the relay until the home scene pays them.
inline constexpr const char* MoneyUnpaid = "MoneyUnpaid";
inline constexpr const char* Score = "Score";
inline constexpr const char* best = "best";
inline constexpr const char* time = "time";
inline constexpr const char* HighScore = "HighScore";  // the clock game's default key name
inline constexpr const char* BestScore = "BestScore";
inline constexpr const char* GameMode = "GameMode";
// Maze balls' record: the most whole seconds one game lasted.
inline constexpr const char* MazeBallsBest = "MazeBallsBest";
// The snake's best score (foods eaten in one game).
inline constexpr const char* SnakeBest = "SnakeBest";

// Defaults of reads that name one.
inline constexpr int coinsDefault = 50;
inline constexpr int levelDefault = 1;
inline constexpr int bestDefault = 99;

// An item is bought when the key of its catalogue id exists.
inline std::string ItemBought(const std::string& itemId) {
    return itemId;
}

// The variant chosen in one item container.
inline std::string SelectedItem(const std::string& jsonLevel0, const std::string& jsonLevel1,
                                int uniqueID) {
    return jsonLevel0 + "." + jsonLevel1 + "." + std::to_string(uniqueID) + "._selectedItem";
}

}  // namespace PrefsKeys

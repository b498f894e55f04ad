#pragma once
// The settings popup of the home scene (on "GameManagers") and the opening of the promotion panel
// at the page that matches the promotion icon.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Settings1 : public eng::Component<Settings1> {
  public:
    Settings1();

    // The settings popup.
    eng::ObjectRef SetPopUp;
    // The pager page chosen for the promotion panel; keeps its last value.
    int page = 0;
    // Scene values: the promotion icon's pictures by name, each with its page (1 to 4).
    std::vector<std::pair<std::string, int>> iconPages;
    // Scene values: the privacy page and the page of the maker's other games.
    std::string privacyAddress;
    std::string moreGamesAddress;

    void Start() override;
    void OpenSet();
    void QuitSettings();
    void OpenInterStitial();
    void Privacy();
    void MoreGames();
};

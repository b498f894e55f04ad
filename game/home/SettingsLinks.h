#pragma once
// The addresses the settings popup opens, read from data/Links.json: "privacy" (the privacy
// page) and "moreGames" (the page of the maker's other games). A value with an http, https or
// file scheme is used as it is; any other value is a path from the folder that holds data/. A
// missing file or key gives the game's own defaults: docs/privacy.html and README.md.
#include <string>

struct SettingsLinks {
    std::string privacy;
    std::string moreGames;
};

SettingsLinks ReadSettingsLinks();
// The same, from the text of a Links.json whose data/ folder sits in `root`.
SettingsLinks ParseSettingsLinks(const std::string& jsonText, const std::string& root);

#pragma once
// MainMenu: the main menu's other buttons: the maker's pages, more apps and rating the game.
// The addresses are settings of the deployment, empty by default; a button whose address is
// empty is not shown.

#include <string>

#include "engine/core/component.h"

namespace voxisle {

class MainMenu : public engine::Component {
public:
    std::string facebook, twitter, vk;  // the maker's pages
    std::string storeHost;              // "https://store.example": the store's web address
    std::string rate;                   // the game's identifier in the store

    void NewWorld();  // a full-screen advert, then the generator
    void LoadWorld() {}
    void KillApp();
    void Facebook();
    void Twitter();
    void Vk();
    void MoreApps();
    void RateApp();
    std::string RateAddress() const;  // storeHost + "/store/apps/details?id=" + escaped rate

    // The buttons whose address is set, and "More apps", into the open row (the main menu's
    // last, beside "Quit").
    void DrawButtons();
};

}  // namespace voxisle

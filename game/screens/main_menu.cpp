/*
 * Carries out the main menu's secondary actions: opening pages, showing adverts, loading the
 * generator and quitting. DrawButtons looks at the addresses on each pass and calls the matching
 * method in the same pass as the click. The empty-address test is made there, not in the methods
 * that open a page.
 */
#include "game/screens/main_menu.h"

#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "engine/gui/gui.h"
#include "engine/io/web_link.h"
#include "game/ads/adverts.h"

namespace voxisle {

void MainMenu::NewWorld() {
    Adverts::Current().ShowFullScreen(AdvertKind::AnyFullScreen);
    engine::Scenes::LoadAtEndOfFrame("Map Generator");
}

void MainMenu::KillApp() { engine::Application::Quit(); }
void MainMenu::Facebook() { engine::WebLink::Open(facebook); }
void MainMenu::Twitter() { engine::WebLink::Open(twitter); }
void MainMenu::Vk() { engine::WebLink::Open(vk); }
void MainMenu::MoreApps() { Adverts::Current().ShowMoreAppsAt(Adverts::HOME_SCREEN); }
void MainMenu::RateApp() { engine::WebLink::Open(RateAddress()); }

// Both settings are needed, so one left empty gives an empty address and DrawButtons leaves "Rate"
// out. The path begins with a slash, so storeHost is expected without one at its end.
std::string MainMenu::RateAddress() const {
    if (storeHost.empty() || rate.empty()) return {};
    return storeHost + "/store/apps/details?id=" + engine::WebLink::EscapeQueryValue(rate);
}

void MainMenu::DrawButtons() {
    const engine::Sizing natural = engine::Sizing::Natural();
    if (!facebook.empty() && engine::Gui::PushButton("Facebook", natural)) Facebook();
    if (!twitter.empty() && engine::Gui::PushButton("Twitter", natural)) Twitter();
    if (!vk.empty() && engine::Gui::PushButton("VK", natural)) Vk();
    if (!RateAddress().empty() && engine::Gui::PushButton("Rate", natural)) RateApp();
    if (engine::Gui::PushButton("More apps", natural)) MoreApps();
}

}  // namespace voxisle

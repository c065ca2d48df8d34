/*
 * Builds the two scenes that come before the game, each on its own camera with a plain background
 * and a free cursor. Screens that are opened later are attached disabled. The generator scene also
 * makes an empty map, which the island generator then has to work on.
 */
#include "game/scenes/menu_scenes.h"

#include "engine/core/scene_object.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/ads/my_ads.h"
#include "game/scenes/game_scene.h"
#include "game/screens/gui_pictures.h"
#include "game/screens/load_map_gui.h"
#include "game/screens/main_menu.h"
#include "game/screens/main_menu_animataion.h"
#include "game/screens/main_menu_gui.h"
#include "game/screens/settings_gui.h"
#include "generation/generator_objects.h"
#include "generation/island_generator_gui.h"
#include "world/map.h"

namespace voxisle {
namespace {
void MenuCamera(engine::Color sky) {
    engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
    eye->Attach<engine::Camera>()->backgroundColor = sky;
    // The game locks and hides the cursor while it is played, so a menu reached from there has to
    // free it again.
    engine::Input::SetCursorLocked(false);
    engine::Input::SetCursorVisible(true);
}
}  // namespace

void MenuScenes::Register(const AssetLibrary& library) {
    // The order matters: the main menu is registered first to be the scene at index 0.
    engine::Scenes::Register(MAIN_MENU, [&library] { BuildMainMenu(library); });
    engine::Scenes::Register(MAP_GENERATOR, [&library] { BuildMapGenerator(library); });
}

void MenuScenes::BuildMainMenu(const AssetLibrary& library) {
    MenuCamera({0.16f, 0.36f, 0.56f, 1.0f});
    engine::SceneObject* menu = engine::SceneObject::Create("Menu");
    menu->Attach<MainMenuGUI>();
    auto* load = menu->Attach<LoadMapGUI>();
    // The screen keeps a plain pointer, so the library has to outlive this scene.
    load->library = &library;
    load->SetEnabled(false);
    menu->Attach<SettingsGUI>()->SetEnabled(false);
    menu->Attach<MainMenu>();
    engine::SceneObject::Create("Title")->Attach<MainMenuAnimataion>();
    engine::SceneObject::Create("Adverts")->Attach<myAds>();
}

void MenuScenes::BuildMapGenerator(const AssetLibrary& library) {
    MenuCamera({0.05f, 0.09f, 0.16f, 1.0f});
    // The returned pointer can be dropped because a new map becomes the current one; it is made
    // before the generator.
    GameScene::CreateEmptyMap(library);
    engine::SceneObject* generator = GeneratorObjects::CreateIsland();
    generator->Attach<IslandGeneratorGUI>()->tex = &GuiPictures::GenerateButton();
}

}  // namespace voxisle

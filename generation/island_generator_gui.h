#pragma once
// IslandGeneratorGUI: the generator scene's screen: a 512 x 512 map of the island the noise
// would make, coloured by height, which the player drags and zooms to pick another island, the
// button that generates it and enters the game, and "Back" (or Escape) to the main menu.

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture2d.h"

namespace voxisle {

class FastPerlinNoise2D;
class IslandGenerator;
class TerrainGenerator;

class IslandGeneratorGUI : public engine::Component {
public:
    static constexpr int PREVIEW_SIZE = 512;
    static constexpr int GRADIENT_SIZE = 1024;
    // The noise's scale and offset stay where every sample's fixed-point coordinate fits an int
    // with room for the octaves' shifts.
    static constexpr float MIN_NOISE_SCALE = 1e-4f, MAX_NOISE_SCALE = 8.0f;
    static constexpr float MAX_NOISE_OFFSET = 16000.0f;
    static constexpr const char* BACK_SCENE = "Main Menu";

    const engine::Texture2D* tex = nullptr;  // the generate button's picture
    int previewProcessors = 0;  // pieces a preview update is split into; 0: one per processor

    // What the screen does when it starts: its generators, the size, the table, a first preview.
    // Throws std::logic_error without the generators on its object.
    void Prepare();

    // The height colours: sea blues to 0.5, sand to 0.52, green at 0.83, brown at 0.9, black.
    static engine::Color Gradient(float t);
    static std::array<engine::Color32, GRADIENT_SIZE> GradientTable();
    static int GradientIndex(float height);  // the table entry of a relative height in [0, 1]

    void UpdatePreview();                 // every row, over the thread pool, then the texture
    void UpdatePreview(int y, int maxY);  // rows y .. maxY - 1 of the pixels
    // Draws the preview into rect with pan and zoom bound to the noise's offset and scale,
    // which change only when the player moves the view. True when they changed.
    static bool DrawNoise(engine::Rect rect, const engine::Texture2D* texture,
                          FastPerlinNoise2D& noise, int noiseWidth, int noiseHeight);
    static void ClampNoise(FastPerlinNoise2D& noise);
    void StartGame();  // generates the island into the map at once and enters the game
    // The button's way: one generation step per frame with the step's name and a progress bar
    // drawn between them, then the game.
    void StartGameInSteps();
    bool Generating() const { return step >= 0; }
    void Back();  // to the main menu; nothing while the island is being made
    static void DrawProgress(engine::Rect rect, const char* stepName, float done);
    int PreviewWidth() const;  // the columns the map will hold of the island
    int PreviewHeight() const;
    const engine::Texture2D& Texture() const { return texture; }

protected:
    void OnStart() override;
    void OnFrame() override;  // Escape goes back
    void OnGuiPass() override;

private:
    engine::Routine GenerateInSteps();
    void EnterGame();

    int step = -1;              // the generation step under way; -1 when none
    bool previewMoved = false;  // the view moved since the picture was made
    TerrainGenerator* terrain = nullptr;
    IslandGenerator* island = nullptr;
    std::array<engine::Color32, GRADIENT_SIZE> gradientTable{};
    std::vector<engine::Color32> pixels;
    engine::Texture2D texture;
};

}  // namespace voxisle

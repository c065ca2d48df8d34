// Paints the block tiles and writes OUT_DIR/blocks.png and OUT_DIR/atlas.json. Runs at build
// time; the output depends on nothing but this program, so two runs give identical bytes.
//
// usage: texture_generator OUT_DIR [--preview FILE]

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/atlas_sheet.h"
#include "tools/png_file.h"
#include "tools/preview_sheet.h"
#include "tools/tile_recipes.h"

namespace {

constexpr const char* TEXTURE_FILE = "blocks.png";
constexpr const char* LAYOUT_FILE = "atlas.json";

int Usage() {
    std::cerr << "usage: texture_generator OUT_DIR [--preview FILE]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace voxisle::tools;
    if (argc != 2 && argc != 4) return Usage();
    std::string preview;
    if (argc == 4) {
        if (std::string(argv[2]) != "--preview") return Usage();
        preview = argv[3];
    }
    try {
        const std::filesystem::path outDir = argv[1];
        std::filesystem::create_directories(outDir);
        const AtlasSheet sheet = BuildAtlas(TileRecipes());
        WritePng((outDir / TEXTURE_FILE).string(), sheet.image);
        const std::string layoutPath = (outDir / LAYOUT_FILE).string();
        std::ofstream layout(layoutPath, std::ios::binary);
        layout << LayoutJson(sheet, TEXTURE_FILE);
        if (!layout) throw std::runtime_error("cannot write " + layoutPath);
        if (!preview.empty()) WritePng(preview, PreviewSheet(TileRecipes()));
    } catch (const std::exception& e) {
        std::cerr << "texture_generator: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

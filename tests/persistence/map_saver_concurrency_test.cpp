#include <gtest/gtest.h>

#include "persistence/in_process_archiver.h"
#include "persistence/map_loader.h"
#include "persistence/map_saver.h"
#include "persistence/save_test_folder.h"
#include "persistence/save_utils.h"
#include "persistence/save_world.h"

namespace voxisle::test {
namespace {

// The game goes on while a save packs: the archive holds the world as it was when the save
// started, whatever the main thread writes meanwhile.
TEST(MapSaverConcurrencyTest, EditsWhileASavePacksStayOutOfIt) {
    SaveTestFolder data;
    SaveWorld world;
    world.FillFewCells();
    const MapSnapshot before = Cells(*world.map);
    SaveJob job = MapSaver::Export(SaveUtils::GetNewSavePath(), MapManager::instance()->blockSet,
                                   *world.map, std::make_shared<InProcessArchiver>());
    const DataBlock sand(MapManager::FindBlock("Sand"));
    for (int i = 0; !job.IsDone() || i < 2000; ++i) {
        world.map->SetBlock(i % 1024, 60, (i / 1024) % 1024, sand);
        world.map->SetBlock(3, 4, 5, DataBlock());
    }
    job.Wait();
    ASSERT_TRUE(job.Succeeded()) << job.Error();
    Map* loaded = MapLoader::Import(job.Path(), ShippedAssets(), InProcessArchiver());
    EXPECT_TRUE(SameCells(Cells(*loaded), before));
}

}  // namespace
}  // namespace voxisle::test

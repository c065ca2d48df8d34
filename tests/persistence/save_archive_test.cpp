// The whole save and load flow through both archive back ends and the real 7z program.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/manual_reset_event.h"
#include "engine/core/platform.h"
#include "engine/io/binary_writer.h"
#include "engine/io/process.h"
#include "engine/render/png_reader.h"
#include "generation/generation_seed.h"
#include "generation/generator_objects.h"
#include "generation/overview_image.h"
#include "lighting/glow_lightmap.h"
#include "lighting/sun_lightmap.h"
#include "persistence/block_set_exporter.h"
#include "persistence/external_archiver.h"
#include "persistence/in_process_archiver.h"
#include "persistence/map_exporter.h"
#include "persistence/map_loader.h"
#include "persistence/map_saver.h"
#include "persistence/player_record.h"
#include "persistence/save_summary.h"
#include "persistence/save_test_folder.h"
#include "persistence/save_utils.h"
#include "persistence/save_world.h"

namespace voxisle::test {
namespace {

constexpr const char* SEVEN_ZIP = "/usr/bin/7z";

// False where the platform starts no processes or where nothing lies at this one path. Callers
// then skip, or do their work with libarchive alone.
bool HaveSevenZip() { return engine::HAS_PROCESSES && fs::exists(SEVEN_ZIP); }

std::shared_ptr<const SaveArchiver> BackEnd(bool external) {
    if (external) return std::make_shared<ExternalArchiver>(SEVEN_ZIP);
    return std::make_shared<InProcessArchiver>();
}

// Saves and waits, so the job that comes back is finished, though it may have failed: callers
// check that themselves. The default path is worked out anew at each call.
SaveJob SaveNow(SaveWorld& world, std::shared_ptr<const SaveArchiver> archiver,
                fs::path path = SaveUtils::GetNewSavePath()) {
    SaveJob job = MapSaver::Export(path, world.map->Object().Find<MapManager>()->blockSet,
                                   *world.map, std::move(archiver));
    job.Wait();
    return job;
}

// Nothing but finished saves in the save folder: no temporary folder, no partial archive.
void ExpectOnlySaves(const std::vector<std::string>& saves) {
    EXPECT_EQ(Names(SaveUtils::SavesPath()), saves);
}

TEST(SaveArchiveTest, AGeneratedIslandComesBackCellForCellAndLightForLight) {
    SaveTestFolder data;
    SaveWorld world;
    GenerationSeed::Seed(7);
    GeneratorObjects::GenerateIsland(0);
    Map* original = world.map;
    const MapSnapshot saved = Cells(*original);
    // Without enough chunks the comparisons below would pass while proving little.
    ASSERT_GT(saved.chunks.size(), 100u);
    const auto* originalSun = original->Object().Find<SunLightmap>();
    const auto* originalGlow = original->Object().Find<GlowLightmap>();

    // Pack with one back end and unpack with the other, both ways.
    struct Way {
        bool packExternal, unpackExternal;
    };
    // The libarchive pair runs everywhere. With the program present two mixed pairs join it, so
    // each back end must read what the other wrote; the program reading its own archive is not
    // among them.
    std::vector<Way> ways = {{false, false}};
    if (HaveSevenZip()) ways.insert(ways.end(), {{true, false}, {false, true}});
    for (Way way : ways) {
        SCOPED_TRACE(std::string(way.packExternal ? "7z" : "libarchive") + " to " +
                     (way.unpackExternal ? "7z" : "libarchive"));
        // Each pass must save the first map again, since an earlier pass has left its loaded copy
        // as the current instance.
        world.map = original;
        SaveJob job = SaveNow(world, BackEnd(way.packExternal));
        ASSERT_TRUE(job.Succeeded()) << job.Error();

        Map* loaded = MapLoader::Import(job.Path(), ShippedAssets(), *BackEnd(way.unpackExternal));
        ASSERT_NE(loaded, original);
        EXPECT_EQ(Map::instance(), loaded);
        EXPECT_TRUE(SameCells(Cells(*loaded), saved));
        MapSetup::ComputeLight();
        const auto* sun = loaded->Object().Find<SunLightmap>();
        const auto* glow = loaded->Object().Find<GlowLightmap>();
        int differences = 0;
        for (const ChunkCells& chunk : saved.chunks) {
            // A chunk's position counts chunks, so it is scaled to cells: with 32 cells to a side,
            // chunk (1, 0, 2) starts at cell (32, 0, 64). One factor serves all three axes because
            // chunks are cubes.
            const Vector3i origin = static_cast<Vector3i>(chunk.position) * Chunk::X_SIZE;
            for (int z = 0; z < 32; ++z) {
                for (int x = 0; x < 32; ++x) {
                    for (int y = 0; y < 32; ++y) {
                        const Vector3i p = origin + Vector3i(x, y, z);
                        differences += sun->GetLight(p) != originalSun->GetLight(p);
                        differences += glow->GetLight(p) != originalGlow->GetLight(p);
                    }
                }
            }
        }
        EXPECT_EQ(differences, 0);
    }
}

TEST(SaveArchiveTest, OurArchivesOpenWithTheRealProgramAtTheTopLevel) {
    if (!HaveSevenZip()) GTEST_SKIP() << "no 7z program";
    SaveTestFolder data;
    SaveWorld world;
    world.FillFewCells();
    SaveJob job = SaveNow(world, BackEnd(false));
    ASSERT_TRUE(job.Succeeded()) << job.Error();

    engine::ProcessExit test = engine::Process::Run(SEVEN_ZIP, {"t", job.Path().string()});
    EXPECT_TRUE(test.Succeeded()) << test.output;
    engine::ProcessExit list = engine::Process::Run(SEVEN_ZIP, {"l", "-slt", job.Path().string()});
    // The listing gives each entry a path line of its own. Matching from "Path = " to the line's
    // end rules out a folder in front of the name, as in "Path = data/Map.bytes".
    EXPECT_NE(list.output.find("Path = BlockSet.bytes\n"), std::string::npos) << list.output;
    EXPECT_NE(list.output.find("Path = Map.bytes\n"), std::string::npos);
    EXPECT_NE(list.output.find("Method = LZMA2"), std::string::npos);

    const fs::path out = data.root / "out";
    fs::create_directories(out);
    EXPECT_TRUE(
        engine::Process::Run(SEVEN_ZIP, {"e", "-y", job.Path().string(), "-o" + out.string()})
            .Succeeded());
    // The map is written a second time into memory and must match the unpacked file byte for byte.
    // That holds because nothing has changed the world since the save.
    std::ostringstream expected(std::ios::binary);
    engine::BinaryWriter writer(expected);
    MapExporter::WriteMap(writer, *world.map);
    const std::string text = expected.str();
    EXPECT_EQ(ReadBytes(out / "Map.bytes"), Bytes(text.begin(), text.end()));
}

TEST(SaveArchiveTest, TwoSavesInARowGetTheirOwnNumbers) {
    SaveTestFolder data;
    SaveWorld world;
    world.FillFewCells();
    const auto archiver = BackEnd(HaveSevenZip());  // the program packs slowly enough to overlap
    SaveJob first = MapSaver::Export(SaveUtils::GetNewSavePath(), MapManager::instance()->blockSet,
                                     *world.map, archiver);
    // The first save may still be packing here, with no finished 1.7z in the folder. Its number
    // must count as taken all the same, or both jobs would aim at one file.
    SaveJob second = MapSaver::Export(SaveUtils::GetNewSavePath(), MapManager::instance()->blockSet,
                                      *world.map, archiver);
    first.Wait();
    second.Wait();
    EXPECT_TRUE(first.Succeeded()) << first.Error();
    EXPECT_TRUE(second.Succeeded()) << second.Error();
    EXPECT_EQ(first.Path().filename(), "1.7z");
    EXPECT_EQ(second.Path().filename(), "2.7z");
    ExpectOnlySaves({"1.7z", "2.7z"});
    EXPECT_EQ(SaveUtils::GetSaves(), (std::vector<fs::path>{first.Path(), second.Path()}));
    Map* loaded = MapLoader::Import(second.Path(), ShippedAssets(), InProcessArchiver());
    EXPECT_TRUE(SameCells(Cells(*loaded), Cells(*world.map)));
}

// Drops each job as soon as it is returned, so no handle is left to wait on. The saves must finish
// all the same, and WaitForAll must not return before the last archive has its final name.
TEST(SaveArchiveTest, WaitForAllOutlastsSavesNobodyWaitsFor) {
    SaveTestFolder data;
    SaveWorld world;
    world.FillFewCells();
    for (int i = 0; i < 3; ++i) {
        MapSaver::Export(SaveUtils::GetNewSavePath(), MapManager::instance()->blockSet, *world.map,
                         BackEnd(false));
    }
    MapSaver::WaitForAll();
    ExpectOnlySaves({"1.7z", "2.7z", "3.7z"});
}

// Packs with libarchive once let go, so a test can look at a save while it packs.
class HeldArchiver : public InProcessArchiver {
public:
    // Blocks whichever thread packs until the event is set, then packs as usual. A test that waits
    // for its job without setting letGo first would never end.
    void Pack(const std::vector<PackEntry>& entries, const fs::path& archive) const override {
        letGo.Wait();
        InProcessArchiver::Pack(entries, archive);
    }
    engine::ManualResetEvent letGo;
};

// The browser's frame asks instead of waiting: a save is packing until its archive is there.
TEST(SaveArchiveTest, PackingHoldsUntilTheLastSaveIsComplete) {
    SaveTestFolder data;
    SaveWorld world;
    world.FillFewCells();
    EXPECT_FALSE(MapSaver::Packing());
    auto held = std::make_shared<HeldArchiver>();
    const SaveJob job = MapSaver::Export(SaveUtils::GetNewSavePath(),
                                         MapManager::instance()->blockSet, *world.map, held);
    EXPECT_TRUE(MapSaver::Packing());
    // A save that is still packing must not be listed, or a load could be pointed at an archive
    // that is not there yet.
    EXPECT_EQ(SaveUtils::GetSaves(), std::vector<fs::path>{});
    held->letGo.Set();
    // Waiting before asking again matters: after Set alone the pack may still be running, and
    // Packing could answer either way.
    job.Wait();
    EXPECT_FALSE(MapSaver::Packing());
    ExpectOnlySaves({"1.7z"});
}

TEST(SaveArchiveTest, AFirstSaveCreatesTheSaveFolder) {
    SaveTestFolder data;
    SaveWorld world;
    world.FillFewCells();
    // Guards the premise: neither the test folder nor filling the world may have created the save
    // folder, or the test would prove nothing.
    ASSERT_FALSE(fs::exists(SaveUtils::SavesPath()));
    SaveJob job = SaveNow(world, BackEnd(false));
    EXPECT_TRUE(job.Succeeded()) << job.Error();
    ExpectOnlySaves({"1.7z"});
}

// A program that ends well but writes nothing an archive should hold.
fs::path Script(const fs::path& folder, const char* name, const std::string& body) {
    const fs::path file = folder / name;
    // The temporary stream closes at the end of this statement, so the whole script is written
    // before it is made executable and run.
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(file, fs::perms::owner_all);
    return file;
}

// The archiver comes from a function because its script has to be written into the folder of the
// case, which does not exist until the loop makes it; message is part of the expected error.
struct PackFault {
    const char* name;
    std::function<std::shared_ptr<const SaveArchiver>(const fs::path& root)> archiver;
    const char* message;
};

TEST(SaveArchiveTest, AFailedPackIsReportedAndLeavesNothingBehind) {
    if (!engine::HAS_PROCESSES) GTEST_SKIP() << "no archiver program starts here";
    const std::vector<PackFault> cases = {
        {"a missing program",
         [](const fs::path&) { return std::make_shared<ExternalArchiver>("/nonexistent/7z"); },
         "cannot start /nonexistent/7z"},
        {"a program that fails",
         [](const fs::path& root) {
             return std::make_shared<ExternalArchiver>(
                 Script(root, "fail.sh", "echo 'disk on fire' >&2; exit 2"));
         },
         "exit status 2: disk on fire"},
        {"a program that ends well but packs nothing",
         [](const fs::path& root) {
             // An exit status of 0 is not taken as proof of an archive; the save must look for the
             // file itself.
             return std::make_shared<ExternalArchiver>(Script(root, "lazy.sh", "exit 0"));
         },
         "wrote no archive"},
        {"a program that writes something else",
         [](const fs::path& root) {
             // The fifth argument is where the archiver program is told to write its archive. The
             // script leaves a file there, so the refusal has to come from looking at the content.
             return std::make_shared<ExternalArchiver>(
                 Script(root, "junk.sh", "echo junk > \"$5\""));
         },
         "not a 7z archive"},
    };
    for (const PackFault& c : cases) {
        SCOPED_TRACE(c.name);
        SaveTestFolder data;
        SaveWorld world;
        world.FillFewCells();
        engine::Log::Capture capture;
        SaveJob job = SaveNow(world, c.archiver(data.root));
        EXPECT_TRUE(job.IsDone());
        EXPECT_FALSE(job.Succeeded());
        EXPECT_NE(job.Error().find(c.message), std::string::npos) << job.Error();
        EXPECT_TRUE(capture.Contains("Save failed: ")) << "the failure was not logged";
        ExpectOnlySaves({});
    }
}

// A file's writer that writes other than the size it announced (the archive would hold a file
// padded with zeros or cut short) fails the save with both back ends, and no archive is left.
TEST(SaveArchiveTest, AFileWrittenOtherThanItsAnnouncedSizeFailsThePack) {
    struct Case {
        const char* name;
        std::uint64_t announced;
        std::size_t written;
        const char* message;
    };
    // Past a block, so the check holds where blocks have already been handed on.
    constexpr std::size_t LARGE = PackEntry::BLOCK * 2 + 5;
    // A block is 65536 bytes, so LARGE is 2 * 65536 + 5 = 131077, the figure the messages quote.
    // The long case announces one byte less than it writes, and the short one writes one byte less
    // than it announces.
    const std::vector<Case> cases = {
        {"short", LARGE, LARGE - 1, "131077 bytes were announced and 131076 written"},
        {"long", LARGE - 1, LARGE, "131076 bytes were announced and more written"},
        {"nothing", 10, 0, "10 bytes were announced and 0 written"},
    };
    for (bool external : {false, true}) {
        if (external && !HaveSevenZip()) continue;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(external ? "7z, " : "libarchive, ") + c.name);
            SaveTestFolder data;
            const fs::path archive = SaveUtils::SavesPath() / "1.7z";
            // The first entry is sound; only the map's announced size is at odds with its writer.
            // The writer refers to c, which outlives the call to Compress.
            const std::vector<PackEntry> entries = {
                PackEntry::Of(SaveUtils::BLOCK_SET_FILE, "sets"),
                {SaveUtils::MAP_FILE, c.announced,
                 [&](std::ostream& out) { out << std::string(c.written, 'm'); }},
            };
            try {
                SaveUtils::Compress(entries, archive, *BackEnd(external));
                ADD_FAILURE() << "the pack succeeded";
            } catch (const std::exception& error) {
                EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                    << error.what();
            }
            ExpectOnlySaves({});
        }
    }
}

// Stands in for a full disk with a limit on file size, which the save must report as DiskFull.
TEST(SaveArchiveTest, AFullDiskFailsTheSaveWithBothBackEnds) {
    if (!engine::HAS_PROCESSES) GTEST_SKIP() << "no file size limit holds here";
    for (bool external : {false, true}) {
        if (external && !HaveSevenZip()) continue;
        SCOPED_TRACE(external ? "7z" : "libarchive");
        SaveTestFolder data;
        SaveWorld world;
        world.FillFewCells();
        // A file may grow to 256 bytes here: neither the archive nor (for the program) the map
        // file of three records fits.
        struct rlimit old {};
        getrlimit(RLIMIT_FSIZE, &old);
        // Only the soft limit goes down. The hard one stays, which lets the process raise its
        // limit again afterwards without special rights.
        struct rlimit small = old;
        small.rlim_cur = 256;
        // Going over the limit sends SIGXFSZ, which ends a process by default. Ignored, it lets
        // the write fail with an error that the save can report.
        auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        SaveJob job = SaveNow(world, BackEnd(external));
        // SaveNow has waited, so the pack is over and the limit can go before any expectation
        // writes output. It is lifted before the handler returns, so no write in between can end
        // the test process.
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, oldHandler);
        EXPECT_FALSE(job.Succeeded());
        EXPECT_EQ(job.Cause(), SaveCause::DiskFull) << job.Error();
        ExpectOnlySaves({});
    }
}

TEST(SaveArchiveTest, AnExistingArchiveIsNeverOverwritten) {
    SaveTestFolder data;
    SaveWorld world;
    world.FillFewCells();
    fs::create_directories(SaveUtils::SavesPath());
    Touch(SaveUtils::SavesPath() / "4.7z");
    // The path is given explicitly, because the default would pick a free number and never meet
    // the file that is there.
    SaveJob job = SaveNow(world, BackEnd(false), SaveUtils::SavesPath() / "4.7z");
    EXPECT_NE(job.Error().find("never overwritten"), std::string::npos) << job.Error();
    EXPECT_EQ(ReadBytes(SaveUtils::SavesPath() / "4.7z"), Bytes{'x'});
    ExpectOnlySaves({"4.7z"});
}

// Archives made by hand for the load faults: the given files packed by libarchive.
fs::path Pack(const fs::path& root, const std::string& name,
              const std::vector<std::pair<std::string, std::string>>& files) {
    // Stores the files in the given order and checks nothing about them, so a test can leave one
    // out or hand in damaged bytes. It packs straight to the path, without the steps of a real
    // save.
    std::vector<PackEntry> entries;
    for (const auto& [file, bytes] : files) entries.push_back(PackEntry::Of(file, bytes));
    const fs::path archive = root / (name + ".7z");
    InProcessArchiver().Pack(entries, archive);
    return archive;
}

std::string BlockSetFile(const std::vector<BlockSet*>& sets) {
    std::ostringstream out(std::ios::binary);
    engine::BinaryWriter writer(out);
    BlockSetExporter::WriteBlockSet(writer, sets);
    return out.str();
}

// Computes the common CRC-32, which a 7z header uses for its checksum, one bit at a time. Where
// the low bit is 1, 0u - 1 gives a mask of all ones and the polynomial is mixed in after the
// shift; where it is 0, the mask is 0 and only the shift remains.
std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        // Without the cast a byte of 0x80 or more could be negative as a char, and its sign would
        // spread over the upper bits of the sum.
        crc ^= static_cast<std::uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// One archive that must not load. The function gets the folder of the case and a sound save made
// in it, and returns the path to load; message is part of the expected error.
struct LoadFault {
    const char* name;
    std::function<fs::path(const fs::path& root, const fs::path& good)> archive;
    const char* message;
};

TEST(SaveArchiveTest, AFailedLoadReportsWhyAndLeavesThePreviousWorldAlone) {
    // Made once, outside the cases, and the world used for it is gone again before a case creates
    // its own.
    const std::string mapFile = [] {
        SaveWorld world;
        world.FillFewCells();
        std::ostringstream out(std::ios::binary);
        engine::BinaryWriter writer(out);
        MapExporter::WriteMap(writer, *world.map);
        return out.str();
    }();
    const std::string blockSets = BlockSetFile(ShippedBlockSets());
    auto bytesOf = [](const fs::path& file) {
        const Bytes bytes = ReadBytes(file);
        return std::string(bytes.begin(), bytes.end());
    };
    const std::vector<LoadFault> cases = {
        {"a missing archive", [](const fs::path& root, const fs::path&) { return root / "no.7z"; },
         "no such archive"},
        {"not an archive",
         [](const fs::path& root, const fs::path&) {
             std::ofstream(root / "text.7z") << "just text";
             return root / "text.7z";
         },
         ""},
        {"an empty file",
         [](const fs::path& root, const fs::path&) {
             std::ofstream(root / "empty.7z");
             return root / "empty.7z";
         },
         ""},
        {"a truncated archive",
         [&](const fs::path& root, const fs::path& good) {
             // A 7z archive keeps its list of files at the end, so the front half still starts
             // like an archive but points at a list that has been cut off.
             std::string bytes = bytesOf(good);
             std::ofstream(root / "cut.7z", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
             return root / "cut.7z";
         },
         ""},
        {"a corrupt archive",
         [&](const fs::path& root, const fs::path& good) {
             std::string bytes = bytesOf(good);
             // Starts at 40 to leave the 32 bytes of the start header whole, so the damage lies
             // behind a front that still looks right. Mixing in a value other than 0 changes each
             // byte it touches.
             for (std::size_t i = 40; i < bytes.size() - 40; i += 7) bytes[i] ^= 0x5A;
             std::ofstream(root / "bad.7z", std::ios::binary) << bytes;
             return root / "bad.7z";
         },
         ""},
        {"a header claiming more than the file holds",
         [&](const fs::path& root, const fs::path& good) {
             // A well-formed start header (its checksum fixed) whose header size is huge: the
             // library would size a buffer by it.
             std::string bytes = bytesOf(good);
             // Bytes 20 to 27 hold the header size, lowest byte first, so byte 27 is its top byte:
             // 0x08 there makes the size at least 2^59 bytes.
             bytes[27] = 0x08;
             // The checksum at bytes 8 to 11 covers the 20 bytes from 12 to 31, the changed size
             // among them. With the old checksum the archive could be turned down for that and not
             // for its size.
             const std::uint32_t crc = Crc32(bytes.substr(12, 20));
             for (int i = 0; i < 4; ++i) bytes[8 + i] = static_cast<char>(crc >> (8 * i));
             std::ofstream(root / "huge.7z", std::ios::binary) << bytes;
             return root / "huge.7z";
         },
         ""},
        {"no map file",
         [&](const fs::path& root, const fs::path&) {
             return Pack(root, "nomap", {{"BlockSet.bytes", blockSets}});
         },
         "holds no Map.bytes"},
        {"no block-set file",
         [&](const fs::path& root, const fs::path&) {
             return Pack(root, "noset", {{"Map.bytes", mapFile}});
         },
         "holds no BlockSet.bytes"},
        {"an unknown block set",
         [&](const fs::path& root, const fs::path&) {
             BlockSet gone("Gone", {});
             return Pack(root, "gone",
                         {{"BlockSet.bytes", BlockSetFile({&gone})}, {"Map.bytes", mapFile}});
         },
         "\"Gone\" is not shipped"},
        {"another map version",
         [&](const fs::path& root, const fs::path&) {
             std::string map = mapFile;
             // The file begins with its version, lowest byte first, so changing the first byte
             // from 1 to 2 is enough.
             map[0] = 2;
             return Pack(root, "v2", {{"BlockSet.bytes", blockSets}, {"Map.bytes", map}});
         },
         "map file version 2"},
        {"a truncated record",
         [&](const fs::path& root, const fs::path&) {
             // The archive itself is packed whole, so the missing 10 bytes show up only in reading
             // the map.
             return Pack(root, "short",
                         {{"BlockSet.bytes", blockSets},
                          {"Map.bytes", mapFile.substr(0, mapFile.size() - 10)}});
         },
         "Map.bytes"},
        {"a map without chunks",
         [&](const fs::path& root, const fs::path&) {
             // A version of 1 and then zeros, so no chunk follows. The length must be passed,
             // since the text would otherwise end at its first zero byte.
             return Pack(root, "nochunks",
                         {{"BlockSet.bytes", blockSets},
                          {"Map.bytes", std::string("\1\0\0\0\0\0\0\0", 8)}});
         },
         "holds no chunks"},
    };
    for (bool external : {false, true}) {
        if (external && !HaveSevenZip()) continue;
        for (const LoadFault& c : cases) {
            SCOPED_TRACE(std::string(external ? "7z: " : "libarchive: ") + c.name);
            SaveTestFolder data;
            SaveWorld previous;
            previous.FillFewCells();
            // The sound save is made with libarchive in both rounds; external picks the reader
            // alone.
            SaveJob good = SaveNow(previous, BackEnd(false));
            ASSERT_TRUE(good.Succeeded()) << good.Error();
            const fs::path archive = c.archive(data.root, good.Path());
            // Copies the block pointers before the load, so the check afterwards notices a block
            // that was replaced, added or moved.
            const std::vector<Block*> catalogue(MapManager::blocks.begin(),
                                                MapManager::blocks.end());
            MapManager* manager = MapManager::instance();
            const MapSnapshot cells = Cells(*previous.map);
            engine::Log::Capture capture;
            try {
                MapLoader::Import(archive, ShippedAssets(), *BackEnd(external));
                ADD_FAILURE() << "loaded";
            } catch (const std::runtime_error& error) {
                const std::string what = error.what();
                EXPECT_NE(what.find("cannot load " + archive.string()), std::string::npos) << what;
                EXPECT_NE(what.find(c.message), std::string::npos) << what;
            }
            EXPECT_TRUE(capture.Contains("Load failed: "));
            EXPECT_EQ(Map::instance(), previous.map);
            EXPECT_EQ(MapManager::instance(), manager);
            EXPECT_EQ(std::vector<Block*>(MapManager::blocks.begin(), MapManager::blocks.end()),
                      catalogue);
            EXPECT_TRUE(SameCells(Cells(*previous.map), cells));
            EXPECT_EQ(engine::SceneObject::FindFirst<Map>(), previous.map) << "a second map";
            ExpectOnlySaves({"1.7z"});
        }
    }
}

TEST(SaveArchiveTest, ALoadByTheProgramNeverMixesInFilesLeftByAnEarlierLoad) {
    if (!HaveSevenZip()) GTEST_SKIP() << "no 7z program";
    SaveTestFolder data;
    SaveWorld world;
    world.FillFewCells();
    SaveJob job = SaveNow(world, BackEnd(false));
    ASSERT_TRUE(job.Succeeded()) << job.Error();
    // Fills the folder the program would unpack this save into, as a crash during a load could
    // leave it. The old Map.bytes would spoil the world if it were read, and the last check wants
    // nothing but the save left.
    const fs::path leftover = SaveUtils::GetLoadFolder(job.Path());
    fs::create_directories(leftover);
    std::ofstream(leftover / "Map.bytes") << "garbage from a crash";
    std::ofstream(leftover / "Extra.bytes") << "more";
    Map* loaded = MapLoader::Import(job.Path(), ShippedAssets(), *BackEnd(true));
    EXPECT_TRUE(SameCells(Cells(*loaded), Cells(*world.map)));
    ExpectOnlySaves({"1.7z"});
}

// The built-in archiver reads a save into memory: a load writes nothing, so it needs no room on
// the disk and no write permission. A save outside any save folder is loaded with none there.
TEST(SaveArchiveTest, ALoadByTheBuiltInArchiverWritesNothing) {
    SaveTestFolder data;
    SaveWorld world;
    world.FillFewCells();
    const fs::path elsewhere = data.root / "kept" / "9.7z";
    fs::create_directories(elsewhere.parent_path());
    SaveJob job = SaveNow(world, BackEnd(false), elsewhere);
    ASSERT_TRUE(job.Succeeded()) << job.Error();
    // Removed after the save and before the load, so a folder found there at the end could only
    // have come from the load.
    fs::remove_all(SaveUtils::SavesPath());
    Map* loaded = MapLoader::Import(elsewhere, ShippedAssets(), InProcessArchiver());
    EXPECT_TRUE(SameCells(Cells(*loaded), Cells(*world.map)));
    EXPECT_FALSE(fs::exists(SaveUtils::SavesPath()));
    EXPECT_EQ(Names(elsewhere.parent_path()), std::vector<std::string>{"9.7z"});
}

// Runs the game headless, saving at the end through `archiver` (empty: the built-in one), and
// kills it once `ready` holds; the save must then be complete or absent.
engine::ProcessExit RunAndKill(const SaveTestFolder& data, const fs::path& target,
                               const std::string& archiver, const std::function<bool()>& ready) {
    // A world of size 1 and a single frame bring the game to its save on exit quickly, and the
    // data folder keeps it inside the test's own folder.
    std::vector<std::string> args = {"--headless",
                                     "--seed",
                                     "5",
                                     "--world-size",
                                     "1",
                                     "--frames",
                                     "1",
                                     "--data-dir",
                                     (data.root / "data").string(),
                                     "--archiver",
                                     archiver.empty() ? "builtin" : archiver,
                                     "--save-on-exit",
                                     target.string()};
    engine::Process game = engine::Process::Start(VOXISLE_BINARY, args);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Stops on whichever comes first: the awaited state, the game ending by itself, or 60 seconds.
    // Callers therefore look at the files and cannot take the kill for granted.
    while (!ready() && game.Running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    game.Kill();
    return game.Wait();
}

TEST(SaveArchiveTest, KillingTheGameMidPackHarmsNoSaveAndLeavesNoPartialArchive) {
    if (!engine::HAS_PROCESSES) GTEST_SKIP() << "the game cannot be started here";
    SaveTestFolder data;
    {
        SaveWorld world;
        world.FillFewCells();
        ASSERT_TRUE(SaveNow(world, BackEnd(false)).Succeeded());
    }
    const Bytes earlier = ReadBytes(SaveUtils::SavesPath() / "1.7z");
    const fs::path target = SaveUtils::SavesPath() / "2.7z";

    // A program that starts writing the archive, says so, and hangs: the kill always lands
    // in the middle of the pack.
    const fs::path started = data.root / "started";
    // Writes the first four bytes of the 7z signature, then its process id. exec puts sleep in the
    // shell's place under the same id, so the id in the file is the one to kill.
    const fs::path hang =
        Script(data.root, "hang.sh",
               "printf '7z\\274\\257' > \"$5\"; echo $$ > " + started.string() + "; exec sleep 30");
    // Existence is not enough: the shell creates the file before it writes the id, and an empty
    // one would leave no id to read.
    engine::ProcessExit killed = RunAndKill(data, target, hang.string(), [&] {
        return fs::exists(started) && fs::file_size(started) > 0;
    });
    EXPECT_EQ(killed.signal, SIGKILL);
    std::ifstream pidFile(started);
    pid_t archiverPid = 0;
    pidFile >> archiverPid;
    // The archiver is a process of its own and can outlive the game by up to 30 seconds. The test
    // for a positive id matters, since kill with 0 would signal the test's own process group.
    if (archiverPid > 0) kill(archiverPid, SIGKILL);
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(SaveUtils::GetSaves(), (std::vector<fs::path>{SaveUtils::SavesPath() / "1.7z"}));
    EXPECT_EQ(ReadBytes(SaveUtils::SavesPath() / "1.7z"), earlier);

    // The built-in archiver, killed as soon as its partial archive shows: the save is absent,
    // or (when the game was quicker than the kill) complete.
    const fs::path other = SaveUtils::SavesPath() / "3.7z";
    // Either file counts, as the pack may finish between two looks and the partial one be gone
    // already.
    RunAndKill(data, other, "",
               [&] { return fs::exists(SaveUtils::GetPartialPath(other)) || fs::exists(other); });
    if (fs::exists(other)) {
        SaveWorld reader;
        EXPECT_NO_THROW(MapLoader::Import(other, ShippedAssets(), InProcessArchiver()));
    }
    EXPECT_EQ(ReadBytes(SaveUtils::SavesPath() / "1.7z"), earlier);
    SaveWorld reader;
    EXPECT_NO_THROW(
        MapLoader::Import(SaveUtils::SavesPath() / "1.7z", ShippedAssets(), InProcessArchiver()));
}

// A record with every field the game fills.
PlayerRecord SomePlayer() {
    // Leaves size and date unset; the test below finds both in the saved record, so the save fills
    // them in.
    PlayerRecord player;
    player.position = engine::Vector3(30.5f, 10.0f, 34.25f);
    player.look = engine::Vector2(-15.0f, -30.0f);
    player.sunLevel = 0.25f;
    player.seed = 42;
    player.hotbar = {"Grass", "Rock"};
    return player;
}

TEST(SaveArchiveTest, ASaveKeepsThePlayerAndAThumbnailWithBothBackEnds) {
    for (const bool external : {false, true}) {
        if (external && !HaveSevenZip()) continue;
        SCOPED_TRACE(external ? "7z program" : "libarchive");
        SaveTestFolder data;
        SaveWorld world;
        world.FillFewCells();
        // A column the thumbnail samples, far from its middle row: a picture upside down differs.
        world.map->SetBlock(8, 20, 1000, DataBlock(MapManager::FindBlock("Rock")));
        for (int y = 36; y <= 40; ++y) {  // and a sampled pool, shaded by its depth
            // The thumbnail has 128 pixels for 1024 cells, one for every 8. So x 16 and z 16 fall
            // on a sample, as do 8 and 1000 = 125 * 8 above, which lands close to the far edge.
            world.map->SetBlock(16, y, 16, DataBlock(MapManager::FindBlock("Water")));
        }
        SaveJob job = MapSaver::Export(SaveUtils::GetNewSavePath(),
                                       world.map->Object().Find<MapManager>()->blockSet, *world.map,
                                       BackEnd(external), SomePlayer());
        job.Wait();
        ASSERT_TRUE(job.Succeeded()) << job.Error();
        // The small files ahead of the world's, which readers find by name as they always did;
        // the program packs in an order of its own.
        std::vector<std::string> files = InProcessArchiver::ListFiles(job.Path());
        if (external) std::sort(files.begin(), files.end());
        const std::vector<std::string> expected =
            external ? std::vector<std::string>{"BlockSet.bytes", "Map.bytes", "Overview.png",
                                                "Player.json"}
                     : std::vector<std::string>{"Player.json", "Overview.png", "BlockSet.bytes",
                                                "Map.bytes"};
        EXPECT_EQ(files, expected);
        const OverviewImage::Picture picture = OverviewImage::Thumbnail(
            OverviewImage::Cells::Of(*world.map), OverviewImage::Palette::OfCatalogue(),
            Map::X_SIZE, Map::Z_SIZE, MapSaver::THUMBNAIL_SIDE);

        const SaveSummary summary = SaveSummary::Read(job.Path());
        EXPECT_EQ(summary.problem, "");
        ASSERT_TRUE(summary.player);
        EXPECT_EQ(summary.player->size, engine::Vector2(1024, 1024)) << "the map's used part";
        EXPECT_EQ(summary.player->date.size(), 20u) << summary.player->date;
        const auto thumbnail = engine::PngReader::Decode(summary.thumbnail, "thumbnail");
        EXPECT_EQ(thumbnail->width, 128);
        EXPECT_EQ(thumbnail->height, 128);
        EXPECT_TRUE(thumbnail->pixels == picture.pixels)
            << "the map's picture, the right way up, from the save's copy of its cells";

        const MapSnapshot saved = Cells(*world.map);
        std::optional<PlayerRecord> player;
        Map* loaded = MapLoader::Import(job.Path(), ShippedAssets(), *BackEnd(external), &player);
        EXPECT_TRUE(SameCells(Cells(*loaded), saved));
        ASSERT_TRUE(player);
        const PlayerRecord given = SomePlayer();
        EXPECT_EQ(player->position, given.position);
        EXPECT_EQ(player->look, given.look);
        EXPECT_EQ(player->sunLevel, given.sunLevel);
        EXPECT_EQ(player->seed, given.seed);
        EXPECT_EQ(player->hotbar, given.hotbar);
        EXPECT_EQ(player->date, summary.player->date);
    }
}

struct RecordCase {
    const char* name;
    std::optional<std::string> playerFile;  // none: a save of the two files alone
    bool readable;                          // the record comes back
};

TEST(SaveArchiveTest, AnOlderOrDamagedRecordStillLoadsTheWorld) {
    SaveTestFolder data;
    std::string blockSetFile, mapFile;
    MapSnapshot saved;
    {
        SaveWorld world;
        world.FillFewCells();
        blockSetFile = BlockSetFile(world.map->Object().Find<MapManager>()->blockSet);
        std::ostringstream out(std::ios::binary);
        engine::BinaryWriter writer(out);
        MapExporter::WriteMap(writer, *world.map);
        mapFile = out.str();
        saved = Cells(*world.map);
    }
    const RecordCase cases[] = {
        {"older", std::nullopt, false},
        {"empty", std::string(), false},
        {"not-json", "{\"position\": [1, 2", false},
        {"bad-field", "{\"sun\": 7}", false},
        {"nothing-known", "{}", true},
        {"whole", SomePlayer().ToJson(), true},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::string, std::string>> files;
        // A save with no record file and one with an empty record file are different cases: the
        // first is merely old, the second is damaged.
        if (c.playerFile) files.emplace_back(SaveUtils::PLAYER_FILE, *c.playerFile);
        files.emplace_back(SaveUtils::BLOCK_SET_FILE, blockSetFile);
        files.emplace_back(SaveUtils::MAP_FILE, mapFile);
        const fs::path archive = Pack(data.root, c.name, files);

        SaveWorld world;
        engine::Log::Capture capture;
        // Starts with a value in it, so the load has to clear it when no record can be read; left
        // alone, it would look like a record that came back.
        std::optional<PlayerRecord> player = PlayerRecord{};
        Map* loaded = MapLoader::Import(archive, ShippedAssets(), InProcessArchiver(), &player);
        EXPECT_TRUE(SameCells(Cells(*loaded), saved)) << "the world is in the other two files";
        EXPECT_EQ(player.has_value(), c.readable);
        // For "older" there is no file, so nothing is damaged and the log stays quiet; for
        // "bad-field" there is a file that is refused, and both the log and the summary must say
        // so.
        const bool damaged = c.playerFile && !c.readable;
        EXPECT_EQ(capture.Contains("Player.json"), damaged) << "said clearly, only when damaged";
        const SaveSummary summary = SaveSummary::Read(archive);
        EXPECT_EQ(summary.player.has_value(), c.readable);
        EXPECT_EQ(summary.problem.empty(), !damaged) << summary.problem;
        EXPECT_TRUE(summary.thumbnail.empty());
    }
}

TEST(SaveArchiveTest, TheAutosaveReplacesOnlyItselfAndNeverANumberedSave) {
    SaveTestFolder data;
    SaveWorld world;
    world.FillFewCells();
    const std::vector<BlockSet*>& sets = world.map->Object().Find<MapManager>()->blockSet;
    ASSERT_TRUE(SaveNow(world, BackEnd(false)).Succeeded());
    const Bytes numbered = ReadBytes(SaveUtils::SavesPath() / "1.7z");
    // The second round meets the autosave of the first and must replace it: 0.3 is read back
    // first, then 0.9.
    for (const float sun : {0.3f, 0.9f}) {
        PlayerRecord player;
        player.sunLevel = sun;
        SaveJob job = MapSaver::Export(SaveUtils::AutosavePath(), sets, *world.map, player,
                                       SaveUtils::Existing::Replace);
        job.Wait();
        ASSERT_TRUE(job.Succeeded()) << job.Error();
        EXPECT_EQ(SaveSummary::Read(SaveUtils::AutosavePath()).player->sunLevel, sun);
    }
    // Asked to replace a numbered save, it refuses as every save does.
    SaveJob over = MapSaver::Export(SaveUtils::SavesPath() / "1.7z", sets, *world.map, {},
                                    SaveUtils::Existing::Replace);
    over.Wait();
    EXPECT_NE(over.Error().find("never overwritten"), std::string::npos) << over.Error();
    EXPECT_EQ(ReadBytes(SaveUtils::SavesPath() / "1.7z"), numbered);
    ExpectOnlySaves({"1.7z", "Autosave.7z"});
    // The autosave has no number, so 2 follows 1 although the folder holds two archives.
    EXPECT_EQ(SaveUtils::GetNewSaveName(), "2.7z");
}

}  // namespace
}  // namespace voxisle::test

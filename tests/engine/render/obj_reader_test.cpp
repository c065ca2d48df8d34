/*
 * Writes short OBJ texts to a temporary file and loads them through ObjReader. One good triangle
 * must load; a table of broken models must each be refused with an exact message. Most cases add
 * lines to the same good lists, so that only the added part can be at fault.
 */
#include "engine/render/obj_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// One triangle with a normal and a uv for each corner; cases append or change a line.
constexpr const char* GOOD =
    "o Tri\n"
    "v 0 0 0\nv 1 0 0\nv 0 1 0\n"
    "vn 0 0 1\n"
    "vt 0 0\nvt 1 0\nvt 0 1\n";

class ObjReaderTest : public testing::Test {
protected:
    // Removing a file that is not there is no error, so this also holds for a test that wrote
    // none.
    void TearDown() override { fs::remove(file); }

    std::unique_ptr<Mesh> LoadText(const std::string& text) {
        // Opening truncates the file and the end of the statement closes it, so the reader finds
        // exactly this text.
        std::ofstream(file) << text;
        return ObjReader::Load(file);
    }

    const fs::path file =
        fs::temp_directory_path() / ("voxisle-obj-" + std::to_string(getpid()) + ".obj");
};

TEST_F(ObjReaderTest, ReadsATriangle) {
    // Each corner is vertex/uv/normal, counted from 1; all three share the single normal.
    const std::unique_ptr<Mesh> mesh = LoadText(std::string(GOOD) + "f 1/1/1 2/2/1 3/3/1\n");
    EXPECT_EQ(mesh->VertexCount(), 3);
    EXPECT_EQ(mesh->SubMeshCount(), 1);
}

struct BadModel {
    const char* label;
    const char* lines;    // after the good lists
    const char* message;  // after the file's name: ":LINE: ..." or ": ..."
};

// Joins the file fixture with the table, so that each row runs as a test of its own.
class BadModelTest : public ObjReaderTest, public testing::WithParamInterface<BadModel> {};

TEST_P(BadModelTest, IsRefusedNamingTheFileAndWhatIsWrong) {
    try {
        LoadText(std::string(GOOD) + GetParam().lines);
        FAIL() << "the model was read";
    } catch (const std::runtime_error& e) {
        // Compares the whole message, so rewording one in the reader means changing the table.
        EXPECT_EQ(std::string(e.what()), file.string() + GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadModelTest,
    testing::Values(BadModel{"VertexPastTheEnd", "f 1/1/1 2/1/1 99999/1/1\n",
                             ": object \"Tri\": a face refers to vertex 99999 of 3"},
                    BadModel{"UvPastTheEnd", "f 1/1/1 2/9/1 3/3/1\n",
                             ": object \"Tri\": a face refers to texture coordinate 9 of 3"},
                    BadModel{"NormalPastTheEnd", "f 1/1/1 2/2/2 3/3/1\n",
                             ": object \"Tri\": a face refers to normal 2 of 1"},
                    BadModel{"RelativeBeforeTheStart", "f -1/1/1 -2/2/1 -9/3/1\n",
                             ": object \"Tri\": a face refers to vertex -5 of 3"},
                    BadModel{"NoNormal", "f 1/1 2/2 3/3\n",
                             ": object \"Tri\" has a corner without normal or uv"},
                    BadModel{"OutOfRangeVertex", "v 1e999 0 0\nf 4/1/1 2/2/1 3/3/1\n",
                             ":9: \"1e999\" is not a finite number"},
                    BadModel{"InfiniteVertex", "v 0 -inf 0\nf 4/1/1 2/2/1 3/3/1\n",
                             ":9: \"-inf\" is not a finite number"},
                    BadModel{"NanNormal", "vn 0 nan 1\nf 1/1/2 2/2/2 3/3/2\n",
                             ":9: \"nan\" is not a finite number"},
                    BadModel{"GarbageUv", "vt 0 x\nf 1/4/1 2/2/1 3/3/1\n",
                             ":9: \"x\" is not a finite number"},
                    BadModel{"NoFaces", "", ": the model has no faces"}),
    [](const testing::TestParamInfo<BadModel>& c) { return std::string(c.param.label); });

}  // namespace
}  // namespace engine

/*
 * Turns one JSON entry of a block set into a filled block kind, stopping at the first fault with
 * an exception that names the file and the kind. The constructor takes the name and class, the
 * class's factory then reads its own fields, and ReadCommonFields comes last with glow, icon and
 * faces. Entry fields are looked up through Field, which notes those it finds in `read`; the last
 * step uses that record to reject whatever nobody asked for. Models, textures, materials and prop
 * templates belong to the library, so kinds hold plain pointers to them.
 */
#include "catalogue/block_asset_reader.h"

#include <algorithm>
#include <stdexcept>

#include "blocks/prop_block.h"
#include "blocks/prop_template.h"
#include "catalogue/asset_library.h"
#include "meshing/chunk_mesh_builder.h"

namespace voxisle {

namespace {
using nlohmann::json;

constexpr int MAX_GLOW = 15;  // the brightest light level

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }
}  // namespace

BlockAssetReader::BlockAssetReader(AssetLibrary& owner, const std::filesystem::path& blockSetFile,
                                   const json& kindEntry, std::size_t position)
    : library(owner),
      file(blockSetFile),
      entry(kindEntry),
      kindName("#" + std::to_string(position)) {
    if (!entry.is_object()) Fail("the entry is not an object");
    // Until the name is read, faults call the kind by its place, such as kind "#3"; a bad "class"
    // is already reported under the real name.
    kindName = ReadString("name");
    className = ReadString("class");
}

// The result points into the entry itself, so it lasts only as long as the entry does. Recording
// present fields alone is enough, because the final check walks the entry's own keys.
const json* BlockAssetReader::Field(std::string_view field) {
    auto it = entry.find(field);
    if (it == entry.end()) return nullptr;
    read.emplace(field);
    return &*it;
}

// The fallback covers only an absent field: one written as null is present, is not a boolean, and
// fails.
bool BlockAssetReader::ReadBool(std::string_view field, bool fallback) {
    const json* value = Field(field);
    if (value == nullptr) return fallback;
    if (!value->is_boolean()) Fail(Quoted(field) + " must be true or false");
    return value->get<bool>();
}

int BlockAssetReader::ReadInt(std::string_view field, int fallback) {
    const json* value = Field(field);
    if (value == nullptr) return fallback;
    if (!value->is_number_integer()) Fail(Quoted(field) + " must be an integer");
    return value->get<int>();
}

std::string BlockAssetReader::ReadString(std::string_view field) {
    const json* value = Field(field);
    if (value == nullptr || !value->is_string()) Fail(Quoted(field) + " must be a string");
    return value->get<std::string>();
}

const engine::Mesh* BlockAssetReader::ReadModel(std::string_view field) {
    const std::string model = ReadString(field);
    // Loaded turns a load error into a Fail, which puts the file and the kind in front of the
    // library's message.
    return Loaded([&] { return library.Model(model); });
}

void BlockAssetReader::ReadPropTemplate(std::string_view field, PropBlock& kind) {
    const json* value = Field(field);
    const std::string where = "template " + Quoted(field);
    if (value == nullptr || !value->is_object()) Fail(where + " must be an object");
    CheckKnown(*value, {"name", "model", "face", "collider"}, where);
    auto prop = std::make_unique<PropTemplate>();
    auto name = value->find("name");
    auto model = value->find("model");
    auto face = value->find("face");
    auto collider = value->find("collider");
    if (name == value->end() || !name->is_string()) Fail(where + ": \"name\" must be a string");
    if (model == value->end() || !model->is_string()) Fail(where + ": \"model\" must be a string");
    if (face == value->end()) Fail(where + " has no \"face\"");
    if (collider != value->end() && !collider->is_boolean()) {
        Fail(where + ": \"collider\" must be true or false");
    }
    prop->name = name->get<std::string>();
    prop->model = Loaded([&] { return library.Model(model->get<std::string>()); });
    // ReadFace reports through Fail already; wrapped in Loaded, its message would carry the file
    // and kind twice.
    prop->face = ReadFace(*face, where + " face");
    prop->collider = collider != value->end() && collider->get<bool>();
    // Taken before the move empties `prop`. The template stays at its place on the heap, so the
    // kind's pointer holds even when the library's vector grows.
    kind.propTemplate = prop.get();
    library.propTemplates.push_back(std::move(prop));
}

// Must run after the class's factory: a class field such as "directed" counts as unknown until the
// factory has asked for it.
void BlockAssetReader::ReadCommonFields(Block& kind) {
    kind.name = kindName;
    kind.glow = ReadInt("glow", 0);
    if (kind.glow < 0 || kind.glow > MAX_GLOW) {
        Fail("\"glow\" must be a light level from 0 to " + std::to_string(MAX_GLOW));
    }
    // An icon of null is treated like an absent one and leaves the kind's icon as it was
    // constructed.
    if (const json* icon = Field("icon"); icon != nullptr && !icon->is_null()) {
        if (!icon->is_string()) Fail("\"icon\" must be a texture file name or null");
        kind.icon = Loaded([&] { return library.Texture(icon->get<std::string>()); });
    }

    const std::vector<FaceField> fields = kind.GetFaceFields();
    static const json noFaces = json::object();
    const json* faces = Field("faces");
    // A missing "faces" reads as an empty object: a class that lists no faces passes, any other
    // fails below at its first face.
    if (faces == nullptr) faces = &noFaces;
    if (!faces->is_object()) Fail("\"faces\" must be an object");
    for (const FaceField& field : fields) {
        auto it = faces->find(field.name);
        if (it == faces->end()) Fail("no face " + Quoted(field.name));
        *field.face = ReadFace(*it, "face " + Quoted(field.name));
    }
    // The loop above catches faces the file lacks; this one catches names the class does not list.
    for (const auto& item : faces->items()) {
        const std::string& faceName = item.key();  // a plain name: lambdas cannot capture bindings
        if (std::none_of(fields.begin(), fields.end(),
                         [&](const FaceField& field) { return field.name == faceName; })) {
            Fail(className + " has no face " + Quoted(faceName));
        }
    }
    // With "glwo": 5 in the entry, glow has quietly stayed 0 above; the misspelt key was never
    // looked up, so it is caught here.
    for (const auto& [fieldName, value] : entry.items()) {
        if (!read.contains(fieldName)) Fail(className + " has no field " + Quoted(fieldName));
    }
}

Face BlockAssetReader::ReadFace(const json& value, const std::string& where) {
    if (!value.is_object()) Fail(where + " must be an object");
    CheckKnown(value, {"material", "tile", "rect"}, where);
    Face face;
    auto material = value.find("material");
    if (material == value.end()) Fail(where + " has no \"material\" (null for none)");
    if (!material->is_null()) {
        if (!material->is_string()) Fail(where + ": \"material\" must be a name or null");
        face.material = library.FindMaterial(material->get<std::string>());
        if (face.material == nullptr) {
            Fail(where + ": unknown material " + Quoted(material->get<std::string>()));
        }
        // The mesh buffers keep one index list per material of the whole catalogue.
        if (library.UseMaterial(face.material) > ChunkMeshBuilder::MAX_MATERIAL_COUNT) {
            // The count includes this face's material, so exactly the maximum passes and one more
            // distinct material fails.
            Fail(where + ": more than " + std::to_string(ChunkMeshBuilder::MAX_MATERIAL_COUNT) +
                 " materials in all block sets");
        }
    }
    auto tile = value.find("tile");
    auto rect = value.find("rect");
    if (tile != value.end() && rect != value.end()) Fail(where + " has both a tile and a rect");
    if (tile != value.end()) {
        if (!tile->is_string()) Fail(where + ": \"tile\" must be a name");
        const engine::Rect* cell = library.Atlas().Find(tile->get<std::string>());
        if (cell == nullptr) Fail(where + ": unknown tile " + Quoted(tile->get<std::string>()));
        // Needs no bounds check here, since the atlas refuses rectangles outside 0 .. 1 when it
        // loads.
        face.rect = *cell;
    } else if (rect != value.end()) {
        if (!rect->is_array() || rect->size() != 4 ||
            !std::all_of(rect->begin(), rect->end(), [](const json& n) { return n.is_number(); })) {
            Fail(where + ": \"rect\" must be [x, y, width, height]");
        }
        face.rect = engine::Rect{(*rect)[0].get<float>(), (*rect)[1].get<float>(),
                                 (*rect)[2].get<float>(), (*rect)[3].get<float>()};
        if (!TextureAtlas::InsideAtlas(face.rect)) {
            Fail(where + ": \"rect\" does not lie inside the atlas (0 .. 1)");
        }
    } else if (face.material != nullptr) {
        // Reached only with a material and neither tile nor rect; a face whose material is null
        // may leave out both.
        Fail(where + " needs a \"tile\" or a \"rect\"");
    }
    return face;
}

void BlockAssetReader::CheckKnown(const json& object, std::initializer_list<std::string_view> known,
                                  const std::string& where) const {
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            Fail(where + " has no field " + Quoted(key));
        }
    }
}

// A message reads like: blocks.json: kind "stone": "glow" must be a light level from 0 to 15.
void BlockAssetReader::Fail(std::string_view problem) const {
    throw std::runtime_error(file.string() + ": kind " + Quoted(kindName) + ": " +
                             std::string(problem));
}

}  // namespace voxisle

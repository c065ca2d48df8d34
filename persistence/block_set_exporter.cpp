/*
 * Writes a version number and a set count, then one record per set, with two strings for each
 * kind, whose position stands for its id. ClassName supplies the first string from the object's
 * runtime type.
 */
#include "persistence/block_set_exporter.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "world/block.h"
#include "world/block_set.h"

namespace voxisle {

void BlockSetExporter::WriteBlockSet(engine::BinaryWriter& writer,
                                     const std::vector<BlockSet*>& blockSet) {
    // All pointers are tested before the first write, so a null set throws with nothing written
    // yet.
    for (std::size_t i = 0; i < blockSet.size(); ++i) {
        if (blockSet[i] == nullptr) {
            throw std::invalid_argument("block set " + std::to_string(i) + " to save is missing");
        }
    }
    writer.WriteInt32(VERSION);
    writer.WriteInt32(static_cast<std::int32_t>(blockSet.size()));
    for (const BlockSet* set : blockSet) WriteBlockSet(writer, *set);
}

void BlockSetExporter::WriteBlockSet(engine::BinaryWriter& writer, const BlockSet& blockSet) {
    writer.WriteString(blockSet.name);
    writer.WriteInt32(blockSet.Count());
    for (const Block* kind : blockSet.GetBlocks()) {
        writer.WriteString(kind != nullptr ? ClassName(*kind) : std::string());
        writer.WriteString(kind != nullptr ? kind->name : std::string());
    }
}

std::string BlockSetExporter::ClassName(const Block& block) {
    const char* mangled = typeid(block).name();
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // The class without its namespaces ("voxisle::CubeBlock" -> "CubeBlock"); a template keeps
    // its arguments.
    const std::size_t arguments = name.find('<');
    // Searching back from the '<' skips any "::" inside the arguments: "a::Box<b::C>" gives
    // "Box<b::C>". Without a '<' the search starts at the end of the name.
    const std::size_t scope = name.rfind("::", arguments);
    if (scope != std::string::npos) name.erase(0, scope + 2);
    return name;
}

}  // namespace voxisle

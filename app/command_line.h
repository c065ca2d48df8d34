#pragma once
// CommandLine: the program's options, one table row each (name, value, help, how the value is
// read and checked), parsed into Options; the usage text is written from the same table.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/options.h"

namespace voxisle {

class CommandLine {
public:
    struct Result {
        Options options;
        std::optional<std::string> error;  // the first bad argument, said plainly; exit 2
    };

    static Result Parse(std::span<const std::string_view> args);  // without the program name
    static Result Parse(int argc, const char* const* argv);       // as main gets them
    static std::string Usage();                                   // every option with its help
    // What keeps the run from writing this file, if anything (it is a folder, its folder is
    // missing or cannot be written), so that a bad path fails before the run and not after it.
    static std::optional<std::string> OutputFileProblem(std::string_view file);
};

}  // namespace voxisle

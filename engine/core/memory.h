#pragma once
// Memory: asks the C library to give memory freed by the program back to the system, so that a
// large release (meshes of a region left behind) shows in the process's resident size.

namespace engine {

struct Memory {
    static void ReturnFreedMemory();  // nothing where the C library cannot
};

}  // namespace engine

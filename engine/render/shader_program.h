#pragma once
// ShaderProgram: a linked vertex and fragment shader. The sources are written once for both
// APIs; the program puts the version line (and ES's default precision) in front of them.

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/window.h"

namespace engine {

class ShaderProgram {
public:
    // Compiles and links; throws naming the program and the stage with the driver's log.
    ShaderProgram(GraphicsApi api, std::string_view name, std::string_view vertexSource,
                  std::string_view fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;
    int Uniform(const char* uniformName) const;  // its location; throws if the program lacks it
    // Reads the uniform block from buffer binding point `binding`; throws if the program lacks it.
    void BindUniformBlock(const char* blockName, unsigned binding) const;

    // On the program in use.
    static void Set(int location, float value);
    static void Set(int location, int value);
    static void Set(int location, const Color& value);  // as a vec4
    static void Set(int location, const Matrix4x4& value);

private:
    std::string name;
    unsigned program = 0;
};

}  // namespace engine

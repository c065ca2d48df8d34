#pragma once
// ShaderMode: how the renderer draws a material, read from its shader name: "alpha" in the name
// blends it after the opaque pass, a "cull_off" ending draws both faces and cuts out clear
// texels (plants), "leaves" and "cutout" cut out clear texels; anything else is plain opaque.

#include <span>
#include <string_view>

namespace engine {

struct ShaderMode {
    bool blended = false;      // drawn after the opaque pass, far to near, without depth writes
    bool twoSided = false;     // no back-face culling
    bool alphaTested = false;  // texels under half alpha are discarded

    static ShaderMode Of(std::string_view shaderName);
    // The shader names the renderer draws, so that a misspelt one in the data is an error rather
    // than a material silently drawn opaque.
    static std::span<const std::string_view> KnownNames();
    static bool IsKnown(std::string_view shaderName);
    friend bool operator==(ShaderMode, ShaderMode) = default;
};

}  // namespace engine

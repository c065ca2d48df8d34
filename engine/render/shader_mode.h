#pragma once
// ShaderMode: how the renderer draws a material, read from its shader name: "alpha" in the name
// blends it after the opaque pass unless "cutout" says to cut out clear texels instead (the name
// keeps "alpha" for the kinds that are see-through); a "cull_off" ending draws both faces (and
// cuts out clear texels when not blended); "leaves" and "cutout" cut out clear texels; "water"
// in a blended name shows only the nearest of its surfaces, blended once. Anything else is
// plain opaque.

#include <span>
#include <string_view>

namespace engine {

struct ShaderMode {
    bool blended = false;      // drawn after the opaque pass, far to near, without depth writes
    bool twoSided = false;     // no back-face culling
    bool alphaTested = false;  // texels under half alpha are discarded
    // Blended, and drawn after everything else: depth first, then colour where its nearest
    // surface lies, each pixel once, so overlapping and stacked surfaces do not add up.
    bool singleLayer = false;

    static ShaderMode Of(std::string_view shaderName);
    // The shader names the renderer draws, so that a misspelt one in the data is an error rather
    // than a material silently drawn opaque.
    static std::span<const std::string_view> KnownNames();
    static bool IsKnown(std::string_view shaderName);
    friend bool operator==(ShaderMode, ShaderMode) = default;
};

}  // namespace engine

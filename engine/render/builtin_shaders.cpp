/*
 * Holds GLSL text for three programs: lit textured surfaces, plain coloured lines and a sky
 * gradient. Each constant at the end pairs a vertex text with its fragment text, whose "in" names
 * and types must match the vertex text's "out" ones. The texts carry no #version line, and their
 * layout qualifiers need one placed in front before compiling.
 */
#include "engine/render/builtin_shaders.h"

namespace engine {

namespace {
// The position is taken to eye space first because the fragment text measures fog from there,
// where the camera is the origin. Only the red and green of the colour are used, as two separate
// light levels.
constexpr const char* LIT_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform float uPositionScale;  // positions come as whole steps of this size
out vec2 vUV;
out vec2 vLight;
out vec3 vEye;
// Surfaces drawn twice (depth first, then colour) must land on the very same depths.
invariant gl_Position;
void main() {
    vec4 eye = uView * (uModel * vec4(aPosition * uPositionScale, 1.0));
    vUV = aUV;
    vLight = aColor.rg;
    vEye = eye.xyz;
    gl_Position = uProjection * eye;
}
)";

// uAmbient scales the red light level but not the green, and the brighter one wins: red 1, ambient
// 0.5 and green 0.2 give level 7.5 and a brightness of about 0.25. Fog from 50 to 100 is half
// strength at distance 75; the 0.001 prevents a division by zero when start and end are equal. The
// tint comes after the fog, so it colours the fog as well, and alpha stays the texture's.
constexpr const char* LIT_FRAGMENT = R"(
in vec2 vUV;
in vec2 vLight;
in vec3 vEye;
uniform sampler2D uTexture;
uniform float uAmbient;
uniform float uAlphaCutoff;
uniform vec4 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
uniform vec4 uTint;
out vec4 fragColor;
const float MIN_BRIGHTNESS = 0.08;
void main() {
    vec4 texel = texture(uTexture, vUV);
    if (texel.a < uAlphaCutoff) discard;
    // Light levels 0..15: each level below full keeps 80% of the one above, and the floor
    // keeps a cave at level 0 dark but readable.
    float level = max(vLight.r * uAmbient, vLight.g) * 15.0;
    float brightness = MIN_BRIGHTNESS + (1.0 - MIN_BRIGHTNESS) * pow(0.8, 15.0 - level);
    // Distance rather than depth, so the fog stays put when the camera turns; taken here, as a
    // distance interpolated between the corners of a large face would run ahead of itself.
    float fog = clamp((length(vEye) - uFogStart) / max(uFogEnd - uFogStart, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(texel.rgb * brightness, uFogColor.rgb, fog) * uTint.rgb, texel.a);
}
)";

// One triangle over the whole frame at the far plane, from the vertex number alone.
constexpr const char* SKY_VERTEX = R"(
out vec2 vClip;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vClip = corner;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Takes the pixel's point on the far plane back to world space, where the division by w is needed
// to undo the perspective, and looks at it from the eye. Directions below the horizon clamp to 0
// and show the plain horizon colour; an upward part of 0.25 is already halfway to the zenith.
constexpr const char* SKY_FRAGMENT = R"(
in vec2 vClip;
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
uniform vec4 uHorizon;
uniform vec4 uZenith;
uniform vec4 uTint;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vClip, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uEye);
    // Quick to leave the horizon colour, slow to reach the top.
    float height = sqrt(clamp(direction.y, 0.0, 1.0));
    fragColor = vec4(mix(uHorizon.rgb, uZenith.rgb, height) * uTint.rgb, 1.0);
}
)";

// Positions are world coordinates, with no model matrix or position scale. Colour sits at location
// 2, as in the lit text, so location 1 is unused.
constexpr const char* LINE_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* LINE_FRAGMENT = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";
}  // namespace

const ShaderSource LIT_TEXTURE_SHADER{"lit texture", LIT_VERTEX, LIT_FRAGMENT};
const ShaderSource LINE_SHADER{"line", LINE_VERTEX, LINE_FRAGMENT};
// Reads no vertex attributes: vertices 0, 1 and 2 become (-1, -1), (3, -1) and (-1, 3), which
// cover the whole frame. It lands at depth 1, so against a buffer cleared to 1 the depth test must
// accept equal values.
const ShaderSource SKY_SHADER{"sky", SKY_VERTEX, SKY_FRAGMENT};

}  // namespace engine

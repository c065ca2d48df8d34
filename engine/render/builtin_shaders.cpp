#include "engine/render/builtin_shaders.h"

namespace engine {

namespace {
constexpr const char* LIT_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
out vec2 vUV;
out vec2 vLight;
out vec3 vEye;
void main() {
    vec4 eye = uView * (uModel * vec4(aPosition, 1.0));
    vUV = aUV;
    vLight = aColor.rg;
    vEye = eye.xyz;
    gl_Position = uProjection * eye;
}
)";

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
    float fog = clamp((length(vEye) - uFogStart) / (uFogEnd - uFogStart), 0.0, 1.0);
    fragColor = vec4(mix(texel.rgb * brightness, uFogColor.rgb, fog), texel.a);
}
)";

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

}  // namespace engine

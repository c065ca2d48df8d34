/*
 * Holds the GLSL stages as string constants and pairs them into the programs the renderer can
 * name. The two lit vertex stages give out the same vUV, vLight and vEye, so either can feed the
 * lit or the water fragment stage, which makes four programs from four sources. The sky and line
 * programs have stages of their own. An output renamed or retyped in one lit vertex stage has to
 * change in the other and in both fragment stages, or linking fails.
 */
#include "engine/render/builtin_shaders.h"

namespace engine {

namespace {
// Turns stored steps into model units, then goes through world to eye space: a stored 40 with a
// scale of 0.0625 is 2.5 in the model. The eye-space position is passed on because the fragment
// stages measure fog from it. Only red and green of the colour are read, as sky light and glow.
// The attribute locations must match the constants in the header. For the invariant depth to hold
// between two programs, both must compute the position by the same expressions from the same
// inputs.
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

// The quad table's sizes are PackedVertex::MAX_CORNERS and QuadTable::MAX_TILES.
constexpr const char* LIT_QUAD_VERTEX = R"(
layout(location = 3) in uvec2 aPacked;
layout(std140) uniform QuadTable {
    vec4 uCorners[128];
    vec4 uTiles[896];
};
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform float uPositionScale;  // the step the mesh's general vertices are stored in
out vec2 vUV;
out vec2 vLight;
out vec3 vEye;
invariant gl_Position;
void main() {
    uint place = aPacked.x;
    uint look = aPacked.y;
    vec3 cell = vec3(uvec3(place, place >> 5u, place >> 10u) & 31u);
    vec3 position = cell + uCorners[(place >> 15u) & 127u].xyz;
    vec4 tile = uTiles[look & 65535u];  // x, y, width, height
    uint quarter = (place >> 24u) & 31u;
    if ((quarter & 16u) != 0u) {
        tile.zw *= 0.25;
        tile.xy += tile.zw * vec2(float(quarter & 3u), float((quarter >> 2u) & 3u));
    }
    uint corner = (place >> 22u) & 3u;
    vec2 uv = tile.xy + tile.zw * vec2(corner >= 2u ? 1.0 : 0.0, corner == 1u || corner == 2u ? 1.0 : 0.0);
    // Rounded as the general vertices are stored (positions in the mesh's steps, texture
    // coordinates in 16-bit fractions), so both kinds of face in a mesh meet on one grid.
    vUV = round(clamp(uv, 0.0, 1.0) * 65535.0) / 65535.0;
    vLight = vec2(float((look >> 16u) & 255u), float(look >> 24u)) / 255.0;
    position = round(position / uPositionScale) * uPositionScale;
    vec4 eye = uView * (uModel * vec4(position, 1.0));
    vEye = eye.xyz;
    gl_Position = uProjection * eye;
}
)";

// The stronger of sky light, dimmed by uAmbient, and glow sets the level. Full sky light at an
// ambient of 0.2 gives 3 and a glow of 8/15 gives 8, so the level is 8 and the brightness 0.08 +
// 0.92 * 0.8^7, about 0.27; level 15 gives exactly 1. Fog from 300 to 500 is half at a distance of
// 400, and the max keeps equal start and end from dividing by zero. The tint comes after the fog,
// so it colours both.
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

// Water: the atlas texel under two layers of ripples that drift across each other in world
// space, at scales that are no multiple of a block, so the surface shows no grid of repeated
// tiles; seen straight on it keeps CLEAR of the texel's alpha, so the floor under shallow water
// shows, and towards the horizon it thickens and takes on the sky's colour.
constexpr const char* WATER_FRAGMENT = R"(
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
uniform mat4 uEyeToWorld;
uniform float uTime;
out vec4 fragColor;
const float MIN_BRIGHTNESS = 0.08;
const float CLEAR = 0.55;   // the share of the texel's alpha left seen straight on
const float RIPPLE = 0.25;  // how far the ripples brighten or darken the texel
float Hash(vec2 p) {
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}
float Noise(vec2 p) {
    vec2 cell = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), f.x),
               mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + vec2(1.0, 1.0)), f.x), f.y);
}
void main() {
    vec4 texel = texture(uTexture, vUV);
    if (texel.a < uAlphaCutoff) discard;
    vec3 world = (uEyeToWorld * vec4(vEye, 1.0)).xyz;
    vec2 p = world.xz + vec2(0.37, 0.61) * world.y;
    float wide = Noise(p * 0.43 + vec2(0.21, 0.07) * uTime);
    float fine = Noise(p * 1.37 + vec2(-0.17, 0.23) * uTime + 11.0);
    float ripple = smoothstep(0.25, 0.75, 0.6 * wide + 0.4 * fine);
    float level = max(vLight.r * uAmbient, vLight.g) * 15.0;
    float brightness = MIN_BRIGHTNESS + (1.0 - MIN_BRIGHTNESS) * pow(0.8, 15.0 - level);
    // 0 looking straight at the surface, 1 along it; the face's normal from the slopes of the
    // world position across the pixel.
    vec3 normal = normalize(cross(dFdx(world), dFdy(world)));
    float facing = abs(dot(normal, normalize(uEyeToWorld[3].xyz - world)));
    float grazing = pow(1.0 - facing, 3.0);
    vec3 colour = texel.rgb * brightness * (1.0 + RIPPLE * (2.0 * ripple - 1.0));
    colour = mix(colour, uFogColor.rgb, 0.45 * grazing);
    float alpha = min(texel.a * mix(CLEAR, 1.2, grazing), 1.0);
    float fog = clamp((length(vEye) - uFogStart) / max(uFogEnd - uFogStart, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(colour, uFogColor.rgb, fog) * uTint.rgb, mix(alpha, 1.0, fog));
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

// Rebuilds the view ray by taking the pixel back to the far plane, dividing by w and subtracting
// the eye. Layers are then laid in order, gradient, stars, sun, moon, clouds, so each later one
// can cover those before it. A lattice cell holds a star only when its hash reaches 0.993, and the
// excess sets how bright it is. Clouds lie on a flat layer: 100 blocks above the eye, a ray with
// direction.y 0.5 meets it after 200 blocks. The guards on direction.y and uCloudHeight keep that
// distance positive and the division away from zero.
constexpr const char* SKY_FRAGMENT = R"(
in vec2 vClip;
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
uniform vec4 uHorizon;
uniform vec4 uZenith;
uniform vec4 uTint;
uniform vec3 uSunDirection;
uniform vec4 uSunColor;
uniform vec3 uMoonDirection;
uniform float uMoon;
uniform float uStars;
uniform float uClouds;
uniform vec4 uCloudColor;
uniform float uCloudHeight;
uniform vec2 uCloudDrift;
out vec4 fragColor;
const float CLOUD_CELL = 160.0;   // blocks across a cloud's lattice cell
const float CLOUD_FADE = 2500.0;  // blocks along the view where the layer has faded out
const float STAR_GRID = 220.0;    // cells of the star lattice per unit of direction
float Hash(vec3 p) {
    p = fract(p * 0.1031);
    p += dot(p, p.zyx + 31.32);
    return fract((p.x + p.y) * p.z);
}
float ValueNoise(vec2 p) {
    vec2 cell = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float a = Hash(vec3(cell, 7.0));
    float b = Hash(vec3(cell + vec2(1.0, 0.0), 7.0));
    float c = Hash(vec3(cell + vec2(0.0, 1.0), 7.0));
    float d = Hash(vec3(cell + vec2(1.0, 1.0), 7.0));
    return mix(mix(a, b, f.x), mix(c, d, f.x), f.y);
}
float Disc(vec3 direction, vec3 towards, float degrees) {
    float outer = cos(radians(degrees));
    float inner = cos(radians(degrees * 0.8));
    return smoothstep(outer, inner, dot(direction, towards));
}
void main() {
    vec4 far = uInverseViewProjection * vec4(vClip, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uEye);
    // Quick to leave the horizon colour, slow to reach the top.
    float height = sqrt(clamp(direction.y, 0.0, 1.0));
    vec3 sky = mix(uHorizon.rgb, uZenith.rgb, height);
    // What lies beyond the horizon is hidden by it.
    float above = smoothstep(-0.01, 0.02, direction.y);
    if (uStars > 0.0) {
        vec3 grid = direction * STAR_GRID;
        vec3 cell = floor(grid);
        float bright = Hash(cell);
        float shape = 1.0 - smoothstep(0.15, 0.35, length(fract(grid) - 0.5));
        float star = step(0.993, bright) * shape * (bright - 0.993) / 0.007;
        sky += vec3(star * uStars * smoothstep(0.0, 0.2, direction.y));
    }
    float toSun = max(dot(direction, uSunDirection), 0.0);
    sky += uSunColor.rgb * uSunColor.a * (0.45 * pow(toSun, 180.0) + 0.12 * pow(toSun, 32.0));
    sky = mix(sky, uSunColor.rgb * 1.2, Disc(direction, uSunDirection, 2.4) * uSunColor.a * above);
    // The moon: a pale disc with darker seas, lit from the sun's side.
    float moon = Disc(direction, uMoonDirection, 1.8) * uMoon * above;
    float seas = ValueNoise(direction.xz * 160.0);
    sky = mix(sky, vec3(0.86, 0.88, 0.92) * (0.8 + 0.2 * seas), moon);
    if (uClouds > 0.0 && direction.y > 0.0 && uCloudHeight > uEye.y) {
        float along = (uCloudHeight - uEye.y) / direction.y;
        vec2 at = (uEye.xz + direction.xz * along + uCloudDrift) / CLOUD_CELL;
        float n = 0.55 * ValueNoise(at) + 0.3 * ValueNoise(at * 2.03 + 17.0) +
                  0.15 * ValueNoise(at * 4.01 + 41.0);
        float cover = smoothstep(1.0 - uClouds, 1.0 - uClouds + 0.3, n);
        float fade = 1.0 - smoothstep(CLOUD_FADE * 0.3, CLOUD_FADE, along);
        // Thicker clouds are darker underneath.
        vec3 cloud = uCloudColor.rgb * (1.0 - 0.12 * smoothstep(0.65, 1.0, n));
        sky = mix(sky, cloud, cover * fade * uCloudColor.a);
    }
    fragColor = vec4(sky * uTint.rgb, 1.0);
}
)";

// Takes world-space points, so there is no model matrix. Location 1 is skipped because lines have
// no texture coordinates, and colour stays at the shared location 2.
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

// No light, fog or tint is applied: the colour given for a line is the colour written.
constexpr const char* LINE_FRAGMENT = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";
}  // namespace

// The header's extern declarations give these constants external linkage; a const at namespace
// scope would otherwise be private to this source.
const ShaderSource LIT_TEXTURE_SHADER{"lit texture", LIT_VERTEX, LIT_FRAGMENT};
// The first packed integer holds, from the lowest bit, the cell's x, y and z in 5 bits each, 7
// bits of corner index, 2 bits of corner number and 5 bits of quarter. Cell (3, 4, 5) is 3 + 4 *
// 32 + 5 * 1024 = 5251. A quarter of 22 is 16 + 4 + 2: the flag, row 1 and column 2, so the
// texture piece starts half the tile across and a quarter down its height axis. The second holds
// the tile index, then sky light and glow.
const ShaderSource LIT_QUAD_SHADER{"lit quad", LIT_QUAD_VERTEX, LIT_FRAGMENT};
// Needs uEyeToWorld and uTime besides the lit inputs. A texel alpha of 0.8 becomes 0.44 seen
// straight on and 0.96 along the surface, and full fog makes it opaque.
const ShaderSource WATER_SHADER{"water", LIT_VERTEX, WATER_FRAGMENT};
const ShaderSource WATER_QUAD_SHADER{"water quad", LIT_QUAD_VERTEX, WATER_FRAGMENT};
const ShaderSource LINE_SHADER{"line", LINE_VERTEX, LINE_FRAGMENT};
// Vertex numbers 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), a triangle that covers
// the whole clip square without a vertex buffer. With z equal to w its depth is 1, so against a
// buffer cleared to 1 the depth test must accept equal values.
const ShaderSource SKY_SHADER{"sky", SKY_VERTEX, SKY_FRAGMENT};

}  // namespace engine

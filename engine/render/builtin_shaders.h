#pragma once
// The engine's GLSL sources, each written once for OpenGL 3.3 core and OpenGL ES 3.0 alike
// (ShaderProgram adds the version line). Vertex inputs sit at the locations named here.

namespace engine {

struct ShaderSource {
    const char* name;
    const char* vertex;
    const char* fragment;
};

inline constexpr unsigned POSITION_ATTRIBUTE = 0;
inline constexpr unsigned UV_ATTRIBUTE = 1;
inline constexpr unsigned COLOR_ATTRIBUTE = 2;
inline constexpr unsigned PACKED_ATTRIBUTE = 3;  // a PackedVertex as two unsigned integers

// The quad table's uniform block: the corners, then the tiles, as vec4s (std140).
inline constexpr const char* QUAD_TABLE_BLOCK = "QuadTable";

// The atlas texel shaded by the vertex colour's light (r = sky, g = glow) and fogged into the sky.
extern const ShaderSource LIT_TEXTURE_SHADER;
// The same for packed quads, their points and texture coordinates read from the quad table.
extern const ShaderSource LIT_QUAD_SHADER;
// The lit texture's inputs for water: ripples drifting in world space, clearer seen from above;
// for general vertices and for packed quads.
extern const ShaderSource WATER_SHADER;
extern const ShaderSource WATER_QUAD_SHADER;
extern const ShaderSource LINE_SHADER;  // flat vertex colour
// The sky behind everything: from the horizon colour up to the zenith colour by the view ray,
// with the sun, the moon, stars and clouds over it as the camera's SkyLook says.
extern const ShaderSource SKY_SHADER;

}  // namespace engine

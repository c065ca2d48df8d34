/*
 * Samples gradient noise by hashing the eight corners of the cell around a point to shared random
 * directions and blending their dot products. The directions are written during static
 * initialisation and again by each FillTables call, while the permutation stays fixed. Sampling
 * takes no lock, so refilling must be kept apart from it.
 */
#include "generation/perlin_noise_3d.h"

#include <chrono>
#include <cmath>
#include <numbers>

#include "generation/random_exts.h"

namespace voxisle {

// Defined above clockSeeded on purpose: dynamic initialisation within a source file runs from top
// to bottom, so the array is constructed before it is filled.
std::array<engine::Vector3, PerlinNoise3D::SIZE> PerlinNoise3D::gradient;

// Lookups mask their index to 8 bits, so the noise repeats every 256 lattice cells along each
// axis, and negative coordinates wrap too: -1 reads entry 255.
const std::array<std::int16_t, PerlinNoise3D::SIZE> PerlinNoise3D::perm{
    225, 155, 210, 108, 175, 199, 221, 144, 203, 116, 70,  213, 69,  158, 33,  252, 5,   82,  173,
    133, 222, 139, 174, 27,  9,   71,  90,  246, 75,  130, 91,  191, 169, 138, 2,   151, 194, 235,
    81,  7,   25,  113, 228, 159, 205, 253, 134, 142, 248, 65,  224, 217, 22,  121, 229, 63,  89,
    103, 96,  104, 156, 17,  201, 129, 36,  8,   165, 110, 237, 117, 231, 56,  132, 211, 152, 20,
    181, 111, 239, 218, 170, 163, 51,  172, 157, 47,  80,  212, 176, 250, 87,  49,  99,  242, 136,
    189, 162, 115, 44,  43,  124, 94,  150, 16,  141, 247, 32,  10,  198, 223, 255, 72,  53,  131,
    84,  57,  220, 197, 58,  50,  208, 11,  241, 28,  3,   192, 62,  202, 18,  215, 153, 24,  76,
    41,  15,  179, 39,  46,  55,  6,   128, 167, 23,  188, 106, 34,  187, 140, 164, 73,  112, 182,
    244, 195, 227, 13,  35,  77,  196, 185, 26,  200, 226, 119, 31,  123, 168, 125, 249, 68,  183,
    230, 177, 135, 160, 180, 12,  1,   243, 148, 102, 166, 38,  238, 251, 37,  240, 126, 64,  74,
    161, 40,  184, 149, 171, 178, 101, 66,  29,  59,  146, 61,  254, 107, 42,  86,  154, 4,   236,
    232, 120, 21,  233, 209, 45,  98,  193, 114, 78,  19,  206, 14,  118, 127, 48,  79,  147, 85,
    30,  207, 219, 54,  88,  234, 190, 122, 95,  67,  143, 109, 137, 214, 145, 93,  92,  100, 245,
    0,   216, 186, 60,  83,  105, 97,  204, 52};

namespace {

// Fills the gradients from the clock before main, so they exist before any thread samples them.
const bool clockSeeded = [] {
    // The tick count is cut to its low 32 bits. Terrain that must be reproducible needs a later
    // FillTables call with a chosen seed.
    PerlinNoise3D::FillTables(
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return true;
}();

}  // namespace

void PerlinNoise3D::FillTables(std::uint32_t seed) {
    // A local generator makes the table depend on the seed alone; the order of the two draws per
    // gradient is part of that result.
    RandomExts::Generator rnd(seed);
    for (engine::Vector3& g : gradient) {
        // A uniform z and a uniform angle around it give a uniform direction on the sphere.
        const float z = RandomExts::NextFloat(rnd, -1.0f, 1.0f);
        // The radius of the unit sphere's circle at height z, so the vector has length 1: z = 0.6
        // gives r = 0.8.
        const float r = std::sqrt(1.0f - z * z);
        const float theta = RandomExts::NextFloat(rnd, 2.0f * std::numbers::pi_v<float>);
        g = engine::Vector3(r * std::cos(theta), r * std::sin(theta), z);
    }
}

float PerlinNoise3D::ComputeNoise(float x, float y, float z) {
    const float flx = std::floor(x), fly = std::floor(y), flz = std::floor(z);
    const int ix = static_cast<int>(flx), iy = static_cast<int>(fly), iz = static_cast<int>(flz);
    const float fx = x - flx, fy = y - fly, fz = z - flz;
    // The eased weights have zero slope at 0 and 1, which hides creases where cells meet. The dot
    // products below still take the plain fractions.
    const float sx = SmoothStep(fx), sy = SmoothStep(fy), sz = SmoothStep(fz);
    // In these names the first digit is the y corner and the second the z corner, x being already
    // blended. A corner one step on sees the point from its own side, hence fx - 1. At a lattice
    // point all weights and the first corner's offsets are 0, so the noise is 0.
    const float x00 =
        Lerp(Lattice(ix, iy, iz, fx, fy, fz), Lattice(ix + 1, iy, iz, fx - 1, fy, fz), sx);
    const float x10 = Lerp(Lattice(ix, iy + 1, iz, fx, fy - 1, fz),
                           Lattice(ix + 1, iy + 1, iz, fx - 1, fy - 1, fz), sx);
    const float x01 = Lerp(Lattice(ix, iy, iz + 1, fx, fy, fz - 1),
                           Lattice(ix + 1, iy, iz + 1, fx - 1, fy, fz - 1), sx);
    const float x11 = Lerp(Lattice(ix, iy + 1, iz + 1, fx, fy - 1, fz - 1),
                           Lattice(ix + 1, iy + 1, iz + 1, fx - 1, fy - 1, fz - 1), sx);
    return Lerp(Lerp(x00, x10, sy), Lerp(x01, x11, sy), sz);
}

}  // namespace voxisle

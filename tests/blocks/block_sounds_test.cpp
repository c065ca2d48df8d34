/*
 * Checks that block kinds are tied to sounds and that the generated effects are usable. The first
 * test walks the kinds of the built assets and looks each up by name in the family table. The
 * second loads the effects, finds each by name in the audio engine and measures its wave.
 */
#include "blocks/block_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "catalogue/asset_library.h"
#include "engine/audio/audio.h"
#include "engine/audio/synth.h"

namespace voxisle {
namespace {

// Listed returns an empty optional for a name without a row, so a kind added without one fails
// here by name. Of must then agree with the row.
TEST(BlockSounds, EveryShippedKindHasARowInTheFamilyTable) {
    const auto library = AssetLibrary::Load(AssetFolders::Built());
    std::set<SoundFamily> used;
    for (const std::string& set : library->BlockSetNames()) {
        for (const Block* kind : library->FindBlockSet(set)->GetBlocks()) {
            const std::optional<SoundFamily> family = SoundFamilies::Listed(kind->name);
            ASSERT_TRUE(family) << kind->name << " has no sound family";
            EXPECT_EQ(SoundFamilies::Of(*kind), *family) << kind->name;
            used.insert(*family);
        }
    }
    EXPECT_EQ(used.size(), std::size(SoundFamilies::ALL));  // every family is heard somewhere
}

// Made at start: each effect is there, short, audible, below full scale and fades out at its
// end rather than cutting off.
TEST(BlockSounds, EveryEffectIsMadeShortAudibleAndFadingOut) {
    BlockSounds::Load();
    const std::vector<std::string> names = BlockSounds::Names();
    // The set drops duplicates, so equal sizes mean that no two effects share a name.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const std::string& name : names) {
        const std::optional<engine::SoundId> sound = engine::Audio::Find(name);
        ASSERT_TRUE(sound) << name;
        const engine::Wave& wave = engine::Audio::WaveOf(*sound);
        EXPECT_GT(wave.size(), static_cast<std::size_t>(engine::Synth::Frames(0.02f))) << name;
        EXPECT_LT(wave.size(), static_cast<std::size_t>(engine::Synth::Frames(1.0f))) << name;
        const float peak = engine::Synth::Peak(wave);
        EXPECT_GE(peak, 0.3f) << name;
        EXPECT_LE(peak, 0.9f) << name;
        // Relative to the peak: at a peak of 0.5 the last sample must stay below 0.005.
        EXPECT_LT(std::abs(wave.back()), 0.01f * peak) << name;
        for (const float sample : wave) ASSERT_TRUE(std::isfinite(sample)) << name;
    }
}

}  // namespace
}  // namespace voxisle

// The play path across threads, as the game and the audio thread use it.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/spsc_queue.h"

namespace engine {
namespace {

TEST(SpscQueueConcurrency, DeliversEveryValueOnceInOrder) {
    constexpr int COUNT = 200'000;
    // Far smaller than COUNT, so the ring wraps thousands of times and both sides can meet it full
    // or empty.
    SpscQueue<int, 64> queue;
    std::thread producer([&] {
        for (int i = 0; i < COUNT;) {
            // A refused value is tried again, so i moves on only once the queue has taken it.
            if (queue.Push(i)) ++i;
        }
    });
    int expected = 0, value = 0;
    while (expected < COUNT) {
        if (!queue.Pop(value)) continue;
        ASSERT_EQ(value, expected);
        ++expected;
    }
    producer.join();
    // With the producer joined, anything still in the queue would be a value delivered twice.
    EXPECT_FALSE(queue.Pop(value));
}

TEST(MixerConcurrency, PlaysAndVolumeFromTheGameWhileTheAudioThreadFills) {
    Mixer mixer;
    // The mixer reads these samples from the audio thread, so the wave must outlive the join at
    // the end.
    const std::vector<float> wave(2000, 0.9f);
    std::atomic<bool> done{false};
    std::thread audio([&] {
        std::vector<float> out(256 * Mixer::CHANNELS);
        while (!done.load()) {
            mixer.Fill(out.data(), 256);
            for (float sample : out) ASSERT_LE(std::abs(sample), Mixer::CEILING);
        }
    });
    for (int i = 0; i < 20'000; ++i) {
        // The result is ignored on purpose: this loop can outrun the fills, and a refused play is
        // fine here.
        mixer.Play({.samples = wave.data(), .length = static_cast<int>(wave.size()), .sound = i});
        mixer.SetVolume(static_cast<float>(i % 5) * 0.25f);
    }
    done = true;
    audio.join();
}

}  // namespace
}  // namespace engine

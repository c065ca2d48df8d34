/*
 * Exercises the static scene registry: lookup by name and index, immediate loads, loads put off to
 * the end of a frame, and the errors for unknown scenes. The registry outlives a single test, so
 * the fixture clears it before registering its two scenes and again when it is destroyed. Each
 * scene's loader spawns one recorder, whose callbacks land in a journal. Tests drain that journal
 * with TakeJournal before the step they check, so that only later events are compared.
 */
#include "engine/core/scenes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "recording_component.h"

namespace coretest {
namespace {

using engine::SceneObject;
using engine::Scenes;
using engine::Time;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

class ScenesTest : public CoreTest {
protected:
    ScenesTest() {
        // Clearing has to come first: Register throws on a name that is already present.
        Scenes::ClearRegistry();
        Scenes::Register("menu", [] { Spawn("menu-ui"); });
        Scenes::Register("island", [] { Spawn("terrain"); });
    }
    ~ScenesTest() override { Scenes::ClearRegistry(); }
};

TEST_F(ScenesTest, RegistryIndexesScenesInRegistrationOrder) {
    EXPECT_EQ(Scenes::Count(), 2);
    EXPECT_EQ(Scenes::IndexOf("menu"), 0);
    EXPECT_EQ(Scenes::IndexOf("island"), 1);
    EXPECT_EQ(Scenes::IndexOf("cave"), -1);
    EXPECT_EQ(Scenes::ActiveIndex(), -1);
    EXPECT_EQ(Scenes::ActiveName(), "");
    EXPECT_THROW(Scenes::Register("menu", [] {}), std::invalid_argument);
}

struct BadLoad {
    std::function<void()> load;
    const char* messagePart;
};

void PrintTo(const BadLoad& c, std::ostream* os) { *os << c.messagePart; }

class BadLoadTest : public ScenesTest, public ::testing::WithParamInterface<BadLoad> {};

TEST_P(BadLoadTest, UnknownSceneThrowsNamingIt) {
    try {
        GetParam().load();
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_THAT(e.what(), HasSubstr(GetParam().messagePart));
    }
}

// With two scenes registered the valid indices are 0 and 1, so 2 is the first one past the end and
// -1 the last one before the start. The deferred form must throw at the request itself, since no
// frame is run here.
INSTANTIATE_TEST_SUITE_P(
    Requests, BadLoadTest,
    ::testing::Values(BadLoad{[] { Scenes::Load("cave"); }, "'cave'"},
                      BadLoad{[] { Scenes::Load(2); }, "index 2"},
                      BadLoad{[] { Scenes::Load(-1); }, "index -1"},
                      BadLoad{[] { Scenes::LoadAtEndOfFrame("cave"); }, "'cave'"},
                      BadLoad{[] { Scenes::LoadAtEndOfFrame(7); }, "index 7"}));

TEST_F(ScenesTest, LoadDestroysAllButKeptRootsAndTheirChildren) {
    Scenes::Load("menu");
    Recorder* player = Spawn("player");
    Spawn("camera")->GetTransform().SetParent(&player->GetTransform());
    // The crate is a root that is not kept, so its child has to go with it, just as the camera has
    // to stay with the player.
    Spawn("loose-child")->GetTransform().SetParent(&SceneObject::Create("crate")->GetTransform());
    engine::KeepBetweenScenes(&player->Object());
    // One frame and a drained journal leave only the callbacks of the second load to be read.
    runtime.RunFrame(Time::FIXED_DELTA);
    TakeJournal();

    Scenes::Load(1);
    EXPECT_EQ(Scenes::ActiveName(), "island");
    EXPECT_EQ(Scenes::ActiveIndex(), 1);
    std::vector<std::string> destroyed;
    for (const std::string& line : TakeJournal()) {
        if (line.ends_with(":OnGone")) destroyed.push_back(line);
    }
    EXPECT_THAT(destroyed, UnorderedElementsAre("menu-ui:OnGone", "loose-child:OnGone"));
    EXPECT_NE(player->Object().FindInTree<Recorder>(), nullptr);
    ASSERT_EQ(player->GetTransform().Children().size(), 1u);
    EXPECT_EQ(player->GetTransform().Children()[0]->Object().Name(), "camera");
    EXPECT_NE(SceneObject::FindFirst<Recorder>(), nullptr);
}

TEST_F(ScenesTest, LoadAtEndOfFrameWaitsUntilAfterRenderingAndDestroys) {
    Scenes::Load("menu");
    Recorder* menu = SceneObject::FindFirst<Recorder>();
    menu->onFrame = [](Recorder& self) {
        Scenes::LoadAtEndOfFrame("island");
        engine::Destroy(&self.Object());
        self.onFrame = nullptr;
    };
    // Recording the active name shows that the request made earlier in the frame had not yet
    // switched scenes when rendering ran.
    runtime.SetRenderCallback([] { Journal().push_back("render " + Scenes::ActiveName()); });
    TakeJournal();
    runtime.RunFrame(Time::FIXED_DELTA);
    const std::vector<std::string> journal = TakeJournal();
    // Only the last five entries matter; whatever the frame's earlier callbacks wrote comes before
    // them.
    const std::vector<std::string> tail(journal.end() - 5, journal.end());
    EXPECT_THAT(tail, ::testing::ElementsAre("render menu", "menu-ui:OnHidden", "menu-ui:OnGone",
                                             "terrain:OnWake", "terrain:OnShown"));
    EXPECT_EQ(Scenes::ActiveName(), "island");
}

}  // namespace
}  // namespace coretest

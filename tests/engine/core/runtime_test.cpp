/*
 * Checks the frame loop: the order of hooks within a frame, the fixed-step clock, and the points
 * at which objects are destroyed. Recorder components append their hooks to the journal, and tests
 * set onFrame or onGone to attach or destroy things in the middle of a phase. The fixture supplies
 * the runtime that has to exist before objects can be created. The last test makes its own runtime
 * instead, to watch its end.
 */
#include "engine/core/runtime.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/time.h"
#include "recording_component.h"

namespace coretest {
namespace {

using engine::NextFrame;
using engine::Routine;
using engine::SceneObject;
using engine::Time;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Waits before it writes, so starting it adds nothing to the journal and each later frame adds one
// line, placed where the routine phase falls.
Routine NoteAfterEachFrame(Recorder& recorder) {
    for (;;) {
        co_await NextFrame{};
        recorder.Note("routine");
    }
}

using RuntimeTest = CoreTest;

TEST_F(RuntimeTest, FrameRunsHooksInPhaseOrder) {
    Recorder* recorder = Spawn("a");
    recorder->RunRoutine(NoteAfterEachFrame(*recorder));
    runtime.SetRenderCallback([] { Journal().push_back("render"); });
    EXPECT_THAT(TakeJournal(), ElementsAre("a:OnWake", "a:OnShown"));

    // A frame of exactly FIXED_DELTA gives one fixed step, so OnFixedStep shows up once. OnStart
    // is missing from the second frame because it runs a single time.
    runtime.RunFrame(Time::FIXED_DELTA);
    EXPECT_THAT(TakeJournal(), ElementsAre("a:OnStart", "a:OnFixedStep", "a:OnFrame", "a:routine",
                                           "a:OnLateFrame", "a:OnGuiPass", "render"));
    runtime.RunFrame(Time::FIXED_DELTA);
    EXPECT_THAT(TakeJournal(), ElementsAre("a:OnFixedStep", "a:OnFrame", "a:routine",
                                           "a:OnLateFrame", "a:OnGuiPass", "render"));
}

TEST_F(RuntimeTest, ComponentAddedMidFrameStartsNextFrame) {
    Recorder* spawner = Spawn("spawner");
    // Has no component yet, so it writes nothing until the Recorder is attached in the middle of
    // the frame.
    SceneObject* late = SceneObject::Create("late");
    spawner->onFrame = [late](Recorder& self) {
        // OnWake and OnShown run inside this call, but the new component gets no other hook in the
        // current frame. Its OnStart comes at the head of the next one, before any OnFixedStep.
        late->Attach<Recorder>();
        // Clears the action so that the second frame does not attach another Recorder.
        self.onFrame = nullptr;
    };
    runtime.RunFrame(Time::FIXED_DELTA);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("spawner:OnWake", "spawner:OnShown", "spawner:OnStart",
                            "spawner:OnFixedStep", "spawner:OnFrame", "late:OnWake", "late:OnShown",
                            "spawner:OnLateFrame", "spawner:OnGuiPass"));
    runtime.RunFrame(Time::FIXED_DELTA);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("late:OnStart", "spawner:OnFixedStep", "late:OnFixedStep",
                            "spawner:OnFrame", "late:OnFrame", "spawner:OnLateFrame",
                            "late:OnLateFrame", "spawner:OnGuiPass", "late:OnGuiPass"));
}

class FixedStepCounter : public engine::Component {
public:
    int steps = 0;
    // Time::Delta as read inside a fixed step, where it is the fixed delta and not the length of
    // the frame.
    float deltaSeen = 0;

protected:
    void OnFixedStep() override {
        ++steps;
        deltaSeen = Time::Delta();
    }
};

struct FixedStepCase {
    float dt;
    float scale;
    int frames;
    int expectedSteps;
};

// Lets GoogleTest show the case as readable numbers when it fails.
void PrintTo(const FixedStepCase& c, std::ostream* os) {
    *os << "dt " << c.dt << " scale " << c.scale << " frames " << c.frames;
}

class FixedStepTest : public CoreTest, public ::testing::WithParamInterface<FixedStepCase> {};

TEST_P(FixedStepTest, OneStepPerFixedDeltaOfScaledTime) {
    const FixedStepCase& c = GetParam();
    auto* counter = SceneObject::Create("counter")->Attach<FixedStepCounter>();
    Time::SetScale(c.scale);
    // Time that does not fill a step is carried over to later frames: fifty frames of 0.016 make
    // 0.8 s and 40 steps, although the first frame alone is too short for one.
    for (int i = 0; i < c.frames; ++i) runtime.RunFrame(c.dt);
    EXPECT_EQ(counter->steps, c.expectedSteps);
    // With no step taken deltaSeen is still its initial 0, so there is nothing to compare.
    if (c.expectedSteps > 0) {
        EXPECT_EQ(counter->deltaSeen, Time::FIXED_DELTA);
    }
    // The frame length is clamped first and scaled second, and after the frame Delta is back to
    // the frame's own value even if fixed steps ran in between.
    EXPECT_EQ(Time::Delta(), std::min(c.dt, Time::MAX_DELTA) * c.scale);
}

// The counts follow from a step of 0.02 s. Ten frames of 0.02 at scale 0.5 make 0.1 s, so 5 steps;
// four frames of 0.05 make 0.2 s, so 10; three frames of 1.0 are cut to 1/3 s each and make 1 s,
// so 50. A tiny or zero scale never fills a step.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixedStepTest,
    ::testing::Values(FixedStepCase{0.02f, 1.0f, 10, 10}, FixedStepCase{0.02f, 0.5f, 10, 5},
                      FixedStepCase{0.05f, 1.0f, 4, 10}, FixedStepCase{0.01f, 2.0f, 5, 5},
                      FixedStepCase{0.016f, 1.0f, 50, 40},
                      FixedStepCase{1.0f, 1.0f, 3, 50},  // clamped to 1/3 s
                      FixedStepCase{0.02f, 0.0001f, 10, 0}, FixedStepCase{0.02f, 0.0f, 10, 0}));

// Three frames of 0.1 at scale 0.5 add 0.05 each, so Elapsed is 0.15 while UnscaledDelta stays at
// 0.1. A negative scale or frame length is refused with an exception.
TEST_F(RuntimeTest, TimeFollowsScaledAndRealDeltas) {
    Time::SetScale(0.5f);
    for (int i = 0; i < 3; ++i) runtime.RunFrame(0.1f);
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.05f);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 0.1f);
    EXPECT_FLOAT_EQ(Time::Elapsed(), 0.15f);
    EXPECT_GE(Time::RealTime(), 0.0);
    EXPECT_THROW(Time::SetScale(-1.0f), std::invalid_argument);
    EXPECT_THROW(runtime.RunFrame(-0.1f), std::invalid_argument);
}

// One frame of 0.02 at scale 2 is 0.04 s of game time, so two steps. The ten paused frames are
// still counted and still report their real length, but add no steps; one more frame after the
// pause brings the steps to 4.
TEST_F(RuntimeTest, APausedClockStandsStillAndKeepsItsScale) {
    auto* counter = SceneObject::Create("counter")->Attach<FixedStepCounter>();
    Time::SetScale(2.0f);
    runtime.RunFrame(0.02f);
    const float elapsed = Time::Elapsed();
    Time::SetPaused(true);
    for (int i = 0; i < 10; ++i) runtime.RunFrame(0.02f);
    EXPECT_EQ(counter->steps, 2) << "no fixed step while paused";
    EXPECT_EQ(Time::Delta(), 0.0f);
    EXPECT_EQ(Time::Elapsed(), elapsed);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 0.02f);
    EXPECT_EQ(Time::FrameCount(), 11);
    EXPECT_EQ(Time::Scale(), 2.0f);
    Time::SetPaused(false);
    runtime.RunFrame(0.02f);
    EXPECT_EQ(counter->steps, 4);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.04f);
}

TEST_F(RuntimeTest, DestroyNowDuringAPhaseSkipsOnlyTheDestroyed) {
    Recorder* r[5];
    for (int i = 0; i < 5; ++i) r[i] = Spawn("o" + std::to_string(i));
    runtime.RunFrame(Time::FIXED_DELTA);
    // o1 destroys an object visited before it, one after it, and itself.
    r[1]->onFrame = [&r](Recorder& self) {
        engine::DestroyNow(&r[0]->Object());
        engine::DestroyNow(&r[3]->Object());
        engine::DestroyNow(&self.Object());
    };
    TakeJournal();
    // A frame of zero length has no fixed step, which keeps OnFixedStep lines out of the expected
    // order.
    runtime.RunFrame(0);
    // The object o0 had its OnFrame before it was destroyed, while o3 is gone before its turn and
    // gets none. Its neighbours o2 and o4 must each be visited exactly once although the set of
    // objects changes during the phase.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("o0:OnFrame", "o1:OnFrame", "o0:OnHidden", "o0:OnGone", "o3:OnHidden",
                            "o3:OnGone", "o1:OnHidden", "o1:OnGone", "o2:OnFrame", "o4:OnFrame",
                            "o2:OnLateFrame", "o4:OnLateFrame", "o2:OnGuiPass", "o4:OnGuiPass"));
}

TEST_F(RuntimeTest, DestroyWaitsForTheEndOfTheFrameAndTakesChildren) {
    Recorder* parent = Spawn("parent");
    Recorder* child = Spawn("child");
    child->GetTransform().SetParent(&parent->GetTransform());
    Spawn("other")->onFrame = [parent](Recorder& self) {
        engine::Destroy(&parent->Object());
        self.onFrame = nullptr;
    };
    runtime.SetRenderCallback([] { Journal().push_back("render"); });
    runtime.RunFrame(Time::FIXED_DELTA);
    const std::vector<std::string> journal = TakeJournal();
    // Leaves out the wake, show and start lines and the earlier hooks of the frame. What remains
    // starts at the OnFrame in which Destroy is called.
    const std::vector<std::string> tail(journal.end() - 8, journal.end());
    EXPECT_THAT(tail,
                ElementsAre("other:OnFrame", "other:OnLateFrame", "other:OnGuiPass", "render",
                            "parent:OnHidden", "parent:OnGone", "child:OnHidden", "child:OnGone"))
        << "the destroyed object and its child get no hooks after Destroy";
}

// No frame is running whose end Destroy could wait for, so the hooks have run by the time it
// returns.
TEST_F(RuntimeTest, DestroyOutsideAFrameIsImmediate) {
    Recorder* recorder = Spawn("a");
    TakeJournal();
    engine::Destroy(&recorder->Object());
    EXPECT_THAT(TakeJournal(), ElementsAre("a:OnHidden", "a:OnGone"));
    runtime.RunFrame(Time::FIXED_DELTA);
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(RuntimeTest, OnGoneMayDestroyOthers) {
    Recorder* a = Spawn("a");
    Recorder* b = Spawn("b");
    Recorder* c = Spawn("c");
    b->GetTransform().SetParent(&a->GetTransform());
    // b, on its way out, destroys its own parent (already going) and an unrelated object.
    b->onGone = [a, c](Recorder&) {
        // The parent is already being destroyed, so this nested call must not run its hooks again:
        // a:OnHidden and a:OnGone appear once each. The call for c does its work at once, inside
        // the OnGone of b.
        engine::DestroyNow(&a->Object());
        engine::DestroyNow(&c->Object());
    };
    engine::DestroyNow(&a->Object());
    EXPECT_THAT(TakeJournal(), ElementsAre("a:OnWake", "a:OnShown", "b:OnWake", "b:OnShown",
                                           "c:OnWake", "c:OnShown", "a:OnHidden", "a:OnGone",
                                           "b:OnHidden", "b:OnGone", "c:OnHidden", "c:OnGone"));
}

// A component may use those added before it until its own OnGone: a builder on the map's
// object reads the catalogue added first.
TEST_F(RuntimeTest, AnObjectsComponentsAreDestroyedNewestFirst) {
    Recorder* first = Spawn("a");
    Recorder* second = first->Object().Attach<Recorder>();
    // Both recorders sit on the same object and journal under the name "a", so these extra lines
    // are what tells them apart. Each component gets OnHidden and OnGone together before the next
    // one is touched.
    first->onGone = [](Recorder&) { Journal().push_back("first"); };
    second->onGone = [](Recorder&) { Journal().push_back("second"); };
    TakeJournal();
    engine::DestroyNow(&first->Object());
    EXPECT_THAT(TakeJournal(),
                ElementsAre("a:OnHidden", "a:OnGone", "second", "a:OnHidden", "a:OnGone", "first"));
}

TEST(RuntimeLifetime, DestroyingTheRuntimeDestroysEveryObject) {
    // No fixture is used here, so lines left by an earlier test have to be cleared by hand.
    Journal().clear();
    {
        engine::Runtime runtime;
        EXPECT_EQ(engine::Runtime::Current(), &runtime);
        // Only one runtime may exist at a time, and the failed attempt must leave the first one
        // usable for the objects created below.
        EXPECT_THROW(engine::Runtime(), std::logic_error);
        Recorder* parent = Spawn("parent");
        Spawn("child")->GetTransform().SetParent(&parent->GetTransform());
        runtime.RunFrame(Time::FIXED_DELTA);
        // Drops all lines up to here, so that the journal holds just what the runtime's destructor
        // causes at the closing brace.
        Journal().clear();
    }
    EXPECT_EQ(engine::Runtime::Current(), nullptr);
    EXPECT_THAT(Journal(),
                ElementsAre("parent:OnHidden", "parent:OnGone", "child:OnHidden", "child:OnGone"));
    // Objects need a current runtime, so creating one after its end throws.
    EXPECT_THROW(SceneObject::Create("orphan"), std::logic_error);
}

}  // namespace
}  // namespace coretest

/*
 * Follows the list of live components through disabling, hiding and destroying. Leaving and
 * rejoining are checked separately, because a component that comes back goes to the end of the
 * list and does not regain its old place.
 */
#include "engine/core/live_component.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "recording_component.h"

namespace coretest {
namespace {

using engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Passing itself as the template argument gives this type a list of its own, apart from other live
// components.
struct Member : engine::LiveComponent<Member> {};

using LiveComponentTest = CoreTest;

// The list follows enabled-and-shown, in the order members became live, and forgets the gone.
TEST_F(LiveComponentTest, TheListHoldsTheLiveInTheOrderTheyCameAlive) {
    Member* a = SceneObject::Create("a")->Attach<Member>();
    Member* b = SceneObject::Create("b")->Attach<Member>();
    Member* c = SceneObject::Create("c")->Attach<Member>();
    EXPECT_THAT(Member::Live(), ElementsAre(a, b, c));
    a->SetEnabled(false);
    // Hides the object and leaves the component enabled; either is enough to take it off the list.
    b->Object().Show(false);
    EXPECT_THAT(Member::Live(), ElementsAre(c));
    a->SetEnabled(true);
    b->Object().Show(true);
    EXPECT_THAT(Member::Live(), ElementsAre(c, a, b));
    engine::DestroyNow(&c->Object());
    EXPECT_THAT(Member::Live(), ElementsAre(a, b));
    engine::DestroyNow(&a->Object());
    engine::DestroyNow(&b->Object());
    EXPECT_THAT(Member::Live(), IsEmpty());
}

}  // namespace
}  // namespace coretest

/*
 * Checks how showing, hiding and enabling pass down the transform hierarchy, and how components
 * and tagged objects are found. The first test compares the hooks that Recorder writes to the
 * journal; the second builds a small tree and compares the pointers that the lookups return.
 * Hidden objects matter in both, since they get no hooks and the static lookups pass them over.
 */
#include "engine/core/scene_object.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "recording_component.h"

namespace coretest {
namespace {

using engine::SceneObject;
using engine::Time;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using SceneObjectTest = CoreTest;

TEST_F(SceneObjectTest, ActivationDrivesEnableAndDisableDownTheHierarchy) {
    Recorder* parent = Spawn("parent");
    Recorder* child = Spawn("child");
    child->GetTransform().SetParent(&parent->GetTransform());
    TakeJournal();

    parent->Object().Show(false);
    EXPECT_THAT(TakeJournal(), ElementsAre("parent:OnHidden", "child:OnHidden"));
    // IsShown is the object's own flag, while IsShownInTree also needs every ancestor to be shown.
    EXPECT_TRUE(child->Object().IsShown());
    EXPECT_FALSE(child->Object().IsShownInTree());
    runtime.RunFrame(Time::FIXED_DELTA);
    child->SetEnabled(false);
    EXPECT_THAT(TakeJournal(), IsEmpty()) << "hidden objects get no hooks, not even OnStart";

    // The child was disabled while hidden, so only the parent gets OnShown; the child's follows
    // when it is enabled again.
    parent->Object().Show(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("parent:OnShown"));
    child->SetEnabled(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("child:OnShown"));

    Recorder* sleeper = Spawn("sleeper");
    sleeper->Object().Show(false);
    TakeJournal();
    // Moving a shown object under a hidden one hides it and its children, just as Show(false)
    // would.
    parent->GetTransform().SetParent(&sleeper->GetTransform());
    EXPECT_THAT(TakeJournal(), ElementsAre("parent:OnHidden", "child:OnHidden"));
}

class Marker : public engine::Component {};
class SpecialMarker : public Marker {};

TEST_F(SceneObjectTest, LookupsFindComponentsAndTags) {
    // root -> (a -> a1), b
    SceneObject* root = SceneObject::Create("root");
    SceneObject* a = SceneObject::Create("a");
    SceneObject* a1 = SceneObject::Create("a1");
    SceneObject* b = SceneObject::Create("b");
    a->GetTransform().SetParent(&root->GetTransform());
    a1->GetTransform().SetParent(&a->GetTransform());
    b->GetTransform().SetParent(&root->GetTransform());
    b->Attach<Marker>();
    auto* special = a1->Attach<SpecialMarker>();

    EXPECT_EQ(a1->Find<Marker>(), special) << "a derived type matches";
    EXPECT_EQ(a->Find<Marker>(), nullptr);
    EXPECT_EQ(root->FindInTree<Marker>(), special) << "depth first: a1 before b";
    EXPECT_EQ(root->FindInTree<Recorder>(), nullptr);

    // The marker on b was attached first and wins, although a1 was created earlier and comes first
    // in the tree.
    EXPECT_EQ(SceneObject::FindFirst<Marker>(), b->Find<Marker>());
    b->Show(false);
    EXPECT_EQ(SceneObject::FindFirst<Marker>(), special) << "skips hidden objects";

    a->SetTag("Player");
    b->SetTag("Player");
    a1->SetTag("Player");
    // Hides a1 as well through its parent, while b has been hidden since the check above.
    a->Show(false);
    EXPECT_EQ(SceneObject::FindByTag("Player"), nullptr) << "a, a1 and b are all hidden";
    a->Show(true);
    EXPECT_EQ(SceneObject::FindByTag("Player"), a);
    EXPECT_EQ(SceneObject::FindByTag("Enemy"), nullptr);
}

}  // namespace
}  // namespace coretest

/*
 * Checks how a scene object's active state reaches the components below it, and how component and
 * tag lookups choose among several matches. Objects are linked through their transforms, so each
 * test first builds a small tree and then changes it. The hook test reads a shared journal that
 * TakeJournal also empties, so each expectation covers only what happened since the previous call,
 * and set-up noise has to be drained first.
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

    parent->Object().SetActive(false);
    EXPECT_THAT(TakeJournal(), ElementsAre("parent:OnDisable", "child:OnDisable"));
    EXPECT_TRUE(child->Object().IsActive());
    EXPECT_FALSE(child->Object().IsActiveInTree());
    runtime.RunFrame(Time::FIXED_DELTA);
    // The enabled flag can change while the object is inactive: no hook fires now, but the flag is
    // remembered.
    child->SetEnabled(false);
    EXPECT_THAT(TakeJournal(), IsEmpty()) << "inactive objects get no hooks, not even OnStart";

    // Only the parent gets OnEnable, because the child's own component was disabled while the tree
    // was inactive.
    parent->Object().SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("parent:OnEnable"));
    child->SetEnabled(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("child:OnEnable"));

    Recorder* sleeper = Spawn("sleeper");
    sleeper->Object().SetActive(false);
    TakeJournal();
    // Moving a subtree under an inactive object disables it just as SetActive(false) on an
    // ancestor would.
    parent->GetTransform().SetParent(&sleeper->GetTransform());
    EXPECT_THAT(TakeJournal(), ElementsAre("parent:OnDisable", "child:OnDisable"));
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
    b->AddComponent<Marker>();
    auto* special = a1->AddComponent<SpecialMarker>();

    EXPECT_EQ(a1->GetComponent<Marker>(), special) << "a derived type matches";
    EXPECT_EQ(a->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(root->FindComponentInTree<Marker>(), special) << "depth first: a1 before b";
    EXPECT_EQ(root->FindComponentInTree<Recorder>(), nullptr);

    // Without a root the search is not depth first: b received its marker before a1 did, and b's
    // is returned.
    EXPECT_EQ(SceneObject::FindFirst<Marker>(), b->GetComponent<Marker>());
    b->SetActive(false);
    EXPECT_EQ(SceneObject::FindFirst<Marker>(), special) << "skips inactive objects";

    a->SetTag("Player");
    b->SetTag("Player");
    a1->SetTag("Player");
    // Deactivating a also takes out a1 below it; b was switched off above.
    a->SetActive(false);
    EXPECT_EQ(SceneObject::FindByTag("Player"), nullptr) << "a, a1 and b are all inactive";
    a->SetActive(true);
    EXPECT_EQ(SceneObject::FindByTag("Player"), a);
    EXPECT_EQ(SceneObject::FindByTag("Enemy"), nullptr);
}

}  // namespace
}  // namespace coretest

/*
 * Checks how transforms behave in a tree of scene objects. The tests build small trees, set local
 * values and compare the world values that result, then move objects between parents and look at
 * what is kept. Vectors are compared within a small tolerance, since rotation and division leave
 * rounding errors. Later cases cover sibling order, lookup by path, the changed flag and the
 * active state taken from a parent.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Engine;

class TransformTest : public TestSupport::EngineFixture {};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformTest, WorldFollowsParentPositionRotationAndScale) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent);
    parent->GetTransform()->SetLocalPosition({10, 0, 0});
    parent->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    child->GetTransform()->SetLocalPosition({1, 0, 0});
    // Scale applies first, then rotation, then position: (1, 0, 0) doubles to (2, 0, 0), turns by
    // 90 degrees to (0, 2, 0) and moves to (10, 2, 0).
    ExpectNear(child->GetTransform()->GetPosition(), {10, 2, 0});
    ExpectNear(child->GetTransform()->GetLossyScale(), {2, 2, 2});
    ExpectNear(parent->GetTransform()->InverseTransformPoint({10, 2, 0}), {1, 0, 0});

    // Setting a world position runs the chain backwards: (0, 4, 0) from the parent turns back to
    // (4, 0, 0) and halves to (2, 0, 0).
    child->GetTransform()->SetPosition({10, 4, 0});
    ExpectNear(child->GetTransform()->GetLocalPosition(), {2, 0, 0});
}

TEST_F(TransformTest, ReparentWithAndWithoutKeepingTheWorldTransform) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    SceneObject* child = SceneObject::Create("child", a);
    a->GetTransform()->SetLocalPosition({5, 5, 0});
    b->GetTransform()->SetLocalPosition({-1, 0, 0});
    b->GetTransform()->SetLocalScale({2, 2, 1});
    child->GetTransform()->SetLocalPosition({1, 1, 0});

    // Keeping the world transform rewrites the local one: (6, 6) is (7, 6) away from b, and b's
    // scale of 2 makes that (3.5, 3).
    child->SetParent(b, true);
    ExpectNear(child->GetTransform()->GetPosition(), {6, 6, 0});
    ExpectNear(child->GetTransform()->GetLocalPosition(), {3.5f, 3, 0});
    ExpectNear(child->GetTransform()->GetLocalScale(), {0.5f, 0.5f, 1});

    // Without keeping it, the local values stay and the world position shifts to 5 + 3.5 and 5 +
    // 3.
    child->SetParent(a, false);
    ExpectNear(child->GetTransform()->GetLocalPosition(), {3.5f, 3, 0});
    ExpectNear(child->GetTransform()->GetPosition(), {8.5f, 8, 0});

    child->SetParent(nullptr);
    EXPECT_EQ(child->GetParent(), nullptr);
    ExpectNear(child->GetTransform()->GetPosition(), {8.5f, 8, 0});
}

TEST_F(TransformTest, TreeInvariantsAcrossChanges) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* x = SceneObject::Create("x", root);
    SceneObject* y = SceneObject::Create("y", root);
    SceneObject* z = SceneObject::Create("z", y);
    EXPECT_EQ(root->GetChildCount(), 2u);
    EXPECT_EQ(root->FindChild("y/z"), z);
    EXPECT_EQ(root->FindChild("x"), x);
    EXPECT_EQ(root->FindChild("y/missing"), nullptr);
    EXPECT_EQ(SceneObject::Find("root/y/z"), z);
    EXPECT_EQ(SceneObject::Find("z"), z);

    y->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), y);
    EXPECT_EQ(x->GetSiblingIndex(), 1);
    // An index below zero is clamped to the front.
    x->SetSiblingIndex(-5);
    EXPECT_EQ(root->GetChild(0), x);

    root->SetParent(z);  // refused: a cycle
    EXPECT_EQ(root->GetParent(), nullptr);
    z->SetParent(x);
    EXPECT_EQ(y->GetChildCount(), 0u);
    EXPECT_EQ(x->GetChild(0), z);
    EXPECT_TRUE(z->IsChildOf(root));
}

TEST_F(TransformTest, ChangedFlagFollowsAncestors) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent);
    // Both flags are cleared after the setup, so a true value below can come only from moving the
    // parent.
    parent->GetTransform()->SetHasChanged(false);
    child->GetTransform()->SetHasChanged(false);
    parent->GetTransform()->SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(parent->GetTransform()->GetHasChanged());
    EXPECT_TRUE(child->GetTransform()->GetHasChanged());
}

TEST_F(TransformTest, ReparentUnderInactiveParentDisablesAndBack) {
    SceneObject* inactive = SceneObject::Create("inactive");
    inactive->SetActive(false);
    SceneObject* object = SceneObject::Create("object");
    object->SetParent(inactive);
    EXPECT_FALSE(object->GetActiveInHierarchy());
    object->SetParent(nullptr);
    EXPECT_TRUE(object->GetActiveInHierarchy());
}

}  // namespace

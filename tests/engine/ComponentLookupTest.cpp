// Component lookups answer as a dynamic_cast would: a class finds its own components and
// those of classes derived from it, in the order they were added, never one being destroyed.
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

namespace {

// The three form a chain, Leaf from Derived from Base, so a lookup for Base has to match at every
// depth while one for Leaf matches just the last class.
class Base : public engine::Component {};
class Derived : public Base {};
class Leaf final : public Derived {};
// Each N gives a separate class unrelated to Base, which fills an object with components that a
// lookup for Base must pass over.
template <int N>
class Other : public engine::Component {};

class ComponentLookup : public ::testing::Test {
protected:
  // Declared before object because members are initialised in order: the engine has to exist by
  // the time Create runs.
  engine::Engine e;
  engine::GameObject* object = engine::GameObject::Create("object");
};

TEST_F(ComponentLookup, FindsTheFirstOfAClassOrOfOneDerivedFromIt) {
  auto* rect = object->AddComponent<engine::RectTransform>();
  auto* derived = object->AddComponent<Derived>();
  auto* image = object->AddComponent<engine::Image>();
  auto* leaf = object->AddComponent<Leaf>();
  auto* row = object->AddComponent<engine::HorizontalLayoutGroup>();

  EXPECT_EQ(object->GetComponent<engine::Component>(), rect);
  EXPECT_EQ(object->GetComponent<engine::RectTransform>(), rect);
  // Both derived and leaf are a Base; derived was added first, so it is the answer.
  EXPECT_EQ(object->GetComponent<Base>(), derived);
  EXPECT_EQ(object->GetComponent<Derived>(), derived);
  EXPECT_EQ(object->GetComponent<Leaf>(), leaf);
  EXPECT_EQ(object->GetComponent<engine::Graphic>(), image);
  EXPECT_EQ(object->GetComponent<engine::Image>(), image);
  EXPECT_EQ(object->GetComponent<engine::HorizontalOrVerticalLayoutGroup>(), row);
  EXPECT_EQ(object->GetComponent<engine::Text>(), nullptr);
  // The row matches as a HorizontalOrVerticalLayoutGroup but is not a VerticalLayoutGroup, so
  // sharing a relative is not enough.
  EXPECT_EQ(object->GetComponent<engine::VerticalLayoutGroup>(), nullptr);
  EXPECT_EQ(object->GetComponents<Base>(), (std::vector<Base*>{derived, leaf}));
  EXPECT_EQ(object->GetComponents<engine::Graphic>(), (std::vector<engine::Graphic*>{image}));
}

TEST_F(ComponentLookup, ManyClassesThatAreNotTheOneAskedForDoNotHideOneThatIs) {
  // More classes than a lookup remembers misses for, in turns with ones that match.
  engine::GameObject* other = engine::GameObject::Create("other");
  // Both objects get nine unrelated classes ahead of the one that matches, so a lookup for Base
  // meets nine misses before its hit.
  for (engine::GameObject* o : {object, other}) {
    o->AddComponent<Other<0>>(), o->AddComponent<Other<1>>(), o->AddComponent<Other<2>>();
    o->AddComponent<Other<3>>(), o->AddComponent<Other<4>>(), o->AddComponent<Other<5>>();
    o->AddComponent<Other<6>>(), o->AddComponent<Other<7>>(), o->AddComponent<Other<8>>();
  }
  auto* derived = object->AddComponent<Derived>();
  auto* leaf = other->AddComponent<Leaf>();
  // Repeated so that the later passes run after the same lookups have already hit and missed; the
  // answers must not change.
  for (int pass = 0; pass < 3; ++pass) {
    EXPECT_EQ(object->GetComponent<Base>(), derived);
    EXPECT_EQ(other->GetComponent<Base>(), leaf);
    EXPECT_EQ(other->GetComponent<Derived>(), leaf);
    // Other<8> was the ninth added, so it sits at index 8 of the list.
    EXPECT_EQ(object->GetComponent<Other<8>>(), object->components()[8].get());
    EXPECT_EQ(object->GetComponent<engine::Graphic>(), nullptr);
  }
  // Added after the lookups above: it must join the Base results behind leaf, yet never answer for
  // Derived, which it is not.
  auto* base = other->AddComponent<Base>();
  EXPECT_EQ(other->GetComponents<Base>(), (std::vector<Base*>{leaf, base}));
  EXPECT_EQ(other->GetComponent<Derived>(), leaf);
}

TEST_F(ComponentLookup, AComponentBeingDestroyedIsNotFoundAndAddingOneFindsIt) {
  auto* first = object->AddComponent<Leaf>();
  engine::Destroy(first);
  EXPECT_EQ(object->GetComponent<Leaf>(), nullptr) << "destroyed in this frame: not found from now on";
  // No frame has run since Destroy, so the second is added while the first is still on its way
  // out.
  auto* second = object->AddComponent<Leaf>();
  EXPECT_EQ(object->GetComponent<Leaf>(), second);
  EXPECT_EQ(object->GetComponent<Base>(), second);
  // The frame lets the pending destruction finish, after which second must still be listed, and
  // once.
  e.Frame(1.0f / 60.0f);
  EXPECT_EQ(object->GetComponents<Leaf>(), (std::vector<Leaf*>{second}));
}

TEST_F(ComponentLookup, ChildrenAreSearchedDepthFirstAndInactiveOnesOnlyWhenAsked) {
  engine::GameObject* a = engine::GameObject::Create("a", &object->transform());
  engine::GameObject* a1 = engine::GameObject::Create("a1", &a->transform());
  engine::GameObject* b = engine::GameObject::Create("b", &object->transform());
  // Added in the order a1, b, object, which differs from the search order expected below, so the
  // results cannot come from the order of adding.
  auto* inA1 = a1->AddComponent<Leaf>();
  auto* inB = b->AddComponent<Derived>();
  auto* inObject = object->AddComponent<Base>();

  EXPECT_EQ(object->GetComponentsInChildren<Base>(), (std::vector<Base*>{inObject, inA1, inB}));
  // The a branch is searched to its end before b, so the deeper a1 answers first.
  EXPECT_EQ(object->GetComponentInChildren<Derived>(), inA1);
  // The search upwards begins with the object itself. From b it meets a Derived and then a Base,
  // neither of them a Leaf, hence the null below.
  EXPECT_EQ(a1->GetComponentInParent<Base>(), inA1);
  EXPECT_EQ(b->GetComponentInParent<Leaf>(), nullptr);

  // Only a is switched off, but a1 below it becomes inactive too and drops out of the plain
  // searches.
  a->SetActive(false);
  EXPECT_EQ(object->GetComponentsInChildren<Base>(), (std::vector<Base*>{inObject, inB}));
  EXPECT_EQ(object->GetComponentInChildren<Derived>(), inB);
  EXPECT_EQ(object->GetComponentsInChildren<Base>(true), (std::vector<Base*>{inObject, inA1, inB}));
  EXPECT_EQ(object->GetComponentInChildren<Leaf>(true), inA1);
}

}  // namespace

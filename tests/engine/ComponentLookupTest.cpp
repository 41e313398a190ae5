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

class Base : public engine::Component {};
class Derived : public Base {};
class Leaf final : public Derived {};

class ComponentLookup : public ::testing::Test {
protected:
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
  EXPECT_EQ(object->GetComponent<Base>(), derived);
  EXPECT_EQ(object->GetComponent<Derived>(), derived);
  EXPECT_EQ(object->GetComponent<Leaf>(), leaf);
  EXPECT_EQ(object->GetComponent<engine::Graphic>(), image);
  EXPECT_EQ(object->GetComponent<engine::Image>(), image);
  EXPECT_EQ(object->GetComponent<engine::HorizontalOrVerticalLayoutGroup>(), row);
  EXPECT_EQ(object->GetComponent<engine::Text>(), nullptr);
  EXPECT_EQ(object->GetComponent<engine::VerticalLayoutGroup>(), nullptr);
  EXPECT_EQ(object->GetComponents<Base>(), (std::vector<Base*>{derived, leaf}));
  EXPECT_EQ(object->GetComponents<engine::Graphic>(), (std::vector<engine::Graphic*>{image}));
}

TEST_F(ComponentLookup, AComponentBeingDestroyedIsNotFoundAndAddingOneFindsIt) {
  auto* first = object->AddComponent<Leaf>();
  engine::Destroy(first);
  EXPECT_EQ(object->GetComponent<Leaf>(), nullptr) << "destroyed in this frame: not found from now on";
  auto* second = object->AddComponent<Leaf>();
  EXPECT_EQ(object->GetComponent<Leaf>(), second);
  EXPECT_EQ(object->GetComponent<Base>(), second);
  e.Frame(1.0f / 60.0f);
  EXPECT_EQ(object->GetComponents<Leaf>(), (std::vector<Leaf*>{second}));
}

TEST_F(ComponentLookup, ChildrenAreSearchedDepthFirstAndInactiveOnesOnlyWhenAsked) {
  engine::GameObject* a = engine::GameObject::Create("a", &object->transform());
  engine::GameObject* a1 = engine::GameObject::Create("a1", &a->transform());
  engine::GameObject* b = engine::GameObject::Create("b", &object->transform());
  auto* inA1 = a1->AddComponent<Leaf>();
  auto* inB = b->AddComponent<Derived>();
  auto* inObject = object->AddComponent<Base>();

  EXPECT_EQ(object->GetComponentsInChildren<Base>(), (std::vector<Base*>{inObject, inA1, inB}));
  EXPECT_EQ(object->GetComponentInChildren<Derived>(), inA1);
  EXPECT_EQ(a1->GetComponentInParent<Base>(), inA1);
  EXPECT_EQ(b->GetComponentInParent<Leaf>(), nullptr);

  a->SetActive(false);
  EXPECT_EQ(object->GetComponentsInChildren<Base>(), (std::vector<Base*>{inObject, inB}));
  EXPECT_EQ(object->GetComponentInChildren<Derived>(), inB);
  EXPECT_EQ(object->GetComponentsInChildren<Base>(true), (std::vector<Base*>{inObject, inA1, inB}));
  EXPECT_EQ(object->GetComponentInChildren<Leaf>(true), inA1);
}

}  // namespace

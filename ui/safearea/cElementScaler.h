#pragma once
// Sizes an element to keep a reference aspect ratio while filling one axis of its
// parent or of the screen; centred on the parent.
#include "engine/Component.h"

#include <glm/glm.hpp>

namespace engine {
class RectTransform;
}

class cElementScaler : public engine::Component {
public:
  enum class eReferenceWindow : int { Parent = 0, Screen = 1 };
  enum class eReferenceAxis : int { Horizontal = 0, Vertical = 1, Smallest = 2, Largest = 3, Auto = 4 };

  void Awake() override;
  void OnEnable() override;

  void AdjustToParent();
  void UpdateScale();
  // Horizontal or Vertical: the axis the element fills.
  eReferenceAxis GetSpecificReferenceAxis() const;
  // The size the element is fitted into.
  glm::vec2 GetReferenceRatio() const;
  eReferenceAxis GetSmallestAxis() const;
  eReferenceAxis GetLargestAxis() const;

  bool m_bScreenCanResize = false;
  eReferenceWindow m_ReferenceWindow = eReferenceWindow::Parent;
  eReferenceAxis m_ReferenceAxis = eReferenceAxis::Vertical;
  glm::vec2 m_ReferenceResolution{1920.0f, 1080.0f};
  float m_fScale = 1.0f;
  engine::RectTransform* m_RectTransform = nullptr;
  engine::RectTransform* m_ParentRectTransform = nullptr;

private:
  bool m_bFitted = false;
};

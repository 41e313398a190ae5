#pragma once
// Looping time values written to shared materials (every user of a material sees
// them), each optionally pausing at its end for an interval, plus an optional
// global shader value.
#include "engine/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
}

class cSharedMaterialTimeProperty : public engine::Component {
public:
  class cMaterialSetup {
  public:
    std::string m_Name = "Material name";
    std::string m_PropertyName = "_MaterialTime";
    float m_TimeMax = 1.0f;
    float m_CurrentTime = 0.0f;
    float m_TimeMultiplier = 1.0f;
    float m_TimeInterval = 0.0f;  // 0: no pause
    int m_PropertyNameID = 0;
    std::shared_ptr<engine::Material> m_SharedMaterial;
    bool m_bUsingInterval = false;
    float m_fCurrentInterval = 0.0f;

    void Step(float deltaTime);
  };

  bool m_UseGlobalValue = false;
  std::string m_GlobalPropertyName = "_MaterialTime";
  float m_GlobalTimeMultiplier = 1.0f;
  float m_GlobalMaxTime = 1.0f;
  int m_nGlobalMaterialTimeID = 0;
  float m_fGlobalCurrentTime = 0.0f;
  std::vector<cMaterialSetup> m_SharedMaterials;
  int m_nMaterialsCount = 0;
  cMaterialSetup* m_SetupReference = nullptr;

  void Start() override;
  void Update() override;
};

#pragma once
// A headless GL context, the player's save record and the appearance builder over the
// shipped lookup and teams; models are made and dressed without starting them.
#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "presentation/character/cCharacterCreationLookup.h"
#include "presentation/character/cCharacterCreationManager.h"
#include "presentation/character/cCharacterCreationReferences.h"
#include "support/RenderTestSupport.h"

#include <memory>
#include <string>

class CharacterFixture : public HeadlessRenderTest {
protected:
  void SetUp() override {
    HeadlessRenderTest::SetUp();
    save = engine::GameObject::Create("SaveData")->AddComponent<cSaveDataComponent_Player>();
    engine::GameObject* object = engine::GameObject::Create("CharacterCreationManager");
    object->SetActive(false);
    manager = object->AddComponent<cCharacterCreationManager>();
    manager->UseShippedContent();
    object->SetActive(true);
    lookup = manager->m_LookupAsset;
    ASSERT_TRUE(lookup);
    ASSERT_GE(manager->m_TeamArray.size(), 4u);
  }

  cSaveDataComponent_Player::cSaveDataPlayer& player() { return save->GetSaveData(); }
  // A model whose start (and with it its own dressing) has not run.
  cCharacterCreationReferences& Model(bool asPlayer) {
    cCharacterCreationReferences* model = manager->InstantiateNewCharacter();
    model->m_bKitBasedOnType = model->m_bRandomizeOnAwake = !asPlayer;
    return *model;
  }
  static engine::MeshRenderer& First(const cCharacterCreationReferences::Renderers& renderers) {
    return *renderers.front().get();
  }
  static std::shared_ptr<engine::Material> Slot(const cCharacterCreationReferences::Renderers& renderers, int slot) {
    return First(renderers).sharedMaterials()[static_cast<size_t>(slot)];
  }
  static std::shared_ptr<engine::Texture2D> Blank() { return std::make_shared<engine::Texture2D>(2, 2); }

  cSaveDataComponent_Player* save = nullptr;
  cCharacterCreationManager* manager = nullptr;
  std::shared_ptr<cCharacterCreationLookup> lookup;
};

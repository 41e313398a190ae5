#pragma once
// Renders the shirt names and numbers the kits show: at start-up, one text a frame,
// a hidden camera draws a label into an off-screen target, which is read back into
// a texture and stored in the appearance lookup (slot 0 the player's own). One per
// app, in `Main::m_TexGenManager`. While no GL context has been needed yet (a headless
// run that may never draw), each texture keeps what its label showed and is rendered
// the same way when first read or drawn, so no context is opened for them alone.
#include "core/Point2.h"
#include "engine/Component.h"
#include "engine/render/Color.h"
#include "ui/widgets/cStringCollection.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class RenderTexture;
class Text;
class Texture2D;
}  // namespace engine
class cCharacterCreationLookup;

class cTextureGenerationManager : public engine::Component {
public:
  using TextQueue = std::deque<std::string>;
  static constexpr const char* kNamesCollection = "enemy_names";

  // The manager on `object` with its camera and the two labels under it.
  static cTextureGenerationManager* Build(engine::GameObject& object);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The player's name, then the opponents' names, into the whole name array.
  void GenerateNameTextures();
  // The player's name alone, into slot 0 (after sign-up, and when the team changes
  // the name's colour).
  void GeneratePlayerNameTexture();
  // The player's shirt number, then 01 to 99, into the whole number array.
  void GenerateAllNumbers();
  // Slot 0 of the numbers becomes the already rendered texture of the saved number.
  void SetPlayerNumberFromGeneratedNumbers();
  void StartGenerationRoutine(TextQueue nameQueue);
  std::shared_ptr<engine::RenderTexture> CreateRenderTexture(int x, int y) const;
  std::shared_ptr<engine::Texture2D> CreateTexture2DFromRenderTexture(engine::RenderTexture& rt) const;
  bool m_bIsBusy() const { return m_bBusy; }

  engine::Handle<engine::Camera> m_RenderCamera;
  Point2 m_NameRenderResolution{128, 32};
  Point2 m_NumberRenderResolution{128, 128};
  engine::Handle<engine::Text> m_NameTextComponent;
  engine::Handle<engine::Text> m_NumberTextComponent;
  std::shared_ptr<cCharacterCreationLookup> m_CreationLookupAsset;
  cStringCollection m_NamesCollection;
  int m_nEnemyNameCount = 5;
  engine::RoutineHandle m_RenderRoutine;
  bool m_bOverrideArray = true;
  bool m_bRenderingNames = true;

private:
  engine::Routine FullRenderRoutine();
  engine::Routine NameRenderRoutine(TextQueue textQueue);
  // What the label showed for one texture, to render it later.
  struct LabelShot {
    std::string m_Text;
    engine::Color m_Colour;
    bool m_bName = true;
    Point2 m_Size;
  };
  void RenderOne(std::vector<std::shared_ptr<engine::Texture2D>>& finished);
  void RenderShot(engine::Texture2D& into, const LabelShot& shot);
  // Clears the target and renders the camera into it, leaving it active.
  void Draw(engine::RenderTexture& target);
  void Finish(std::vector<std::shared_ptr<engine::Texture2D>> finished);
  void ReleaseTarget();
  void SetCameraObjectActive(bool active);

  bool m_bBusy = false;
  std::shared_ptr<engine::RenderTexture> m_RenderTarget;  // alive while a routine renders
};

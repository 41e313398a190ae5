#pragma once
// The preview figure of the sign-up and kit screens, and what those screens ask of the
// character's look: the selectable teams and skin colours of the appearance builder,
// dressing the figure as the player (saved skin colour, team, number and name), and the
// texture generator's name and number textures. Everything the screens need of those
// two goes through here, so this is the one place that meets them.
//
// The figure is the generic character model, dressed as the player and idling, on a
// small stage of its own far from any stadium. A camera of the stage's own draws it into
// a texture that fills the preview's rectangle; the stage (camera included) is on only
// while the preview is shown. The figure itself is built the first time it is dressed or
// shown: most launches never open the sign-up page or the kit strip, and its model is
// the dearest thing on the menus to build.
#include "engine/Component.h"
#include "engine/render/Color.h"
#include "run/level/cTeamData.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Image;
class RawImage;
class RenderTexture;
class Transform;
}  // namespace engine
class cCharacterCreationReferences;

class cCharacterPreview : public engine::Component {
public:
  // The layer only the preview cameras see.
  static constexpr int kPreviewLayer = 12;
  static constexpr const char* kPreviewLayerName = "Preview";

  // The teams a player can wear (the appearance builder's); the saved team is an index
  // into them.
  static const cTeamData::TeamList& Teams();
  static int TeamCount() { return static_cast<int>(Teams().size()); }
  // None for an index outside the list (a save from another build of the teams).
  static const cTeamData* Team(int index);
  // The skin colours of the appearance lookup's entries, offered at sign-up; the saved
  // skin colour indexes them.
  static std::vector<engine::Color> SkinColours();
  static int SkinColourCount() { return static_cast<int>(SkinColours().size()); }
  // A team's emblem on an image: the emblem's picture, else a badge in its kit colours.
  static void ShowEmblem(engine::Image* image, const cTeamData* team);

  // Render the player's name into its texture again (after sign-up, and when a new kit
  // is put on, since the name takes the team's colour), and take the saved number's
  // texture for the player: the texture generator's work.
  static void GeneratePlayerNameTexture();
  static void SetPlayerNumberFromGeneratedNumbers();

  // Dresses the model from the player record (building it first if need be).
  void InitializeAsPlayer();
  // The figure's look, built on the first call.
  cCharacterCreationReferences* Figure();
  // Renders the record's name into the player's name texture and dresses the model again
  // once it is there, so the shirt's back shows a name just typed.
  void ShowNewName();

  // The preview's rectangle under `parent`, centred in it, and its stage.
  static cCharacterPreview* Build(engine::Transform& parent);

  // Where a stage stands: each preview has its own, so none sees another's figure.
  static glm::vec3 StagePosition(int slot);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // Empty until the figure is built (Figure()).
  engine::Handle<cCharacterCreationReferences> m_CharacterRefs;
  // The stage's root, which goes with the preview, and under it the figure and its
  // camera, switched on and off with the preview.
  engine::Handle<engine::GameObject> m_StageRoot;
  engine::Handle<engine::GameObject> m_Stage;
  engine::Handle<engine::Camera> m_Camera;
  engine::RawImage* m_Image = nullptr;
  std::shared_ptr<engine::RenderTexture> m_Texture;
  bool m_bRedressWhenNameRendered = false;

private:
  bool m_bFigureBuilt = false;
  // The figure's fidgets are drawn in the order of a figure made with the preview (the
  // order is seeded from the clock).
  unsigned m_nFidgetSeed = 0;

  // The texture as many pixels as the rectangle covers on the screen.
  void FitTexture();
  void SetStageShown(bool shown);
};

#pragma once
// The preview figure of the sign-up and kit screens, and what those screens ask of the
// character's look: the selectable teams and skin colours of the appearance builder,
// dressing the figure as the player (saved skin colour, team, number and name), and the
// texture generator's name and number textures. Everything the screens need of those
// two goes through here, so this is the one place that meets them.
#include "engine/Component.h"
#include "engine/render/Color.h"
#include "run/level/cTeamData.h"

#include <vector>

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

class cCharacterPreview : public engine::Component {
public:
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

  // Dresses the model from the player record.
  void InitializeAsPlayer();

  // The model's parts under `parent`, centred in it.
  static cCharacterPreview* Build(engine::Transform& parent);

  engine::Image* m_Helmet = nullptr;
  engine::Image* m_Face = nullptr;
  engine::Image* m_Jersey = nullptr;
  engine::Image* m_Stripe = nullptr;
  engine::Image* m_Legs = nullptr;
  engine::Text* m_Number = nullptr;
  engine::Text* m_Name = nullptr;
};

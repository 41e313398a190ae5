// Choosing looks and dressing models: variants, texture pairs, skins, team colours,
// the opposing team's materials, the shirt number and name draws, and the saved
// indices that reach the builder's tables.
#include "CharacterFixture.h"

#include "engine/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <set>

namespace {

const std::string kColourMasks = "_ColourMasks";

// Which straps value the lookup gives a pair's base texture.
template <class Pairs>
bool StrappedOf(const Pairs& pairs, const TexturePtr& base) {
  // Compares texture pointers, so the texture must be the very one held in the table, and the
  // first matching pair decides.
  for (const auto& p : pairs)
    if (p.m_BaseTexture == base) return p.m_bStrapped;
  // Records a failure as well as returning false; otherwise an unknown texture would pass as
  // unstrapped whenever the look is unstrapped too.
  ADD_FAILURE() << "a texture from none of the pairs";
  return false;
}

TEST_F(CharacterFixture, ARandomLookPairsPartsOfOneStrapsValueAndABodyOfItsRaceShowingOnlyThatVariant) {
  // The same model is dressed again in each round, so a kit or body left showing from the previous
  // look is caught.
  cCharacterCreationReferences& model = Model(false);
  std::set<std::pair<int, int>> seen;
  // If the four combinations of race and build are equally likely, the chance of missing one in 60
  // draws is around one in ten million.
  for (int i = 0; i < 60; ++i) {
    manager->RandomizeCharacter(model);
    const cCharacterCreation& look = manager->m_Creation;
    seen.insert({static_cast<int>(look.m_Race), static_cast<int>(look.m_Build)});
    EXPECT_EQ(look.m_Body.m_TexturePair.m_Race, look.m_Race);
    EXPECT_EQ(look.m_Body.m_TexturePair.m_bStrapped, look.m_bStrapped);
    // The body's pair carries its own straps value, but for kit, gloves and boots the value is
    // looked up again in the tables by base texture, independently of what the look claims.
    EXPECT_EQ(StrappedOf(lookup->m_KitTexturePairs, look.m_Kit.m_TexturePair.m_BaseTexture), look.m_bStrapped);
    EXPECT_EQ(StrappedOf(lookup->m_GlovesTexturePairs, look.m_Gloves.m_TexturePair.m_BaseTexture), look.m_bStrapped);
    EXPECT_EQ(StrappedOf(lookup->m_BootsTexturePairs, look.m_Boots.m_TexturePair.m_BaseTexture), look.m_bStrapped);

    // Exactly the chosen kit and body show, at every level of detail.
    const bool large = look.m_Build == eBuild::LARGE, white = look.m_Race == eRace::WHITE;
    for (int lod = 0; lod < model.m_nLODs; ++lod) {
      // Variants are switched through the game object's active flag. The level of detail uses the
      // renderer's enabled flag instead, so the two choices do not disturb each other.
      auto shown = [lod](const cCharacterCreationReferences::Renderers& set) {
        return set[static_cast<size_t>(lod)]->gameObject().activeSelf();
      };
      EXPECT_EQ(shown(model.m_KitRenderersS), !large);
      EXPECT_EQ(shown(model.m_KitRenderersXL), large);
      // Of the two kits and four bodies exactly one each may show: a large white look, for
      // example, shows the XL kit and the XL white body and hides the rest.
      EXPECT_EQ(shown(model.m_WhiteBodyRendererS), white && !large);
      EXPECT_EQ(shown(model.m_WhiteBodyRenderersXL), white && large);
      EXPECT_EQ(shown(model.m_BlackBodyRenderersS), !white && !large);
      EXPECT_EQ(shown(model.m_BlackBodyRenderersXL), !white && large);
      EXPECT_TRUE(shown(model.m_HelmetRenderers));
    }
    // One body material, the kit's three slots shared by its levels of detail.
    EXPECT_EQ(First(model.m_CurrentBodyRenderers()).sharedMaterials().size(), 1u);
    // Level 2 must hold the same material objects as level 0, so a colour set on the shared
    // material appears at both distances.
    EXPECT_EQ(model.m_CurrentKitRenderers()[2]->sharedMaterials(), First(model.m_CurrentKitRenderers()).sharedMaterials());
  }
  EXPECT_EQ(seen.size(), 4u) << "both races and both builds come up";
}

TEST_F(CharacterFixture, AChosenSkinColourOverridesTheRaceAskedForAndColoursTheBody) {
  // The player's set-up asks for a black body, so the first entry has to be white for the loop to
  // show that the skin colour wins over the requested race.
  ASSERT_EQ(lookup->m_SkinColours[0].m_Race, eRace::WHITE);
  for (int skin = 0; skin < static_cast<int>(lookup->m_SkinColours.size()); ++skin) {
    SCOPED_TRACE(skin);
    // Saved before the model is initialised, since that is when the saved index is read.
    player().SetPlayerSkinColour(skin);
    cCharacterCreationReferences& model = Model(true);
    model.InitializeAsPlayer();  // asks for a black slim body
    const cCharacterSkinColour& entry = lookup->m_SkinColours[static_cast<size_t>(skin)];
    EXPECT_EQ(manager->m_Creation.m_Race, entry.m_Race);
    const bool white = entry.m_Race == eRace::WHITE;
    EXPECT_EQ(model.m_WhiteBodyRendererS[0]->gameObject().activeSelf(), white);
    EXPECT_EQ(model.m_BlackBodyRenderersS[0]->gameObject().activeSelf(), !white);
    EXPECT_TRUE(model.m_KitRenderersS[0]->gameObject().activeSelf()) << "the player is slim";
    EXPECT_EQ(Slot(model.m_CurrentBodyRenderers(), 0)->GetColor("_Skin_ColourR"), entry.m_SkinColour);
    // Removes the dressed model before the next skin builds its own.
    engine::Destroy(&model.gameObject());
  }
}

TEST_F(CharacterFixture, ATeamColoursKitGearAndHelmetTheHelmetRotatedAndItsColourIdMasksReplaceTheRandomOnes) {
  cCharacterCreationReferences& model = Model(false);
  // With no colour scheme held, randomising must leave the kit's random mask in place. Applying a
  // team afterwards must replace it with the team's own mask.
  manager->m_Creation.m_ColourScheme.reset();  // a builder that has applied no team yet
  manager->RandomizeCharacter(model);
  EXPECT_EQ(Slot(model.m_CurrentKitRenderers(), 0)->GetTexture(kColourMasks), manager->m_Creation.m_Kit.m_ColourMaskTexture)
      << "before any team the random mask stays";

  const cTeamData& team = *manager->m_TeamArray[3];
  manager->ApplyTeamToCharacter(model, team);
  const cColourScheme& scheme = team.m_ColourScheme;
  const auto kit = Slot(model.m_CurrentKitRenderers(), cCharacterCreationManager::m_nKitIndex);
  EXPECT_EQ(kit->GetColor("_BaseColour"), scheme.m_KitColours.m_BaseColour);
  // On the kit the base colour stays the base, and colours A and C land in channels 1R and 3B.
  EXPECT_EQ(kit->GetColor("_Colour_1R"), scheme.m_KitColours.m_ColourA);
  EXPECT_EQ(kit->GetColor("_Colour_3B"), scheme.m_KitColours.m_ColourC);
  // The number mask uses its second channel for the fill and its first for the border.
  EXPECT_EQ(kit->GetColor("_NumberColour_2G"), scheme.m_NumberFillColour);
  EXPECT_EQ(kit->GetColor("_NumberColour_1R"), scheme.m_NumberBorderColour);
  EXPECT_EQ(kit->GetTexture(kColourMasks), lookup->Texture(scheme.m_KitColourIdTexture));
  // The gloves take the team's colours under this override flag, so the comparison below needs a
  // team that has it set.
  ASSERT_TRUE(scheme.m_bOverrideGloves);
  const auto gloves = Slot(model.m_CurrentKitRenderers(), cCharacterCreationManager::m_nGlovesIndex);
  EXPECT_EQ(gloves->GetColor("_BaseColour"), scheme.m_GlovesColours.m_BaseColour);

  const auto helmet = First(model.m_HelmetRenderers).sharedMaterial();
  // The helmet shifts the kit's colours by one place: the base goes to 1R, A to 2G, B to 3B, and C
  // becomes the helmet's base.
  EXPECT_EQ(helmet->GetColor("_Colour_1R"), scheme.m_KitColours.m_BaseColour);
  EXPECT_EQ(helmet->GetColor("_Colour_2G"), scheme.m_KitColours.m_ColourA);
  EXPECT_EQ(helmet->GetColor("_Colour_3B"), scheme.m_KitColours.m_ColourB);
  EXPECT_EQ(helmet->GetColor("_BaseColour"), scheme.m_KitColours.m_ColourC);
  EXPECT_EQ(helmet->GetTexture(kColourMasks), lookup->Texture(scheme.m_HelmetColourIdTexture));
  EXPECT_EQ(helmet->GetTexture("_DecalRGBA"), lookup->Texture(team.m_Emblem));
  // The comparison above would also hold if both sides were null, so the emblem has to exist as
  // well.
  EXPECT_TRUE(lookup->Texture(team.m_Emblem));
}

TEST_F(CharacterFixture, DefendersOfOneKindShareTheTeamsGlovesAndBootsButWearKitAndHelmetOfTheirOwnAndNeverGlow) {
  const auto team = manager->m_TeamArray[5];
  // The table is indexed by attack kind. Only the entry that Truck uses is filled, so both
  // defenders are dressed from the same team.
  manager->m_EnemyTypes = {team, nullptr, nullptr};
  cCharacterCreationReferences& a = Model(false);
  cCharacterCreationReferences& b = Model(false);
  for (cCharacterCreationReferences* model : {&a, &b})
    manager->SetupBasedOnEnemyType(*model, cEnemyAttackData::AttackType::Truck);
  using M = cCharacterCreationManager;
  for (cCharacterCreationReferences* model : {&a, &b}) {
    // Compares material pointers: gloves and boots are the team's own objects, not copies.
    // Changing one of them would therefore change every defender wearing it.
    EXPECT_EQ(Slot(model->m_CurrentKitRenderers(), M::m_nGlovesIndex), lookup->Material(team->m_GlovesMaterial));
    EXPECT_EQ(Slot(model->m_CurrentKitRenderers(), M::m_nBootsIndex), lookup->Material(team->m_BootsMaterial));
  }
  // Kits carry a number for each defender, so two defenders must not share one kit material; the
  // helmets are separate too.
  EXPECT_NE(Slot(a.m_CurrentKitRenderers(), M::m_nKitIndex), Slot(b.m_CurrentKitRenderers(), M::m_nKitIndex));
  EXPECT_NE(First(a.m_HelmetRenderers).sharedMaterial(), First(b.m_HelmetRenderers).sharedMaterial());
  // The glow colour goes black on the renderers' own copies, never on the team's materials.
  for (cCharacterCreationReferences* model : {&a, &b}) model->UpdateSurgeModeColor();
  // The kit is the team's prepared one, carrying the defender's own number.
  const auto kit = First(a.m_CurrentKitRenderers()).materials()[M::m_nKitIndex];
  // Compared by colour and not by pointer, because the defender wears a copy of the team's
  // prepared kit.
  EXPECT_EQ(kit->GetColor("_BaseColour"), lookup->Material(team->m_KitMaterial)->GetColor("_BaseColour"));
  EXPECT_EQ(kit->GetColor("_SurgeMode_Colour"), engine::Color::black());
  EXPECT_EQ(First(a.m_CurrentBodyRenderers()).materials()[0]->GetColor("_SurgeMode_Colour"), engine::Color::black());
  EXPECT_NE(lookup->Material(team->m_KitMaterial)->GetColor("_SurgeMode_Colour"), engine::Color::black())
      << "the team's own material keeps its glow colour for the runner's kit";
}

TEST_F(CharacterFixture, OpponentsNumberAndNameDrawsNeverGiveThePlayersSlotAndDoNotRepeatUntilAllAreDrawn) {
  // Eight numbers and four names, with slot 0 of each kept for the player, leave bags of seven and
  // three.
  for (int i = 0; i < 8; ++i) lookup->m_KitNumberTextues.push_back(Blank());
  for (int i = 0; i < 4; ++i) lookup->m_KitNameTextures.push_back(Blank());
  std::set<TexturePtr> numbers, names;
  for (int i = 0; i < 7; ++i) numbers.insert(lookup->GetRandomEnemyNumberTexture());
  for (int i = 0; i < 3; ++i) names.insert(lookup->GetRandomEnemyNameTexture());
  // Seven draws can fill a set of seven only if none repeats, so this equality checks both the
  // missing repeats and the excluded player slot.
  EXPECT_EQ(numbers, std::set<TexturePtr>(lookup->m_KitNumberTextues.begin() + 1, lookup->m_KitNumberTextues.end()));
  EXPECT_EQ(names, std::set<TexturePtr>(lookup->m_KitNameTextures.begin() + 1, lookup->m_KitNameTextures.end()));
  // The bag is empty after seven draws, so this one refills it; the refill must leave out slot 0
  // as well.
  EXPECT_NE(lookup->GetRandomEnemyNumberTexture(), lookup->m_KitNumberTextues[0]) << "nor in the next round";
}

// The names and numbers are rendered over the first frames: a defender dressed before
// them must not leave the bags empty for every defender after him.
TEST_F(CharacterFixture, ALevelWithMoreDefendersThanTheBagsHoldDressesEveryOneFromTheBagsOnceTheTexturesAreRendered) {
  // No numbers at all and only the player's name: both bags have nothing to offer, and dressing
  // must still go through with a null number.
  lookup->m_KitNumberTextues.clear();
  lookup->m_KitNameTextures = {Blank()};
  manager->SetupCharacter(Model(false), eRace::NOOF, eBuild::NOOF, -1, -1);
  EXPECT_EQ(manager->m_Creation.m_Kit.m_NumberTexture, nullptr) << "nothing rendered yet";

  // Rendered: the player's slot and the others, fewer than the level's defenders.
  lookup->m_KitNumberTextues = {Blank(), Blank(), Blank(), Blank()};
  lookup->m_KitNameTextures = {Blank(), Blank(), Blank()};
  const std::set<TexturePtr> numbers(lookup->m_KitNumberTextues.begin() + 1, lookup->m_KitNumberTextues.end());
  const std::set<TexturePtr> names(lookup->m_KitNameTextures.begin() + 1, lookup->m_KitNameTextures.end());
  std::set<TexturePtr> numbersThisRound, namesThisRound;
  // Twelve defenders draw from three numbers and two names, so the number bag is emptied four
  // times and the name bag six times.
  for (int defender = 0; defender < 12; ++defender) {
    SCOPED_TRACE(defender);
    cCharacterCreationReferences& model = Model(false);
    manager->SetupCharacter(model, eRace::NOOF, eBuild::NOOF, -1, -1);
    const auto kit = Slot(model.m_CurrentKitRenderers(), cCharacterCreationManager::m_nKitIndex);
    // Read from the kit material and not from the manager's record, so the check covers what the
    // defender really wears.
    const TexturePtr number = kit->GetTexture("_NumberMask"), name = kit->GetTexture("_NameTex");
    EXPECT_TRUE(numbers.contains(number));
    EXPECT_TRUE(names.contains(name));
    // The insert reports false when the texture has already been drawn in this round.
    EXPECT_TRUE(numbersThisRound.insert(number).second) << "a number again before the round is out";
    EXPECT_TRUE(namesThisRound.insert(name).second) << "a name again before the round is out";
    // A full set ends the round, for numbers after every third defender and for names after every
    // second. The next draw may then repeat a texture, even the one just drawn.
    if (numbersThisRound.size() == numbers.size()) numbersThisRound.clear();
    if (namesThisRound.size() == names.size()) namesThisRound.clear();
  }
}

TEST_F(CharacterFixture, NamesRenderedAgainReplaceTheOldOnesInTheBagFromTheNextDraw) {
  for (int i = 0; i < 6; ++i) lookup->m_KitNameTextures.push_back(Blank());
  // This draw fills the bag from the old textures and leaves four of them waiting in it.
  lookup->GetRandomEnemyNameTexture();
  // Replaces the textures in place, so the list keeps its length of six and a change of size
  // cannot reveal the new rendering.
  for (TexturePtr& slot : lookup->m_KitNameTextures) slot = Blank();
  const std::set<TexturePtr> renderedAgain(lookup->m_KitNameTextures.begin() + 1, lookup->m_KitNameTextures.end());
  std::set<TexturePtr> drawn;
  // Five draws must give exactly the five new textures. One old texture left in the bag would take
  // a place and break the equality.
  for (int i = 0; i < 5; ++i) drawn.insert(lookup->GetRandomEnemyNameTexture());
  EXPECT_EQ(drawn, renderedAgain);
}

TEST_F(CharacterFixture, ThePlayersKitTakesSlotZeroOnceCreatedElseTheSlotOfTheSavedNumber) {
  // A hundred slots make the saved number 42 a valid index of its own.
  for (int i = 0; i < 100; ++i) lookup->m_KitNumberTextues.push_back(Blank());
  lookup->m_KitNameTextures = {Blank(), Blank()};
  cCharacterCreationReferences& model = Model(true);
  // Until the player is created, the saved number picks the shirt texture, while the name comes
  // from slot 0 in any case.
  player().SetIsPlayerCreated(false);
  player().SetPlayerNumber(42);
  manager->SetupCharacter(model, eRace::BLACK, eBuild::SLIM, 0, 0);
  EXPECT_EQ(manager->m_Creation.m_Kit.m_NumberTexture, lookup->m_KitNumberTextues[42]);
  EXPECT_EQ(manager->m_Creation.m_Kit.m_NameTexture, lookup->m_KitNameTextures[0]);
  EXPECT_EQ(Slot(model.m_CurrentKitRenderers(), 0)->GetTexture("_NumberMask"), lookup->m_KitNumberTextues[42]);
  // Once created, the player's number is expected in slot 0, although 42 is still saved.
  player().SetIsPlayerCreated(true);
  manager->SetupCharacter(model, eRace::BLACK, eBuild::SLIM, 0, 0);
  EXPECT_EQ(manager->m_Creation.m_Kit.m_NumberTexture, lookup->m_KitNumberTextues[0]);
}

// Saved indices come from a file: outside their tables they must not index them.
TEST_F(CharacterFixture, SavedNumbersOutsideTheRenderedOnesKeepTheKitsPreviousNumber) {
  for (int i = 0; i < 100; ++i) lookup->m_KitNumberTextues.push_back(Blank());
  cCharacterCreationReferences& model = Model(true);
  player().SetIsPlayerCreated(false);
  // A valid number is worn first, so there is a known texture that the invalid ones must leave in
  // place.
  player().SetPlayerNumber(9);
  manager->SetupCharacter(model, eRace::BLACK, eBuild::SLIM, 0, 0);
  // With slots 0 to 99, the values 100 and -1 lie just outside either end; 5000 and -300 lie far
  // outside.
  for (int number : {100, 5000, -1, -300}) {
    SCOPED_TRACE(number);
    player().SetPlayerNumber(number);
    manager->SetupCharacter(model, eRace::BLACK, eBuild::SLIM, 0, 0);
    EXPECT_EQ(manager->m_Creation.m_Kit.m_NumberTexture, lookup->m_KitNumberTextues[9]);
  }
}

TEST_F(CharacterFixture, SavedTeamsAndSkinsOutsideTheirTablesGiveTheFirstEntry) {
  const int teams = static_cast<int>(manager->m_TeamArray.size());
  const int skins = static_cast<int>(lookup->m_SkinColours.size());
  // The two lookups treat a bad index differently: PlayerTeam falls back to the first team, while
  // TeamAt returns null and leaves the decision to its caller.
  for (int team : {-1, teams, teams + 40, -1000}) {
    SCOPED_TRACE(team);
    player().SetPlayerTeam(team);
    EXPECT_EQ(manager->PlayerTeam(), manager->m_TeamArray[0]);
    EXPECT_EQ(manager->TeamAt(team), nullptr);
  }
  // The last valid index must still give the last team, so the fallback does not begin one entry
  // too early.
  player().SetPlayerTeam(teams - 1);
  EXPECT_EQ(manager->PlayerTeam(), manager->m_TeamArray.back());
  // The index falls back to 0, and the model is then dressed to show that the fallback also
  // reaches the colour in use.
  for (int skin : {-1, skins, 250}) {
    SCOPED_TRACE(skin);
    player().SetPlayerSkinColour(skin);
    EXPECT_EQ(manager->PlayerSkinColourIndex(), 0);
    cCharacterCreationReferences& model = Model(true);
    model.InitializeAsPlayer();
    EXPECT_EQ(manager->m_Creation.m_SkinColour.m_SkinColour, lookup->m_SkinColours[0].m_SkinColour);
    engine::Destroy(&model.gameObject());
  }
}

TEST_F(CharacterFixture, ACompleteTeamCharacterIsANewModelInThatTeamsKit) {
  const cTeamData& team = *manager->m_TeamArray[2];
  cCharacterCreationReferences* model = manager->CreateCompleteTeamCharacter(team);
  ASSERT_TRUE(model);
  EXPECT_EQ(model->transform().position(), glm::vec3(0.0f));
  EXPECT_EQ(Slot(model->m_CurrentKitRenderers(), 0)->GetColor("_BaseColour"), team.m_ColourScheme.m_KitColours.m_BaseColour);
  // Collects team addresses, so repeated draws count once; 80 draws are expected to reach every
  // entry of the table.
  std::set<const cTeamData*> drawn;
  for (int i = 0; i < 80; ++i) drawn.insert(manager->GetRandomTeam().get());
  EXPECT_EQ(drawn.size(), manager->m_TeamArray.size());
}

TEST_F(CharacterFixture, OnlyTheLevelOfDetailForTheNearestCamerasDistanceIsDrawn) {
  cCharacterCreationReferences& model = Model(true);
  engine::GameObject* eye = engine::GameObject::Create("Camera");
  eye->AddComponent<engine::Camera>();
  // Pairs a camera distance with the level expected there: 5 gives the finest level 0, 30 gives
  // level 1 and 80 gives level 2.
  for (const auto& [distance, level] : {std::pair{5.0f, 0}, std::pair{30.0f, 1}, std::pair{80.0f, 2}}) {
    SCOPED_TRACE(distance);
    eye->transform().SetPosition({0.0f, 1.0f, -distance});
    // The level is chosen while a frame runs, so moving the camera alone changes nothing yet.
    m_Engine->Frame(1.0f / 60.0f);
    for (int lod = 0; lod < model.m_nLODs; ++lod) {
      // Kit, body and helmet must change level together, with exactly one level of each enabled.
      EXPECT_EQ(model.m_CurrentKitRenderers()[static_cast<size_t>(lod)]->enabled(), lod == level);
      EXPECT_EQ(model.m_CurrentBodyRenderers()[static_cast<size_t>(lod)]->enabled(), lod == level);
      EXPECT_EQ(model.m_HelmetRenderers[static_cast<size_t>(lod)]->enabled(), lod == level);
    }
  }
}

}  // namespace

namespace {

// The shipped defence kits: one per attack kind, each with its prepared materials, none of
// them a kit the player can wear, and no two alike, so the kind shows on the field.
TEST_F(CharacterFixture, EachAttackKindDressesInAShippedKitOfItsOwnThatNoPlayerWears) {
  using Kind = cEnemyAttackData::AttackType;
  // One entry per attack kind, because the loop below uses the kind as an index into this table.
  ASSERT_EQ(manager->m_EnemyTypes.size(), 3u);
  std::set<std::string> kits;
  for (Kind kind : {Kind::Truck, Kind::TackleLow, Kind::TackleHigh}) {
    const auto team = manager->m_EnemyTypes[static_cast<size_t>(kind)];
    ASSERT_TRUE(team) << static_cast<int>(kind);
    // Each name must resolve to a material in the lookup; a misspelt one would otherwise show only
    // as a missing part on the field.
    for (const std::string& material : {team->m_KitMaterial, team->m_GlovesMaterial, team->m_BootsMaterial, team->m_HelmetMaterial})
      EXPECT_TRUE(lookup->Material(material)) << material;
    EXPECT_EQ(cTeamData::Find(manager->m_TeamArray, team->m_InternalName), nullptr) << "not a selectable team";
    // The set drops duplicates, so the final count of three holds only if no two kinds share a kit
    // material.
    kits.insert(team->m_KitMaterial);
    cCharacterCreationReferences& defender = Model(false);
    manager->SetupBasedOnEnemyType(defender, kind);
    EXPECT_EQ(First(defender.m_CurrentKitRenderers()).materials()[cCharacterCreationManager::m_nKitIndex]->GetColor("_BaseColour"),
              lookup->Material(team->m_KitMaterial)->GetColor("_BaseColour"));
  }
  EXPECT_EQ(kits.size(), 3u);
}

}  // namespace

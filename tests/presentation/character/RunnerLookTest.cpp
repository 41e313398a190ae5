// The runner's model as a run spawns it: the player's kit and the Surge glow it fades,
// records and replays.
#include "support/RunnerFixture.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "presentation/character/cCharacterCreationManager.h"
#include "presentation/character/cCharacterCreationReferences.h"
#include "run/runner/cKelvarSurgeMode.h"
#include "run/runner/cRunnerModel.h"

#include <algorithm>

namespace runner_test {
namespace {

using Glow = cCharacterCreationReferences::SurgeModeState;

class RunnerLook : public RunnerFixture {
protected:
  cCharacterCreationReferences& Look() { return *runner->GetComponent<cCharacterCreationReferences>(); }
  // Compares addresses only and reads nothing through the pointer, so it can also be asked about a
  // model that has since been replaced.
  bool Registered(const iReplayObject* object) const {
    const auto& list = replay->m_ReplayObjects;
    return std::find(list.begin(), list.end(), object) != list.end();
  }
};

TEST_F(RunnerLook, TheRunnerWearsThePlayersTeamAndStartsUnlit) {
  cCharacterCreationReferences& look = Look();
  // Both flags are off because either would dress the model from something other than the player's
  // save: its character type or a random pick.
  EXPECT_FALSE(look.m_bKitBasedOnType);
  EXPECT_FALSE(look.m_bRandomizeOnAwake);
  EXPECT_EQ(look.m_Player.get(), runner);
  const auto team = players->m_PlayerTeamData();
  ASSERT_TRUE(team);
  const auto kit = look.m_CurrentKitRenderers().front()->sharedMaterials()[0];
  EXPECT_EQ(kit->GetColor("_BaseColour"), team->m_ColourScheme.m_KitColours.m_BaseColour);
  EXPECT_EQ(engine::Shader::GetGlobalFloat(cCharacterCreationReferences::kGlowName), 0.0f);
  EXPECT_TRUE(Registered(&look)) << "its glow is recorded for the replay";
}

TEST_F(RunnerLook, TheGlowRisesOverTheFadeInWhileSurgingAndFallsOverTheFadeOutAfter) {
  StartPlay();
  cCharacterCreationReferences& look = Look();
  runner->StartSurgeMode();
  // Times add up from the start of the surge: 0.5 s is halfway through a fade in of about a
  // second, 1.1 s is past it, 5.6 s falls in the fade out and 6.7 s after it. Changing the surge
  // or fade lengths moves these points.
  RunFor(0.5f);
  EXPECT_EQ(look.m_State, Glow::FadeOn);
  EXPECT_NEAR(engine::Shader::GetGlobalFloat(cCharacterCreationReferences::kGlowName), 0.5f, 0.06f);
  RunFor(0.6f);
  EXPECT_EQ(look.m_State, Glow::On);
  RunFor(4.5f);
  EXPECT_EQ(look.m_State, Glow::FadeOff);
  RunFor(1.1f);
  EXPECT_EQ(look.m_State, Glow::Off);
  EXPECT_LT(look.m_CurrentAlpha, 0.06f);
}

TEST_F(RunnerLook, DuringAReplayTheGlowFollowsTheRecordBlendedBetweenKeys) {
  cCharacterCreationReferences& look = Look();
  // Recording stores the alpha held at the moment of the call, so it is set before each key: 0.2
  // for key 3 and 0.6 for key 4.
  look.m_CurrentAlpha = 0.2f;
  look.OnReplayRecordFrame({3, 3, 0.0f, 0.0f});
  look.m_CurrentAlpha = 0.6f;
  look.OnReplayRecordFrame({4, 4, 0.0f, 0.0f});
  look.OnReplayStart();
  EXPECT_EQ(look.m_State, Glow::Replay);
  // A quarter of the way from key 3 to key 4: 0.2 + 0.25 * (0.6 - 0.2) = 0.3.
  look.OnReplayUpdate({3, 4, 0.0f, 0.25f});
  EXPECT_NEAR(engine::Shader::GetGlobalFloat(cCharacterCreationReferences::kGlowName), 0.3f, 1e-5f);
  look.OnReplayStop();
  EXPECT_EQ(look.m_State, Glow::Off);
}

TEST_F(RunnerLook, ANewRunnersModelTakesTheOldOnesGlowRecordOutOfTheReplay) {
  // Kept only to recognise the old entry in the replay's list after the respawn.
  const cCharacterCreationReferences* old = &Look();
  ASSERT_TRUE(Registered(old));
  players->SpawnPlayer();
  // Gives the old model time to leave and the new one time to start; both the removal and the new
  // registration are checked afterwards.
  Frames(2);
  EXPECT_FALSE(Registered(old));
  cPawn* next = players->m_CharacterPawn.get();
  ASSERT_TRUE(next);
  EXPECT_TRUE(Registered(next->GetComponent<cCharacterCreationReferences>()));
}

// The reverse of a run's own model, where the look holds the runner as its player: here the surge
// controller holds the pawn and the look's player stays empty, so just one of them follows the
// surge.
TEST_F(RunnerLook, TheFeaturedAthleteGlowsThroughHisOwnController) {
  engine::GameObject* model = cRunnerModel::Build(true);
  auto* pawn = model->GetComponentInChildren<cPawn>();
  auto* own = pawn->GetComponent<cKelvarSurgeMode>();
  ASSERT_TRUE(own);
  EXPECT_EQ(own->m_Player.get(), pawn);
  EXPECT_FALSE(pawn->GetComponent<cCharacterCreationReferences>()->m_Player) << "one controller per glow";
  engine::Destroy(model);
}

}  // namespace
}  // namespace runner_test

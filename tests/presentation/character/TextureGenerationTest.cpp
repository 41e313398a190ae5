// The shirt names and numbers rendered at start-up, one text a frame, read back from
// the off-screen target into the appearance lookup.
#include "CharacterFixture.h"

#include "engine/render/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "presentation/character/cTextureGenerationManager.h"

#include <algorithm>
#include <set>

namespace {

// Sets up one generator for a known player (ALICE, number 7, team 3) and offers helpers that
// reduce a texture to something comparable. Each test runs frames until the generator rests, then
// reads the lookup it filled.
class TextureGeneration : public CharacterFixture {
protected:
  // The player's details are set before the generator is built, because the start-up rendering
  // draws that name and number. The lookup is assigned before the first frame runs, so every
  // texture lands in the object the tests read.
  void SetUp() override {
    CharacterFixture::SetUp();
    player().SetPlayerName("ALICE");
    player().SetPlayerNumber(7);
    player().SetPlayerTeam(3);
    generator = cTextureGenerationManager::Build(*engine::GameObject::Create("TextureGenerationManager"));
    generator->m_CreationLookupAsset = lookup;
  }
  // Frames until the generator has stayed idle a few frames (the start-up passes one
  // idle frame between its stages); how many it took to get there.
  int RunUntilIdle(int limit = 400) {
    // firstIdle is the frame on which the latest idle stretch began, so the confirming frames are
    // not counted. With work ending so that frames 108, 109 and 110 are idle, the loop stops at
    // 110 and returns 108. If the limit is reached first, the result is the start of the last idle
    // stretch seen, or 0 if there was none.
    int frames = 0, idle = 0, firstIdle = 0;
    while (idle < 3 && frames < limit) {
      m_Engine->Frame(1.0f / 60.0f);
      ++frames;
      // A busy frame resets the count, so the single idle frame between two stages is not taken
      // for the end.
      if (generator->m_bIsBusy()) {
        idle = 0;
      } else if (idle++ == 0) {
        firstIdle = frames;
      }
    }
    return firstIdle;
  }
  // The cast is unchecked: the pointer must be set and must hold a Texture2D. The reference lives
  // only as long as the texture, which matters once a slot has been replaced.
  static const engine::Texture2D& Tex(const TexturePtr& t) { return static_cast<const engine::Texture2D&>(*t); }
  // Where the text is: the coverage of every pixel.
  static std::vector<uint8_t> Coverage(const TexturePtr& t) {
    // Only alpha is copied, so comparing two coverages compares the shape of the text whatever its
    // colour. That is what lets names in different inks be compared.
    std::vector<uint8_t> out;
    for (const engine::Color32& p : Tex(t).GetPixels32()) out.push_back(p.a);
    return out;
  }
  static bool Inked(const TexturePtr& t) {
    const auto c = Coverage(t);
    // More than 20 pixels must be over half covered, so a blank texture or a few faint edge pixels
    // do not count as text.
    return std::count_if(c.begin(), c.end(), [](uint8_t a) { return a > 128; }) > 20;
  }
  // The colour of the most covered pixel.
  static engine::Color32 Ink(const TexturePtr& t) {
    const auto& pixels = Tex(t).GetPixels32();
    // The most covered pixel is the least blended with the background, so its colour is closest to
    // the ink itself. The iterator is dereferenced unchecked, so the texture must have at least
    // one pixel.
    return *std::max_element(pixels.begin(), pixels.end(),
                             [](const engine::Color32& a, const engine::Color32& b) { return a.a < b.a; });
  }

  cTextureGenerationManager* generator = nullptr;
};

TEST_F(TextureGeneration, StartUpRendersThePlayersNameAndFiveOpponentsThenTheNameAgainThenAHundredNumbers) {
  const int frames = RunUntilIdle();
  // One name, five opponents, the name again and a hundred numbers make 107 texts, so at one a
  // frame the work needs more than 106 frames. The upper bound leaves room for the idle frames
  // between stages.
  EXPECT_GT(frames, 106) << "one text a frame";
  EXPECT_LT(frames, 130);
  const auto& names = lookup->m_KitNameTextures;
  const auto& numbers = lookup->m_KitNumberTextues;
  // The sizes are asserted, not expected, because the checks below index into both lists.
  ASSERT_EQ(names.size(), 6u);
  ASSERT_EQ(numbers.size(), 100u);
  EXPECT_EQ(Tex(names[0]).width(), 128);
  EXPECT_EQ(Tex(names[0]).height(), 32);
  EXPECT_EQ(Tex(numbers[0]).width(), 128);
  EXPECT_EQ(Tex(numbers[0]).height(), 128);
  for (const auto& t : names) EXPECT_TRUE(Inked(t)) << "read back from the target, without a window too";
  for (const auto& t : numbers) EXPECT_TRUE(Inked(t));

  // Slot 0 is the player's "07", slot n the number n: the player's slot reads as slot 7 and no other.
  EXPECT_EQ(Coverage(numbers[0]), Coverage(numbers[7]));
  // Slot 0 is left out since it repeats slot 7. Slots 1 to 99 giving 99 distinct coverages proves
  // that no two numbers look alike, and so that slot 0 matches slot 7 alone.
  std::set<std::vector<uint8_t>> distinct;
  for (size_t n = 1; n < numbers.size(); ++n) distinct.insert(Coverage(numbers[n]));
  EXPECT_EQ(distinct.size(), 99u);
  std::set<std::vector<uint8_t>> opponents;
  for (size_t n = 1; n < names.size(); ++n) opponents.insert(Coverage(names[n]));
  EXPECT_EQ(opponents.size(), 5u) << "five different opponents' names";
  EXPECT_EQ(opponents.count(Coverage(names[0])), 0u);
}

TEST_F(TextureGeneration, ThePlayersNameIsInkedInHisTeamsNumberColourAndOpponentsInWhite) {
  RunUntilIdle();
  // Index 3 is the team given to the player in SetUp; the two must change together.
  const engine::Color32 fill = manager->m_TeamArray[3]->m_ColourScheme.m_NumberFillColour.ToColor32();
  EXPECT_TRUE(Near(Ink(lookup->m_KitNameTextures[0]), fill, 12)) << "team 3's fill colour";
  EXPECT_TRUE(Near(Ink(lookup->m_KitNameTextures[1]), engine::Color32(255, 255, 255, 255), 12));
}

TEST_F(TextureGeneration, ANewNameReplacesOnlyThePlayersSlotAndTheOldTextureIsFreed) {
  RunUntilIdle();
  // This is a copy of the list, so it shares ownership of every texture in it. It has to be
  // cleared before the new name is rendered, or the old texture could never expire.
  auto names = lookup->m_KitNameTextures;
  const auto before = Coverage(names[0]);
  std::weak_ptr<engine::Texture> old = names[0];
  names.clear();

  player().SetPlayerName("BARTHOLOMEW");
  generator->GeneratePlayerNameTexture();
  // Holds the five opponents only. Including slot 0 here could keep the old texture alive and make
  // the last check fail.
  const auto opponents = std::vector<TexturePtr>(lookup->m_KitNameTextures.begin() + 1, lookup->m_KitNameTextures.end());
  RunUntilIdle();
  ASSERT_EQ(lookup->m_KitNameTextures.size(), 6u);
  EXPECT_NE(Coverage(lookup->m_KitNameTextures[0]), before);
  EXPECT_TRUE(Inked(lookup->m_KitNameTextures[0]));
  // Compares pointers, not pixels: the opponents must be the very same textures, not identical
  // ones rendered again.
  EXPECT_TRUE(std::equal(opponents.begin(), opponents.end(), lookup->m_KitNameTextures.begin() + 1));
  EXPECT_TRUE(old.expired()) << "the replaced texture is released";
}

TEST_F(TextureGeneration, AfterSignUpTheSavedNumbersTextureBecomesThePlayersWithoutRenderingAgain) {
  RunUntilIdle();
  // A reference, so the checks below see the slots change in place.
  auto& numbers = lookup->m_KitNumberTextues;
  player().SetPlayerNumber(42);
  generator->SetPlayerNumberFromGeneratedNumbers();
  // Pointer equality again: slot 0 now shares slot 42's texture. No frame has run since the call,
  // so the change is immediate.
  EXPECT_EQ(numbers[0], numbers[42]);
  EXPECT_FALSE(generator->m_bIsBusy());
  // 100 is the first number past the last slot and -1 lies just below the first. Slot 0 must keep
  // the 42 set above through all three.
  for (int outside : {100, -1, 9999}) {
    SCOPED_TRACE(outside);
    player().SetPlayerNumber(outside);
    generator->SetPlayerNumberFromGeneratedNumbers();
    EXPECT_EQ(numbers[0], numbers[42]) << "a saved number outside the rendered ones changes nothing";
  }
}

TEST_F(TextureGeneration, ANewGenerationAbandonsTheRunningOneAndStillFinishesIdle) {
  m_Engine->Frame(1.0f / 60.0f);  // the start-up's names are under way
  ASSERT_TRUE(generator->m_bIsBusy());
  generator->GenerateAllNumbers();
  RunUntilIdle();
  EXPECT_EQ(lookup->m_KitNumberTextues.size(), 100u);
  EXPECT_TRUE(lookup->m_KitNameTextures.empty()) << "the abandoned names were dropped";
  // The abandoned run was stopped partway, so this checks that the camera is still switched off
  // and its target released at the end.
  EXPECT_FALSE(generator->m_RenderCamera->gameObject().activeSelf());
  EXPECT_EQ(generator->m_RenderCamera->targetTexture(), nullptr);
}

TEST_F(TextureGeneration, BeforeAnythingNeedsGLTheTexturesWaitAndComeOutAsIfRenderedAtOnce) {
  RunUntilIdle();
  // Both are references and will show the new textures after the next generation, so the pixels to
  // compare with are copied out below before the device is replaced.
  const auto& names = lookup->m_KitNameTextures;
  const auto& numbers = lookup->m_KitNumberTextues;
  const auto playersName = Coverage(names[0]);
  const engine::Color32 playersInk = Ink(names[0]);
  std::vector<std::vector<uint8_t>> rendered;
  for (const auto& t : numbers) rendered.push_back(Coverage(t));

  // A headless run that has drawn nothing: its context waits for the first use.
  engine::GraphicsDevice::Initialize(
      {.backend = engine::GraphicsBackend::Headless, .width = 64, .height = 48, .openOnFirstUse = true});
  // Each generation runs to idle before the next starts, because a new one abandons whatever is
  // still running.
  generator->GeneratePlayerNameTexture();
  RunUntilIdle();
  generator->GenerateAllNumbers();
  RunUntilIdle();
  EXPECT_TRUE(engine::GraphicsDevice::waitsForFirstUse()) << "no context opened for textures nothing has drawn";
  ASSERT_EQ(numbers.size(), 100u);
  EXPECT_TRUE(std::all_of(numbers.begin(), numbers.end(), [](const TexturePtr& t) {
    return static_cast<const engine::Texture2D&>(*t).HasDeferredFill();
  }));

  // Looked at, the first opens the context and every one comes out as rendered before.
  EXPECT_EQ(Coverage(names[0]), playersName);
  EXPECT_FALSE(engine::GraphicsDevice::waitsForFirstUse());
  // The tolerance is 2 here, against 12 for the authored colour, because one rendering is compared
  // with another of the same text.
  EXPECT_TRUE(Near(Ink(names[0]), playersInk, 2)) << "the team's colour as it was when its turn came";
  for (size_t n = 0; n < numbers.size(); ++n) EXPECT_EQ(Coverage(numbers[n]), rendered[n]) << n;
  EXPECT_FALSE(generator->m_RenderCamera->gameObject().activeSelf()) << "the generator is left as it was";
  EXPECT_EQ(generator->m_RenderCamera->targetTexture(), nullptr);
}

}  // namespace

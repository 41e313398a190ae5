/*
 * Checks how a quality level is chosen and what it changes. The resolution rule is tested alone as
 * a static function; the other tests make a manager, change its level and read the result back
 * from the engine's settings, the stored preferences, the trace and the log. A level comes from
 * the stored preference if there is one, otherwise it is MEDIUM until a device score moves it.
 * What was stored before the manager is made therefore decides the outcome, and tests that need a
 * stored level write it first.
 */
#include "support/QualityFixture.h"

#include "engine/QualitySettings.h"
#include "engine/Time.h"
#include "engine/render/Shader.h"
#include "platform/devicerating/DeviceRating.h"
#include "progression/cTweakablesManager.h"

#include <algorithm>

namespace {

using Q = cQualityManager::eQuality;
using Resolution = cQualityManager::Resolution;

struct ResolutionCase {
  Resolution screen;
  Q quality;
  Resolution expected;
};

// Needs no engine or quality fixture, because the function depends only on its two arguments.
class ResolutionForQuality : public ::testing::TestWithParam<ResolutionCase> {};

// Width alone decides the first step, then the level scales the result by 1, 0.6 or 0.4. For 1920
// x 1080 at LOW, 0.75 gives 1440 x 810 and 0.4 gives 576 x 324.
TEST_P(ResolutionForQuality, ScalesWideScreensFirstThenByTheLevel) {
  const ResolutionCase& c = GetParam();
  const Resolution got = cQualityManager::ResolutionForQuality(c.screen, c.quality);
  EXPECT_EQ(got.width, c.expected.width);
  EXPECT_EQ(got.height, c.expected.height);
}

// The 1080 x 1920 case keeps its size although it is 1920 tall, since only the width counts.
// Fractions are cut off, not rounded: 1081 x 0.75 is 810.75 and becomes 810.
INSTANTIATE_TEST_SUITE_P(
    Screens, ResolutionForQuality,
    ::testing::Values(
        // 1920 wide: 0.75 first (1440 x 810), then the level's factor.
        ResolutionCase{{1920, 1080}, Q::HIGH, {1440, 810}}, ResolutionCase{{1920, 1080}, Q::MEDIUM, {864, 486}},
        ResolutionCase{{1920, 1080}, Q::LOW, {576, 324}},
        // 2560 wide is past 2160: halved, then 0.6 at MEDIUM.
        ResolutionCase{{2560, 1440}, Q::MEDIUM, {768, 432}},
        // The edges of the wide-screen rule: 1080 keeps its size, 1081 takes 0.75, 2160 halves.
        ResolutionCase{{1080, 1920}, Q::HIGH, {1080, 1920}}, ResolutionCase{{1081, 1920}, Q::HIGH, {810, 1440}},
        ResolutionCase{{2160, 1080}, Q::HIGH, {1080, 540}}));

class QualityManagerTest : public QualityFixture {};

TEST_F(QualityManagerTest, EachLevelSetsTheStepResolutionFrameRateShaderDetailAndStoredSetting) {
  cQualityManager* quality = MakeQualityManager();
  struct Expected {
    Q level;
    float step;
    int width, height, frameRate, lod;
  };
  // LOW comes before HIGH so that compounding would show: scaling from the 576 wide scene already
  // set could never give back 1440. The expected sizes all start from the 1920 x 1080 screen.
  for (const Expected& e : {Expected{Q::LOW, 0.04f, 576, 324, 30, 1000}, Expected{Q::HIGH, 0.02f, 1440, 810, 60, 2000},
                            Expected{Q::MEDIUM, 0.04f, 864, 486, 60, 2000}}) {
    SCOPED_TRACE(cQualityManager::QualityName(e.level));
    quality->SetQualityLevel(e.level);
    EXPECT_EQ(quality->GetQualityLevel(), e.level);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), e.step);
    EXPECT_EQ(engine::GraphicsDevice::sceneWidth(), e.width) << "never compounded: each change starts afresh";
    EXPECT_EQ(engine::GraphicsDevice::sceneHeight(), e.height);
    EXPECT_EQ(engine::GraphicsDevice::screenWidth(), 1920) << "the interface keeps the screen";
    EXPECT_EQ(engine::Application::targetFrameRate(), e.frameRate);
    EXPECT_EQ(engine::Shader::globalMaximumLOD(), e.lod);
    // The engine's own levels are offset by 3 from these, so LOW, MEDIUM and HIGH (0, 1, 2) become
    // 3, 4 and 5.
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), static_cast<int>(e.level) + 3);
    engine::PlayerPrefs::Reload();  // what reached the file
    // The fallback of -1 is not a level, so a missing entry cannot pass for a stored LOW, which is
    // 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(cQualityManager::kQualityLevelKey, -1), static_cast<int>(e.level));
  }
  const auto lines = trace.OfKind("quality");
  ASSERT_EQ(lines.size(), 4u) << "the start-up's MEDIUM and the three changes";
  EXPECT_EQ(lines[1]["level"], "LOW");
  EXPECT_EQ(lines[1]["previous"], "MEDIUM");
  EXPECT_FLOAT_EQ(lines[1]["fixed_step"].get<float>(), 0.04f);
  EXPECT_EQ(lines[1]["width"], 576);
  EXPECT_TRUE(log.Has("Changing to quality level: LOW from quality level MEDIUM"));
}

TEST_F(QualityManagerTest, StartsFromTheStoredLevelClampedOrMediumOnAFirstLaunch) {
  cQualityManager* first = MakeQualityManager();
  EXPECT_EQ(first->GetQualityLevel(), Q::MEDIUM);
  EXPECT_EQ(first->m_OriginalResolution, (Resolution{1920, 1080, 60}));
  // The default is written at once: after the first start the preference holds 1 (MEDIUM) even
  // though nobody chose it.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(cQualityManager::kQualityLevelKey, -1), 1);
  // Values outside the range go to the nearest level: 7 becomes HIGH and -3 becomes LOW. Each pass
  // makes a new manager, since the preference is read at the start.
  for (const auto& [stored, expected] : {std::pair{0, Q::LOW}, std::pair{2, Q::HIGH}, std::pair{7, Q::HIGH},
                                         std::pair{-3, Q::LOW}}) {
    engine::PlayerPrefs::SetInt(cQualityManager::kQualityLevelKey, stored);
    EXPECT_EQ(MakeQualityManager()->GetQualityLevel(), expected) << "stored " << stored;
  }
}

struct ScoreCase {
  float score;
  Q expected;
};

class DeviceScore : public QualityFixture, public ::testing::WithParamInterface<ScoreCase> {};

// Only the open interval between the tunables' bounds (17 and 19.5) and the bounds
// themselves give MEDIUM.
TEST_P(DeviceScore, SeedsTheLevelOnAFirstLaunch) {
  const ScoreCase& c = GetParam();
  cQualityManager* quality = MakeQualityManager();
  // The manager has already stored MEDIUM by now, yet the score still applies. What counts is
  // whether a level was stored before the manager started, so looking for the preference at this
  // point would wrongly block the score.
  quality->AdjustQualityBasedOnDeviceScore(c.score);
  EXPECT_EQ(quality->GetQualityLevel(), c.expected);
  EXPECT_FLOAT_EQ(quality->m_fPerformanceScore, c.score);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(cQualityManager::kQualityLevelKey, -1), static_cast<int>(c.expected));
  EXPECT_TRUE(log.Has("AdjustedQuality based on score: " + fmt::format("{}", c.score) + " Quality " +
                           cQualityManager::QualityName(c.expected)));
}

// Cases sit on and just beside each bound: 16.9 is LOW while 17 is MEDIUM, and 19.5 is MEDIUM
// while 19.6 is HIGH.
INSTANTIATE_TEST_SUITE_P(Scores, DeviceScore,
                         ::testing::Values(ScoreCase{10.0f, Q::LOW}, ScoreCase{16.9f, Q::LOW},
                                           ScoreCase{17.0f, Q::MEDIUM}, ScoreCase{18.0f, Q::MEDIUM},
                                           ScoreCase{19.5f, Q::MEDIUM}, ScoreCase{19.6f, Q::HIGH},
                                           ScoreCase{30.0f, Q::HIGH}));

TEST_F(QualityManagerTest, TheDeviceScoreNeverOverridesAStoredChoice) {
  // Stored before the manager is made, which is what marks it as an existing choice. A score of 30
  // would otherwise give HIGH.
  engine::PlayerPrefs::SetInt(cQualityManager::kQualityLevelKey, static_cast<int>(Q::LOW));
  cQualityManager* quality = MakeQualityManager();
  quality->AdjustQualityBasedOnDeviceScore(30.0f);
  EXPECT_EQ(quality->GetQualityLevel(), Q::LOW);
  EXPECT_FLOAT_EQ(quality->m_fPerformanceScore, 30.0f) << "the score is still kept";
  EXPECT_EQ(engine::PlayerPrefs::GetInt(cQualityManager::kQualityLevelKey, -1), static_cast<int>(Q::LOW));
}

TEST_F(QualityManagerTest, TheDeviceRatingBesideItReportsTheAuthoredScoreAtStartUp) {
  auto* object = engine::GameObject::Create("QualityManager");
  {
    // Both components are added inside one scope, so each is in place on the object before either
    // wakes and the rating can find the manager beside it.
    engine::Engine::BuildScope scope;
    object->AddComponent<platform::DeviceRating>();
    object->AddComponent<cQualityManager>();
  }
  engine.Frame(1.0f / 60.0f);
  // Read through the global pointer, which also shows that a manager added by hand registers
  // itself there.
  const cQualityManager* quality = Main::QualityManager.get();
  ASSERT_NE(quality, nullptr);
  // Compared with the score the rating itself reads, not with a fixed number, so a change to the
  // authored score does not break the test.
  EXPECT_FLOAT_EQ(quality->m_fPerformanceScore, platform::DeviceRating::ReadScore());
  EXPECT_TRUE(std::ranges::any_of(log.Texts(), [](const std::string& t) { return t.starts_with("AdjustedQuality based on score: "); }));
}

}  // namespace

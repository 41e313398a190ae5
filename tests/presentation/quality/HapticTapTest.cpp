/*
 * Checks which vibration each feedback type produces on a phone, and when there should be none. A
 * test triggers a HapticTap, flushes the device events and reads the "vibrate" lines from the
 * trace, while the log shows whether a refusal was reported. The phone's motor is state shared
 * between tests, so the fixture switches it on before each one and puts it back afterwards. A
 * refusal can be silent (switched off, no motor) or logged as an error (no generator for the
 * type).
 */
#include "support/QualityFixture.h"

#include "platform/device/Activity.h"
#include "presentation/quality/HapticFeedback_Android.h"
#include "presentation/quality/HapticTap.h"

namespace {

using Type = HapticTap::iOSFeedbackType;

class HapticTapTest : public QualityFixture {
protected:
  void SetUp() override {
    QualityFixture::SetUp();
    UsePhone(true);
  }
  // Puts the motor back before the base fixture is torn down, so a test that removed it does not
  // silence those that follow.
  void TearDown() override {
    UsePhone(true);
    QualityFixture::TearDown();
  }
  // The Android side is initialised again after the flag changes, so that it is set up for the
  // phone as it now is. Changing the flag alone could leave it working from the earlier state.
  static void UsePhone(bool hasVibrator) {
    platform::Activity::Current()->getVibrator()->SetHasVibrator(hasVibrator);
    HapticFeedback_Android::Initialise();
  }
  HapticTap* MakeHaptics() { return engine::GameObject::Create("HapticTap")->AddComponent<HapticTap>(); }
  // Device events are queued, so without the flush a vibration just triggered might not be in the
  // trace yet and an empty result would prove nothing.
  std::vector<nlohmann::json> Vibrations() {
    platform::DeviceEvents::Flush();
    return trace.OfKind("vibrate");
  }
};

struct VibrationCase {
  Type type;
  // Only the fields listed here are compared; others on the trace line are ignored.
  nlohmann::json expected;  // the trace line's fields
};

class VibrationTable : public HapticTapTest, public ::testing::WithParamInterface<VibrationCase> {};

TEST_P(VibrationTable, EachFeedbackTypeVibratesItsPulseOrPattern) {
  const VibrationCase& c = GetParam();
  MakeHaptics()->Trigger(c.type);
  const auto lines = Vibrations();
  // Exactly one line: a pattern is sent as a single vibration, not pulse by pulse.
  ASSERT_EQ(lines.size(), 1u);
  for (const auto& [field, value] : c.expected.items()) EXPECT_EQ(lines[0][field], value) << field;
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// A pattern alternates pauses and pulses in milliseconds, starting with a pause of 0. Warning
// therefore buzzes for 50, rests for 60 and buzzes for 40, and the repeat of -1 plays it once.
INSTANTIATE_TEST_SUITE_P(
    Table, VibrationTable,
    ::testing::Values(VibrationCase{Type::SelectionChange, {{"ms", 10}}}, VibrationCase{Type::ImpactLight, {{"ms", 25}}},
                      VibrationCase{Type::ImpactMedium, {{"ms", 50}}}, VibrationCase{Type::ImpactHeavy, {{"ms", 80}}},
                      VibrationCase{Type::Success, {{"pattern", {0, 30, 30, 30, 30, 30, 30, 20}}, {"repeat", -1}}},
                      VibrationCase{Type::Warning, {{"pattern", {0, 50, 60, 40}}, {"repeat", -1}}},
                      VibrationCase{Type::Failure, {{"pattern", {0, 40, 50, 50}}, {"repeat", -1}}}));

TEST_F(HapticTapTest, NoneVibratesNothingAndSaysTheGeneratorIsMissing) {
  MakeHaptics()->Trigger(Type::None);
  EXPECT_TRUE(Vibrations().empty());
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "You cannot trigger a feedback generator without instantiating it first"));
}

TEST_F(HapticTapTest, SwitchedOffByThePlayerItIsSilentWithoutAnError) {
  HapticTap* haptics = MakeHaptics();
  haptics->SetWantUseHaptic(false);
  // None is in the list on purpose. It logs an error when haptics are on, so the silence here
  // shows that the player's choice is checked before the generator.
  for (Type type : {Type::SelectionChange, Type::Success, Type::None}) haptics->Trigger(type);
  EXPECT_TRUE(Vibrations().empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(HapticTapTest, APhoneWithoutAMotorNeverVibrates) {
  // Must come before the component is made, so that it starts on a phone with no motor.
  UsePhone(false);
  HapticTap* haptics = MakeHaptics();
  EXPECT_FALSE(haptics->GetCanUseHaptic());
  haptics->Trigger(Type::ImpactHeavy);
  EXPECT_TRUE(Vibrations().empty());
}

TEST_F(HapticTapTest, UnsetGeneratorsAreRefusedWithTheError) {
  HapticTap* haptics = MakeHaptics();
  // Only the three notification flags are cleared; the members not named take their defaults,
  // which leave the impacts usable.
  haptics->usedFeedbackTypes = {.NotificationSuccess = false, .NotificationWarning = false, .NotificationFailure = false};
  haptics->Trigger(Type::Warning);      // no notification flag: no generator
  haptics->Trigger(Type::ImpactLight);  // the impacts keep theirs
  const auto lines = Vibrations();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["ms"], 25);
  // One error for two triggers: it belongs to the Warning, as the light impact found its generator
  // and vibrated for 25.
  EXPECT_EQ(log.Count("You cannot trigger a feedback generator without instantiating it first"), 1);
}

TEST_F(HapticTapTest, InstanceMakesTheObjectWhenThereIsNone) {
  HapticTap* made = HapticTap::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name(), "HapticTap");
  EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "No HapticTap instance available. Creating one."));
  // The second call must find the object made by the first, so the warning count below stays at 1.
  EXPECT_EQ(HapticTap::Instance(), made);
  EXPECT_EQ(log.Count("No HapticTap instance available. Creating one."), 1);
}

}  // namespace

/*
 * Stores a percentage for each achievement and passes changed ones on to whoever listens to
 * OnSubmitAchievements. SetAchievementProgress stores and flags a change, and SubmitAchievements
 * sends what is flagged and clears the flags; ResubmitCompletedAchievements works from the stored
 * percentages alone. One index, the eAchievements value, is used for the record, the flags and the
 * identifiers, so their order must stay the same. Awake has to run first, because it creates the
 * record that GetSaveData dereferences.
 */
#include "core/save/cSaveDataComponent_Achievements.h"

#include "core/Main.h"

#include <algorithm>
#include <map>

namespace Zelmont::SaveData {

// Identifiers of the achievements in the game's own service project.
const std::array<std::string, 15> cSaveDataComponent_Achievements::cAchievements::achievementIDs_google = {
    "CgkIzm0yg5cdEAIQ01", "CgkIzm0yg5cdEAIQ02", "CgkIzm0yg5cdEAIQ03", "CgkIzm0yg5cdEAIQ04", "CgkIzm0yg5cdEAIQ05",
    "CgkIzm0yg5cdEAIQ06", "CgkIzm0yg5cdEAIQ07", "CgkIzm0yg5cdEAIQ08", "CgkIzm0yg5cdEAIQ09", "CgkIzm0yg5cdEAIQ10",
    "CgkIzm0yg5cdEAIQ11", "CgkIzm0yg5cdEAIQ12", "CgkIzm0yg5cdEAIQ13", "CgkIzm0yg5cdEAIQ14", "invalid"};

// There are 128 slots for 14 achievements; SetAchievementProgress writes just the first 14.
cSaveDataComponent_Achievements::cSaveDataAchievements::cSaveDataAchievements()
    : m_AchievementProgressData(kProgressSize, 0.f) {}

NrbfObject cSaveDataComponent_Achievements::cSaveDataAchievements::ToNrbf() const {
  NrbfObject o = NewObject(kClassName);
  o.Add("m_AchievementProgressData", NrbfArray::FromPrimitives(m_AchievementProgressData));
  return o;
}

bool cSaveDataComponent_Achievements::cSaveDataAchievements::FromNrbf(const NrbfObject& stored) {
  return stored.ReadArray("m_AchievementProgressData", m_AchievementProgressData);
}

void cSaveDataComponent_Achievements::cSaveDataAchievements::RepairArrays() {
  Repair(m_AchievementProgressData, kProgressSize, 0.f);
}

void cSaveDataComponent_Achievements::Awake() {
  Main::Register(Main::SaveDataComponentAchievements, this, "SaveDataComponentAchievements");
  m_bAchievementChanged.fill(false);
  Load();
}

void cSaveDataComponent_Achievements::Load() {
  // An existing record is kept, so calling Load again loses no progress.
  if (!m_SaveData) m_SaveData = std::make_unique<cSaveDataAchievements>();
}

// The type is checked before the move; on a mismatch the live record stays and the object is
// destroyed.
bool cSaveDataComponent_Achievements::ObjectToSaveData(std::unique_ptr<cSaveData> object) {
  if (!dynamic_cast<cSaveDataAchievements*>(object.get())) return false;
  m_SaveData = std::move(object);
  return true;
}

bool cSaveDataComponent_Achievements::SetAchievementProgress(int achievement, float progress, bool forceSubmit) {
  if (achievement < 0 || achievement >= cAchievements::ACHIEVEMENT_COUNT) return false;
  // 0.2 becomes 20, and progress beyond the goal, such as 1.5, is held at 100.
  const float percent = std::clamp(progress * 100.f, 0.f, 100.f);
  float& stored = GetSaveData().m_AchievementProgressData[static_cast<size_t>(achievement)];
  bool changed = false;
  // Any difference counts, so a lower percentage replaces a higher one too.
  if (stored != percent) {
    stored = percent;
    m_bAchievementChanged[static_cast<size_t>(achievement)] = true;
    changed = true;
  }
  // Sends all flagged achievements, not just this one, and does so even if nothing changed in this
  // call.
  if (forceSubmit) SubmitAchievements();
  return changed;
}

void cSaveDataComponent_Achievements::SubmitAchievements() {
  std::map<std::string, double> progress;
  const auto& data = GetSaveData().m_AchievementProgressData;
  for (size_t i = 0; i < m_bAchievementChanged.size(); ++i) {
    if (!m_bAchievementChanged[i]) continue;
    progress[cAchievements::achievementIDs()[i]] = data[i];
    // Cleared before the event is raised, so progress that a listener sets stays flagged for the
    // next submission.
    m_bAchievementChanged[i] = false;
  }
  if (!progress.empty()) OnSubmitAchievements(progress);
}

void cSaveDataComponent_Achievements::ResubmitCompletedAchievements() {
  std::map<std::string, double> progress;
  // The loop below also reaches index 14, the "invalid" entry. SetAchievementProgress does not
  // write that slot, so it stays at 0 unless a loaded record holds a value there.
  const auto& data = GetSaveData().m_AchievementProgressData;
  // One percent, not a hundred: everything begun is sent again.
  for (size_t i = 0; i < cAchievements::achievementIDs().size(); ++i)
    if (data[i] >= 1.f) progress[cAchievements::achievementIDs()[i]] = data[i];
  if (!progress.empty()) OnSubmitAchievements(progress);
}

}  // namespace Zelmont::SaveData

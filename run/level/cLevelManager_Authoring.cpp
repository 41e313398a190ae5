// cLevelManager: the layout authoring. The editor moves, adds and removes placed
// objects and danger areas; these compare them with the level data, put them back,
// or write them into it.
#include "run/level/cLevelManager.h"

#include "core/cUtils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "run/defenders/cEnemyAI.h"
#include "run/defenders/cEnemyAttackData.h"
#include "run/field/cEditableObstacle.h"
#include "run/field/cMovingDummy.h"
#include "run/field/cObstacleHolder.h"
#include "run/field/cTackleDummies.h"
#include "run/field/cTimeFlag.h"
#include "run/field/cTriangluator.h"
#include "run/level/cLevelTRVK.h"
#include "run/level/cLevelTemplates.h"
#include "run/level/cObjectTemplate.h"

#include <glm/gtx/norm.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Answers null for a missing level, an index outside the list and an empty slot alike, so callers
// need a single test. The pointer is borrowed from the list and is good only while that entry
// stays in it.
const cLevelTRVK::sLevelFeature* Feature(const std::shared_ptr<cLevelTRVK>& level, int index) {
  if (!level || index < 0 || index >= static_cast<int>(level->m_LevelFeatures.size())) return nullptr;
  return level->m_LevelFeatures[static_cast<size_t>(index)].get();
}

// Rotations the way the editor compares them: q and -q are the same turn.
bool SameRotation(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-6f; }
bool SameScale(const glm::vec3& a, const glm::vec3& b) { return glm::length2(a - b) < 1e-10f; }

}  // namespace

// The three are reset together because AddErrorString looks at the text to decide whether a
// message is counted.
void cLevelManager::ClearFeatureChangeState() {
  m_LevelFeaturesAltered = false;
  m_sChangeDescString.clear();
  m_iNumErrors = 0;
}

void cLevelManager::AddErrorString(const std::string& text) {
  // The count goes up only from the second message on, so 22 messages get in after a clear: the
  // 22nd raises it to 21 and the next one is dropped. Callers set the altered flag themselves, so
  // a dropped message does not hide a change.
  if (m_iNumErrors > 20) return;
  if (!m_sChangeDescString.empty()) ++m_iNumErrors;  // the first message is not counted
  cUtils::AppendString(&m_sChangeDescString, text);
}

// An index without a feature gives the origin. Together with the two getters below, that is the
// pose ResetAllLevelFeatures gives an object that has not been saved yet.
glm::vec3 cLevelManager::GetOriginalPostionOfItem(int index) const {
  const auto* feature = Feature(m_currentLevel, index);
  return feature ? feature->m_InitialPosition : glm::vec3(0.0f);
}

// Goes through AsRotation, so a feature stored with an all-zero rotation comes back as unturned
// and can be put on a transform.
glm::quat cLevelManager::GetOriginalRotationOfItem(int index) const {
  const auto* feature = Feature(m_currentLevel, index);
  return feature ? cLevelTRVK::AsRotation(feature->m_InitialRotation) : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// Falls back to 1 on each axis, not 0, which would flatten the object to nothing.
glm::vec3 cLevelManager::GetOriginalScaleOfItem(int index) const {
  const auto* feature = Feature(m_currentLevel, index);
  return feature ? feature->m_InitialScale : glm::vec3(1.0f);
}

// Starts from a clean state on each call and compares both ways. Scene objects are matched to
// features by index and checked for differences, then features that no object claimed are reported
// as removed. Danger areas follow the same pattern with their own index.
void cLevelManager::CheckIfLevelFeaturesAltered() {
  ClearFeatureChangeState();
  engine::GameObject* container = GetContainerObject();
  // This copy of the pointer keeps the level alive while the references to its lists below are in
  // use.
  const std::shared_ptr<cLevelTRVK> level = m_currentLevel;
  // Leaves the cleared state behind: not altered and an empty text, not the "All up to date"
  // message.
  if (!container || !level) return;
  auto& features = level->m_LevelFeatures;
  std::vector<bool> seen(features.size(), false);

  for (cEditableObstacle* obstacle : container->GetComponentsInChildren<cEditableObstacle>(true)) {
    const std::string& name = obstacle->name();
    const int index = obstacle->Index();
    // An index that leads to no feature marks a new object, and there is nothing to compare it
    // with. An empty slot is not marked as seen either, so it is also reported as removed below.
    if (index < 0 || index >= static_cast<int>(features.size()) || !features[static_cast<size_t>(index)]) {
      AddErrorString("New object has been detected in the container: <b>" + name + "</b>");
      m_LevelFeaturesAltered = true;
      continue;
    }
    seen[static_cast<size_t>(index)] = true;
    const auto& feature = *features[static_cast<size_t>(index)];
    const engine::Transform& t = obstacle->transform();
    // Small drift is tolerated: a shift of 0.005 passes, one of 0.02 is reported.
    if (glm::distance(t.position(), feature.m_InitialPosition) > 0.01f) {
      AddErrorString("Object has been moved: <b>" + name + "</b>");
      m_LevelFeaturesAltered = true;
    }
    if (!SameRotation(t.rotation(), cLevelTRVK::AsRotation(feature.m_InitialRotation))) {
      AddErrorString("Object has been rotated: <b>" + name + "</b>");
      m_LevelFeaturesAltered = true;
    }
    if (!SameScale(t.localScale(), feature.m_InitialScale)) {
      AddErrorString("Object has been scaled: <b>" + name + "</b>");
      m_LevelFeaturesAltered = true;
    }
    // Compared by holder number, where -1 in the feature means that it has no holder.
    if (feature.m_iParentHolderIndex != obstacle->m_iParentIndex) {
      AddErrorString("Object has bee reparented: <b>" + name + "</b>");
      m_LevelFeaturesAltered = true;
    }
  }
  // The object is gone, so the message cannot name it. With three features and objects for 0 and
  // 2, entry 1 is still false and gives one message.
  for (bool wasSeen : seen)
    if (!wasSeen) {
      AddErrorString("Object has been removed if you save now it will be lost <color=red><b>forever</b></color>");
      m_LevelFeaturesAltered = true;
    }

  auto& zones = level->m_DangerZones;
  std::vector<bool> zoneSeen(zones.size(), false);
  for (cTriangluator* area : container->GetComponentsInChildren<cTriangluator>(true)) {
    const int index = area->m_iEditorIndex;
    if (index < 0 || index >= static_cast<int>(zones.size()) || !zones[static_cast<size_t>(index)]) {
      AddErrorString("Danger Area has been Added but not saved yet");
      m_LevelFeaturesAltered = true;
      continue;
    }
    zoneSeen[static_cast<size_t>(index)] = true;
    // An exact comparison, without the 0.01 tolerance objects get, so the smallest shift of an
    // area counts as a move.
    if (area->transform().position() != zones[static_cast<size_t>(index)]->vCreatePostion) {
      AddErrorString("Danger Area has been moved");
      m_LevelFeaturesAltered = true;
      return;
    }
  }
  for (bool wasSeen : zoneSeen)
    if (!wasSeen) {
      AddErrorString("Danger Area has been removed if you save now it will be lost forever");
      m_LevelFeaturesAltered = true;
    }

  // Each message above is paired with setting the flag, so with the flag still false the text is
  // empty and nothing is overwritten.
  if (!m_LevelFeaturesAltered) {
    m_sChangeDescString = "All up to date";
    m_iNumErrors = 0;
  }
}

// Moves what is in the scene back to the level data. It neither brings back removed objects nor
// destroys added ones; the next CheckIfLevelFeaturesAltered reports those again.
void cLevelManager::ResetAllLevelFeatures() {
  engine::GameObject* container = GetContainerObject();
  if (container && m_currentLevel) {
    for (cEditableObstacle* obstacle : container->GetComponentsInChildren<cEditableObstacle>(true)) {
      const int index = obstacle->Index();
      engine::Transform& t = obstacle->transform();
      t.SetPositionAndRotation(GetOriginalPostionOfItem(index), GetOriginalRotationOfItem(index));
      t.SetLocalScale(GetOriginalScaleOfItem(index));
    }
    const auto& zones = m_currentLevel->m_DangerZones;
    for (cTriangluator* area : container->GetComponentsInChildren<cTriangluator>(true)) {
      const int index = area->m_iEditorIndex;
      // An area without a stored zone stays where it is. Only the position is put back, not the
      // corners.
      if (index >= 0 && index < static_cast<int>(zones.size()) && zones[static_cast<size_t>(index)])
        area->transform().SetPosition(zones[static_cast<size_t>(index)]->vCreatePostion);
    }
  }
  ClearFeatureChangeState();
}

// Looks at the direct parent only; a holder further up does not count. The number comes from
// m_iSaveIndex, so SaveAllLevelFeatures has to number the holders before it calls this.
int cLevelManager::GetObjectsParentIndex(const std::vector<cObstacleHolder*>& /*holders*/,
                                         const cEditableObstacle& obstacle) const {
  const engine::Transform* parent = obstacle.transform().parent();
  const cObstacleHolder* holder = parent ? parent->gameObject().GetComponent<cObstacleHolder>() : nullptr;
  return holder ? holder->m_iSaveIndex : -1;
}

// Writes the generic fields only for the kinds found on the object, so for other objects they keep
// what they held, such as the -1 of a new feature. The holder number is not set here;
// SaveAllLevelFeatures does that after the call.
void cLevelManager::UpdateLevelFeature(cLevelTRVK::sLevelFeature& feature, const cEditableObstacle& obstacle) const {
  const engine::GameObject& object = obstacle.gameObject();
  if (const auto* dummy = object.GetComponent<cMovingDummy>()) {
    feature.m_iGenericFloat = dummy->m_fMovementSpeed;
    feature.m_iGenericFloat2 = dummy->m_fMovementOffset;
  }
  if (const auto* row = object.GetComponent<cTackleDummies>()) {
    feature.m_iGenericInt = row->m_NumDummies;
    // The level counts the falling dummy from 1, as the builder reads it.
    feature.m_iGenericInt3 = row->m_DummyToFall + 1;
    feature.m_iGenericVector = row->m_TriggerAreaPadding;
  }
  // Shares m_iGenericFloat2 with the moving dummy's offset. Coming later, the flag's value would
  // win on an object that had both.
  if (const auto* flag = object.GetComponentInChildren<cTimeFlag>(true)) feature.m_iGenericFloat2 = flag->m_BonusTimeInSeconds;
  if (const auto* defender = object.GetComponentInChildren<cEnemyAI>(true)) {
    // Cleared first so that an earlier choice does not linger. The name is written only if
    // m_ConfigurationDataList has an entry with it; otherwise the field stays empty.
    feature.m_ConfigurationData.clear();
    if (defender->m_AttackData)
      for (const auto& data : m_ConfigurationDataList)
        if (data && data->m_Name == defender->m_AttackData->m_Name) {
          feature.m_ConfigurationData = data->m_Name;
          break;
        }
  }
  const engine::Transform& t = object.transform();
  // Position and rotation are taken from the same transform values that the check compares and the
  // reset writes, while the scale is the local one. All three places have to agree, or a freshly
  // saved object would show up as altered.
  feature.m_InitialPosition = t.position();
  // An unturned object keeps its stored rotation, so an all-zero one stays as written.
  if (!SameRotation(t.rotation(), cLevelTRVK::AsRotation(feature.m_InitialRotation))) feature.m_InitialRotation = t.rotation();
  feature.m_InitialScale = t.localScale();
  feature.m_objectType = obstacle.m_eObjectType;
}

// The order matters: holders are numbered first, then features are updated or appended, and only
// then are unclaimed ones erased, because the objects' indices refer to the list as it was at the
// start.
void cLevelManager::SaveAllLevelFeatures() {
  const std::shared_ptr<cLevelTRVK> level = m_currentLevel;
  engine::GameObject* container = GetContainerObject();
  if (!level || !container) return;
  auto& features = level->m_LevelFeatures;
  // Marks the border between old and appended features. Appended ones have no entry in the seen
  // list, so both the index test and the erase loop stop at this size.
  const size_t existing = features.size();
  std::vector<bool> seen(existing, false);
  bool changed = false;

  // Holders are numbered as the builder numbers them: in the order their features
  // stand in the list, new ones after the others in hierarchy order.
  std::vector<cObstacleHolder*> holders = container->GetComponentsInChildren<cObstacleHolder>(true);
  // A holder without a saved feature gets the largest int and so sorts last. Holders with features
  // 7, none and 2 end up as 2, 7, none and are numbered 0, 1, 2.
  auto featureOf = [](const cObstacleHolder* holder) {
    const auto* identity = holder->m_EditableObstacle ? holder->m_EditableObstacle
                                                      : holder->GetComponent<cEditableObstacle>();
    const int index = identity ? identity->Index() : -1;
    return index < 0 ? std::numeric_limits<int>::max() : index;
  };
  std::stable_sort(holders.begin(), holders.end(),
                   [&](const cObstacleHolder* a, const cObstacleHolder* b) { return featureOf(a) < featureOf(b); });
  for (size_t i = 0; i < holders.size(); ++i) holders[i]->m_iSaveIndex = static_cast<int>(i);

  for (cEditableObstacle* obstacle : container->GetComponentsInChildren<cEditableObstacle>(true)) {
    const int index = obstacle->Index();
    // An object whose slot is empty falls through and is added as new; the empty slot stays unseen
    // and is erased below.
    if (index >= 0 && index < static_cast<int>(existing) && features[static_cast<size_t>(index)]) {
      seen[static_cast<size_t>(index)] = true;
      auto& feature = *features[static_cast<size_t>(index)];
      UpdateLevelFeature(feature, *obstacle);
      feature.m_iParentHolderIndex = GetObjectsParentIndex(holders, *obstacle);
      continue;
    }
    const cObjectTemplate* prefab = nullptr;
    for (const cObjectTemplate* candidate : m_PrefabList)
      if (candidate && candidate->m_Name == obstacle->m_PrefabName) {
        prefab = candidate;
        break;
      }
    // The feature stores its template by name, so an object that matches no template cannot be
    // written and is left out.
    if (!prefab) {
      engine::Log::Error(
          "failed to find the prefab for the new item under the container this should not happen (ItemName: " +
          obstacle->name());
      continue;
    }
    auto feature = std::make_shared<cLevelTRVK::sLevelFeature>();
    feature->m_Prefab = prefab->m_Name;
    UpdateLevelFeature(*feature, *obstacle);
    feature->m_iParentHolderIndex = GetObjectsParentIndex(holders, *obstacle);
    features.push_back(std::move(feature));
    changed = true;
  }
  // Runs backwards so that an erase does not shift the entries still to be tested. With entries 1
  // and 3 of four unseen, 3 goes first and then 1; appended features only move down.
  for (size_t i = existing; i-- > 0;)
    if (!seen[i]) {
      features.erase(features.begin() + static_cast<std::ptrdiff_t>(i));
      changed = true;
    }

  auto& zones = level->m_DangerZones;
  std::vector<bool> zoneSeen(zones.size(), false);
  for (cTriangluator* area : container->GetComponentsInChildren<cTriangluator>(true)) {
    const int index = area->m_iEditorIndex;
    // An index of -1 marks an area that is not in the level yet. Its zone object is added by
    // shared pointer, so the area and the level then hold the same one.
    if (index == -1) {
      if (area->m_Points) {
        zones.push_back(area->m_Points);
        changed = true;
      }
    } else if (index >= 0 && index < static_cast<int>(zoneSeen.size()) && zones[static_cast<size_t>(index)]) {
      zones[static_cast<size_t>(index)]->vCreatePostion = area->transform().position();
      zoneSeen[static_cast<size_t>(index)] = true;
    }
  }
  // Bounded by the seen list, not by the zones, because the zones appended above have no entry in
  // it.
  for (size_t i = zoneSeen.size(); i-- > 0;)
    if (!zoneSeen[i]) {
      zones.erase(zones.begin() + static_cast<std::ptrdiff_t>(i));
      changed = true;
    }

  ClearFeatureChangeState();
  // Only additions and removals need a rebuild, since they change which entry an index refers to.
  // Edits to existing entries were written in place and the scene already shows them.
  if (changed) StartRoutine(CreateLevelFeatures());
}

// Stores the pose and scale of a single object in place. Its generic fields, holder and type are
// left as they were, and nothing is rebuilt. An object without a saved feature is ignored.
void cLevelManager::SaveLevelFeatures(const cEditableObstacle& obstacle) {
  const int index = obstacle.Index();
  if (!m_currentLevel || index < 0 || index >= static_cast<int>(m_currentLevel->m_LevelFeatures.size())) return;
  auto& feature = *m_currentLevel->m_LevelFeatures[static_cast<size_t>(index)];
  const engine::Transform& t = obstacle.transform();
  feature.m_InitialPosition = t.position();
  if (!SameRotation(t.rotation(), cLevelTRVK::AsRotation(feature.m_InitialRotation))) feature.m_InitialRotation = t.rotation();
  feature.m_InitialScale = t.localScale();
}

// Removes the tagged corner and edge markers before the areas make theirs again, so that repeated
// calls do not pile up markers. Both lookups finish before the first Destroy.
void cLevelManager::CreateAllDangerZoneMarkers() {
  engine::GameObject* container = GetContainerObject();
  if (!container) {
    engine::Log::Info("No container object");
    return;
  }
  std::vector<engine::GameObject*> markers = container->FindTaggedInChildren(cLevelTemplates::kDangerAreaCornerTag);
  for (engine::GameObject* edge : container->FindTaggedInChildren(cLevelTemplates::kDangerAreaEdgeTag)) markers.push_back(edge);
  for (engine::GameObject* marker : markers) engine::Destroy(marker);
  for (cTriangluator* area : container->GetComponentsInChildren<cTriangluator>(true)) area->CreateEdgePrefab(*this);
}

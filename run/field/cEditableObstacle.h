#pragma once
// The layout identity every placed object carries: which feature of the level it
// was built from, its kind, the feature it is joined to and the group holder it
// belongs to. The layout tools read it back when a level is saved.
#include "engine/Component.h"
#include "engine/Object.h"
#include "run/field/cObstacleHolder.h"

#include <string>

class cLevelManager;

class cEditableObstacle : public engine::Component {
public:
  enum class ObjectType { Object = 0, Holder = 1, Enemy = 2 };

  cLevelManager* m_levelManager = nullptr;
  std::string m_PrefabName;  // the template this object was made from
  ObjectType m_eObjectType = ObjectType::Object;
  int m_index = -1;           // its feature in the level; -1 = placed by hand
  int m_ConnectedIndex = -1;  // the feature it is joined to by a connector line
  engine::Handle<cObstacleHolder> m_ParentHolder;
  int m_iParentIndex = -1;  // the holder's number; -1 = none

  int Index() const { return m_index; }
  void SetIndex(int index) { m_index = index; }
  cLevelManager* LevelManager() const { return m_levelManager; }
  void SetLevelManager(cLevelManager* manager) { m_levelManager = manager; }

  // Whatever the template held, the builder gives the index and the connection.
  void Awake() override;
  // Takes the holder on its direct parent, if any, and that holder's number.
  void OnTransformParentChanged();
  // Passed on to the group holder, when it belongs to one.
  void OnObstacleEvent(cObstacleHolder::childObjectEventType type);
};

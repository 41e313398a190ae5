/*
 * Keeps an object's link to its group holder in step with its parent and passes obstacle events to
 * that holder.
 */
#include "run/field/cEditableObstacle.h"

#include "run/field/cObstacleHolder.h"

void cEditableObstacle::Awake() {
  m_index = -1;
  m_ConnectedIndex = -1;
  m_iParentIndex = -1;
}

void cEditableObstacle::OnTransformParentChanged() {
  engine::Transform* parent = transform().parent();
  cObstacleHolder* holder = parent ? parent->gameObject().GetComponent<cObstacleHolder>() : nullptr;
  m_ParentHolder = holder;
  // The number is copied, so the holder must have its own before the object is put under it.
  m_iParentIndex = holder ? holder->m_iHolderIndex : -1;
  if (holder) holder->DrawLines(true);
}

void cEditableObstacle::OnObstacleEvent(cObstacleHolder::childObjectEventType type) {
  if (cObstacleHolder* holder = m_ParentHolder.get()) holder->OnChildObjectEvent(type);
}

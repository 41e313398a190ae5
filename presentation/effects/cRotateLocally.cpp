/*
 * Scales the spin by frame time, so its speed does not depend on the frame rate.
 */
#include "presentation/effects/cRotateLocally.h"

#include "engine/Time.h"

void cRotateLocally::Update() {
  transform().SetLocalEulerAngles(transform().localEulerAngles() + m_EulerAnglePerSecond * engine::Time::deltaTime());
}

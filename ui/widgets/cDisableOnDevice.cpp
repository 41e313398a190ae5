/*
 * Makes its choice once, at Awake; with kStoreBuild false, m_DisableOnStoreBuild has no effect.
 */
#include "ui/widgets/cDisableOnDevice.h"

#include "engine/GameObject.h"

namespace Zelmont::UI {

void cDisableOnDevice::Awake() {
  if (m_DisableOnAndroid || (m_DisableOnStoreBuild && kStoreBuild)) gameObject().SetActive(false);
}

}  // namespace Zelmont::UI

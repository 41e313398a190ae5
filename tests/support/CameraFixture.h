#pragma once
// The run's fixture with the game camera rig as the main scene builds it, and a
// quality manager for the post-processing switch.
#include "support/RunTestFixture.h"

#include "engine/Mathf.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "presentation/camera/cCameraData.h"
#include "presentation/camera/cCameraManager.h"
#include "presentation/camera/cCameraRig.h"
#include "presentation/quality/cQualityManager.h"

namespace camera_test {

class CameraFixture : public run_test::RunFixture {
protected:
  using Mode = cCameraManager::eCameraMode;

  void SetUp() override {
    RunFixture::SetUp();
    quality = engine::GameObject::Create("QualityManager")->AddComponent<cQualityManager>();
    camera = cCameraRig::Build();
    ASSERT_NE(camera, nullptr);
    engine.Frame(kFrame);
    ASSERT_EQ(Main::CameraManager.get(), camera);
    view = camera->m_Camera.get();
    ASSERT_NE(view, nullptr);
  }

  // The runner standing at `at`, heading `yaw` degrees from +Z.
  void PlaceRunner(const glm::vec3& at, float yaw) {
    runner->transform().SetPositionAndRotation(at, engine::Mathf::Euler(0.0f, yaw, 0.0f));
  }
  float CameraYaw() const { return engine::Mathf::ToEuler(camera->transform().rotation()).y; }
  engine::Animator& Animator() const { return *camera->m_Animator.get(); }

  cQualityManager* quality = nullptr;
  cCameraManager* camera = nullptr;
  engine::Camera* view = nullptr;
};

}  // namespace camera_test

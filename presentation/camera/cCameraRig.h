#pragma once
// Builds the game camera of the main scene from content/camera/camera_rig.json: the
// holder with its animator and clip player, the camera object under it (camera,
// post-processing, cCameraManager) and the three anchors the camera jumps to.
#include <string>

namespace engine {
class Transform;
}
class cCameraManager;
class cFadeToBlack;

class cCameraRig {
public:
  static constexpr const char* kRigPath = "camera/camera_rig.json";
  // The camera object's name: the clips key this bone under the holder.
  static constexpr const char* kCameraName = "Main Camera";

  static cCameraManager* Build(engine::Transform* parent = nullptr, const std::string& rigPath = kRigPath);
  // The animation-state hooks the camera and fade controllers name.
  static void RegisterStateHooks();
  // Gives the fade page its full-screen black image, the fade and the fade's state
  // hook, once; null without the page.
  static cFadeToBlack* AttachFadeToBlack();
  // The black's alpha at rest: a fade page shown without a fade running cuts through black.
  static constexpr float kFadeRestAlpha = 1.0f;
};

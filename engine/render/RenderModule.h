#pragma once
// The engine's render step: opens the graphics device (a headless one may wait for
// the first frame drawn), renders every enabled camera in depth order, then the
// overlay canvases in sorting order, shows the frame, and writes the snapshots asked
// for (frame number and PNG file).
#include "engine/Module.h"
#include "engine/render/GraphicsDevice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SnapshotRequest {
  int frame = 0;  // Time::frameCount() of the frame to write (the first frame is 1)
  std::string file;
  // "FRAME:FILE.png"; nothing when the frame is not a whole number >= 1 or the
  // file does not end in ".png".
  static std::optional<SnapshotRequest> Parse(std::string_view text);
};

class RenderModule final : public Module {
public:
  explicit RenderModule(const GraphicsDevice::Settings& settings);
  ~RenderModule() override;

  // Off: only the frames a snapshot asks for are drawn (headless runs stay cheap).
  void SetRenderEveryFrame(bool every) { m_bRenderEveryFrame = every; }
  bool rendersEveryFrame() const { return m_bRenderEveryFrame; }
  void AddSnapshot(SnapshotRequest request) { m_Snapshots.push_back(std::move(request)); }
  // Whether any frame from `frame` on is drawn: every one when rendering every frame,
  // else those the snapshots still to come ask for. Captures meant to be seen later
  // (a page's frozen background) need not be made when none is.
  bool DrawsAFrameFrom(int frame) const;
  // Files written so far, and those whose frame came but could not be written.
  const std::vector<std::string>& writtenSnapshots() const { return m_Written; }
  const std::vector<std::string>& failedSnapshots() const { return m_Failed; }

  void OnRender() override;
  void OnAfterRender() override;

  // Renders the cameras and overlays once, without the engine's frame (tools, benchmarks).
  static void RenderFrame();

private:
  std::vector<SnapshotRequest> m_Snapshots;
  std::vector<std::string> m_Written;
  std::vector<std::string> m_Failed;
  bool m_bRenderEveryFrame = true;
  bool m_bWarmedUp = false;  // a window's shaders drawn once before its first frame
};

}  // namespace engine

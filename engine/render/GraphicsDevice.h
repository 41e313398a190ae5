#pragma once
// The one graphics context of the process: OpenGL 3.3 core in an SDL2 window, or
// headless through EGL on Mesa (software rendering is fine), or the null renderer
// when neither can be had. Everything else in engine/render asks it whether GL calls
// may be made; with the null renderer they are skipped and the game goes on.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class RenderTexture;

enum class GraphicsBackend { Null, Headless, Window };

const char* ToString(GraphicsBackend backend);

class GraphicsDevice {
public:
  struct Settings {
    GraphicsBackend backend = GraphicsBackend::Headless;
    int width = 1280;
    int height = 720;
    std::string title = "Game";
    // An SDL_Window* the caller opened with SDL_WINDOW_OPENGL, to draw in instead of
    // opening one; it stays open at shutdown.
    void* window = nullptr;
    // Headless only: open the context the first time GL is needed (a frame drawn, a
    // read-back) instead of now. Making a software context costs a large part of a
    // headless run's start and memory, and most headless runs never draw.
    bool openOnFirstUse = false;
  };

  // Opens the backend asked for. A window that cannot be opened falls back to
  // headless, and headless to the null renderer, which says so once in the log.
  // Closes any device opened before. With `openOnFirstUse` only the screen size is
  // set now and Null is returned until the first use opens the context.
  static GraphicsBackend Initialize(const Settings& settings);
  static void Shutdown();

  // The backend open now: Null while a headless context waits for its first use.
  static GraphicsBackend backend();
  // A GL context is current: GL resources may be created and drawn. Asking opens a
  // context that waits for its first use, so only ask when about to make GL calls.
  static bool isActive();
  // A headless context waits for its first use: nothing has needed GL yet.
  static bool waitsForFirstUse();
  // Raised by every Initialize, so GL names made under an older context are dropped,
  // not deleted.
  static int generation();

  // The screen: in a window its back buffer, of the window's drawable size; headless
  // an off-screen colour and depth target of the requested size. Frames are drawn and
  // read back there the same way on both; the interface is laid out and touched in its
  // pixels. `screenTarget` stands for the screen (its size, null while no context is
  // open); only headless does it hold the pixels. `screenFramebuffer` is what to bind.
  static int screenWidth();
  static int screenHeight();
  static RenderTexture* screenTarget();
  static uint32_t screenFramebuffer();
  // The 3D view renders at this size from now on (the quality levels lower it) and
  // is shown stretched over the screen; the interface is drawn over it at the
  // screen's own size, so its text stays sharp. (0, 0) goes back to the screen's size.
  static void SetResolution(int width, int height);
  // The 3D view's size (the screen's unless lowered) and, while it is smaller than
  // the screen, the target the screen's cameras draw into (else null).
  static int sceneWidth();
  static int sceneHeight();
  static RenderTexture* sceneTarget();
  // Shows the finished frame in the window (swaps its buffers); nothing headless.
  static void Present();
  // GL_RENDERER of the context ("llvmpipe ..." under Mesa's software rasteriser).
  static const std::string& rendererName();
  // The SDL_Window* of the window backend, else null (input and the app shell use it).
  static void* nativeWindow();
};

}  // namespace engine

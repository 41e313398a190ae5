/*
 * Keeps one DeviceState behind the static methods and moves it between closed, waiting and open.
 * Initialize closes what was open, then either stores the settings for later or calls Open, which
 * tries the window, then EGL, then settles for the null backend. A waiting device is opened by
 * isActive, so code about to make GL calls has to ask that first, while backend and
 * waitsForFirstUse only look. Once open, sizes and targets are brought up to date when the targets
 * are asked for. Shutdown releases the render targets before the context they were made in.
 */
#include "engine/render/GraphicsDevice.h"

#include "engine/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

#include <SDL2/SDL.h>
#include <glm/glm.hpp>
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace engine {

namespace {

// At most one of the window and headless groups is filled; a set `window` is how the rest of the
// code tells the two apart, so a failed window must leave it null.
struct DeviceState {
  GraphicsBackend backend = GraphicsBackend::Null;
  // Goes up with each Open, even one that ends in Null, and with each close of an open device.
  int generation = 0;
  int width = 0, height = 0;              // the screen target (render resolution)
  int openedWidth = 0, openedHeight = 0;  // headless: as asked for
  int fixedWidth = 0, fixedHeight = 0;    // SetResolution (the 3D view), 0: the screen's size
  std::string renderer;
  // window
  SDL_Window* window = nullptr;
  // False for a window handed in through Settings, which CloseWindow must then leave standing.
  bool ownsWindow = false;
  SDL_GLContext glContext = nullptr;
  // headless
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  EGLSurface surface = EGL_NO_SURFACE;
  std::unique_ptr<RenderTexture> screen;
  std::unique_ptr<RenderTexture> scene;  // the 3D view, when it is smaller than the screen
  // Not reset by Shutdown, so reopening without GL does not repeat the warning.
  bool nullLogged = false;
  // A headless context to open on its first use.
  std::optional<GraphicsDevice::Settings> pending;
};

// Never destroyed: GL objects held by other statics may be released after main.
DeviceState& State() {
  static auto* state = new DeviceState;
  return *state;
}

// Matches whole names in the space-separated list: looking for "EGL_EXT_platform" (n = 16) in
// "EGL_EXT_platform_base" finds '_' at p[16], so the search goes on from the next character. A
// null list means EGL has no client extensions to report.
bool HasClientExtension(const char* name) {
  const char* list = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!list) return false;
  const size_t n = std::strlen(name);
  for (const char* p = std::strstr(list, name); p; p = std::strstr(p + 1, name))
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  return false;
}

// The context is released first, since EGL puts off destroying one that is still current.
// Resetting the handles makes a second call return at once and lets OpenHeadless try another
// display from a clean state.
void CloseHeadless(DeviceState& s) {
  if (s.display == EGL_NO_DISPLAY) return;
  eglMakeCurrent(s.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (s.surface != EGL_NO_SURFACE) eglDestroySurface(s.display, s.surface);
  if (s.context != EGL_NO_CONTEXT) eglDestroyContext(s.display, s.context);
  eglTerminate(s.display);
  s.display = EGL_NO_DISPLAY;
  s.context = EGL_NO_CONTEXT;
  s.surface = EGL_NO_SURFACE;
}

// Tries one EGL display: a 3.3 core context, made current without a surface when
// the driver allows it, else on a small pbuffer (we draw into our own target anyway).
bool OpenOnDisplay(DeviceState& s, EGLDisplay display, std::string& why) {
  if (display == EGL_NO_DISPLAY) {
    why = "no EGL display";
    return false;
  }
  EGLint major = 0, minor = 0;
  if (!eglInitialize(display, &major, &minor)) {
    why = "eglInitialize failed";
    return false;
  }
  // Stored as soon as the display is initialised, because CloseHeadless does nothing without it;
  // the failures below rely on that to terminate the display.
  s.display = display;
  // EGL creates OpenGL ES contexts unless told otherwise, so this has to come before
  // eglCreateContext.
  if (!eglBindAPI(EGL_OPENGL_API)) {
    why = "no desktop OpenGL through EGL";
    CloseHeadless(s);
    return false;
  }
  const bool surfaceless = epoxy_has_egl_extension(display, "EGL_KHR_surfaceless_context");
  // The surface type is spelled out even when it is 0: left out, EGL would ask for window support,
  // which a surfaceless display may lack.
  const EGLint configAttribs[] = {EGL_SURFACE_TYPE, surfaceless ? 0 : EGL_PBUFFER_BIT,
                                  EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                  EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                  EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count < 1) {
    why = "no RGBA8 OpenGL config";
    CloseHeadless(s);
    return false;
  }
  const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                   EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                   EGL_NONE};
  s.context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
  if (s.context == EGL_NO_CONTEXT) {
    why = "no OpenGL 3.3 core context";
    CloseHeadless(s);
    return false;
  }
  // A surfaceless context keeps EGL_NO_SURFACE, which eglMakeCurrent below then gets for both draw
  // and read.
  if (!surfaceless) {
    const EGLint pbufferAttribs[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
    s.surface = eglCreatePbufferSurface(display, config, pbufferAttribs);
    if (s.surface == EGL_NO_SURFACE) {
      why = "no pbuffer surface";
      CloseHeadless(s);
      return false;
    }
  }
  if (!eglMakeCurrent(display, s.surface, s.surface, s.context)) {
    why = "eglMakeCurrent failed";
    CloseHeadless(s);
    return false;
  }
  return true;
}

// A failed first attempt has closed itself again, so the default display starts afresh; `why` then
// holds the reason of the last attempt.
bool OpenHeadless(DeviceState& s, std::string& why) {
  // Mesa's surfaceless platform needs neither a display server nor a GPU.
  if (HasClientExtension("EGL_MESA_platform_surfaceless") && HasClientExtension("EGL_EXT_platform_base")) {
    EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (OpenOnDisplay(s, display, why)) return true;
  }
  return OpenOnDisplay(s, eglGetDisplay(EGL_DEFAULT_DISPLAY), why);
}

// Deletes the context before the window it draws in. Leaving the video subsystem balances the
// SDL_InitSubSystem in OpenWindow, which runs only when the window is our own. Clearing the fields
// makes a repeated call harmless.
void CloseWindow(DeviceState& s) {
  if (s.glContext) SDL_GL_DeleteContext(s.glContext);
  if (s.window && s.ownsWindow) {
    SDL_DestroyWindow(s.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  s.glContext = nullptr;
  s.window = nullptr;
  s.ownsWindow = false;
}

bool OpenWindow(DeviceState& s, const GraphicsDevice::Settings& settings, std::string& why) {
  // Attributes are set before the window is created, as SDL picks the window's pixel format from
  // them; for a window handed in they can only shape the context.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The back buffer is the screen: the same depth as an off-screen target's.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  if (settings.window) {
    s.window = static_cast<SDL_Window*>(settings.window);
  } else {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      why = SDL_GetError();
      return false;
    }
    s.window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                settings.width, settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!s.window) {
      why = SDL_GetError();
      // `ownsWindow` is still false here, so CloseWindow would not leave the subsystem; it is done
      // by hand.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return false;
    }
    s.ownsWindow = true;
  }
  s.glContext = SDL_GL_CreateContext(s.window);
  if (!s.glContext) {
    why = SDL_GetError();
    CloseWindow(s);
    return false;
  }
  // Asks for swaps that wait for the display's refresh, which paces Present. The result is not
  // checked: a driver that refuses still draws.
  SDL_GL_SetSwapInterval(1);
  return true;
}

}  // namespace

const char* ToString(GraphicsBackend backend) {
  switch (backend) {
    case GraphicsBackend::Window: return "window";
    case GraphicsBackend::Headless: return "headless";
    case GraphicsBackend::Null: break;
  }
  return "null";
}

namespace {

// Opens the backend asked for over a closed device whose screen size is set.
GraphicsBackend Open(DeviceState& s, const GraphicsDevice::Settings& settings) {
  std::string why;
  GraphicsBackend chosen = GraphicsBackend::Null;
  if (settings.backend == GraphicsBackend::Window) {
    if (OpenWindow(s, settings, why)) {
      chosen = GraphicsBackend::Window;
    } else {
      Log::Warning("[Render] No window ({0}); rendering headless", why);
    }
  }
  // Reached for a headless request and for a window that failed; a request for Null skips both
  // attempts.
  if (chosen == GraphicsBackend::Null && settings.backend != GraphicsBackend::Null) {
    if (OpenHeadless(s, why)) chosen = GraphicsBackend::Headless;
  }
  // epoxy gives the version as major * 10 + minor, so 3.3 is 33 and 3.2 (32) is turned down. It
  // reads the current context, hence the check after opening. Both closers may be called, as the
  // one with nothing open does nothing.
  if (chosen != GraphicsBackend::Null && epoxy_gl_version() < 33) {
    why = "OpenGL " + std::to_string(epoxy_gl_version()) + " is older than 3.3";
    CloseWindow(s);
    CloseHeadless(s);
    chosen = GraphicsBackend::Null;
  }
  s.backend = chosen;
  ++s.generation;
  if (chosen == GraphicsBackend::Null) {
    if (!s.nullLogged) {
      s.nullLogged = true;
      Log::Warning("[Render] No OpenGL context ({0}); running with the null renderer, nothing is drawn",
                   settings.backend == GraphicsBackend::Null ? std::string("asked for none") : why);
    }
    return chosen;
  }
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // glGetString may return null, which a std::string must not be built from.
  s.renderer = renderer ? renderer : "";
  // The drawable size is in pixels and can differ from the size asked for, as on high-density
  // displays. Headless keeps the size set by Initialize.
  if (s.window) SDL_GL_GetDrawableSize(s.window, &s.width, &s.height);
  s.screen = std::make_unique<RenderTexture>(s.width, s.height, true);
  // A window draws straight into its back buffer: a copy of every pixel each frame
  // saved, which a software rasteriser feels.
  if (!s.window) s.screen->Create();
  // Comes after the backend and the screen are set, so that questions asked of the device from
  // here on are answered for the new context.
  Graphics::SetRenderTarget(nullptr);
  Log::Info("[Render] OpenGL {0}.{1} ({2}), {3} {4}x{5}", epoxy_gl_version() / 10, epoxy_gl_version() % 10, s.renderer,
            ToString(chosen), s.width, s.height);
  return chosen;
}

}  // namespace

GraphicsBackend GraphicsDevice::Initialize(const Settings& settings) {
  Shutdown();
  DeviceState& s = State();
  // Sizes below 1 become 1, so a headless request for 0x0 gives a 1x1 screen.
  s.width = s.openedWidth = std::max(1, settings.width);
  s.height = s.openedHeight = std::max(1, settings.height);
  s.fixedWidth = s.fixedHeight = 0;
  if (settings.openOnFirstUse && settings.backend == GraphicsBackend::Headless) {
    s.pending = settings;
    return GraphicsBackend::Null;
  }
  return Open(s, settings);
}

// The waiting settings are dropped before the early return, because a waiting device also reports
// Null and would otherwise still open later. The targets go while their context is alive.
void GraphicsDevice::Shutdown() {
  DeviceState& s = State();
  s.pending.reset();
  if (s.backend == GraphicsBackend::Null) return;
  s.screen.reset();
  s.scene.reset();
  CloseWindow(s);
  CloseHeadless(s);
  s.backend = GraphicsBackend::Null;
  ++s.generation;  // names made under the old context are gone with it
}

GraphicsBackend GraphicsDevice::backend() { return State().backend; }

// Opens a waiting context on the spot, so the call can be slow once and can change the generation.
// If that opening fails it is not tried again: the settings are gone and the answer stays false
// until the next Initialize.
bool GraphicsDevice::isActive() {
  DeviceState& s = State();
  if (s.pending) {
    Settings settings = std::move(*s.pending);
    s.pending.reset();  // opening clears the screen target, which asks again
    Open(s, settings);
  }
  return s.backend != GraphicsBackend::Null;
}

bool GraphicsDevice::waitsForFirstUse() { return State().pending.has_value(); }

int GraphicsDevice::generation() { return State().generation; }

int GraphicsDevice::screenWidth() { return State().width; }
int GraphicsDevice::screenHeight() { return State().height; }

// Follows a resized window by replacing the target, so a pointer from an earlier call may dangle;
// ask again instead of keeping it. An empty drawable size keeps the last good one. Headless
// compares the opened size with itself and never replaces it.
RenderTexture* GraphicsDevice::screenTarget() {
  DeviceState& s = State();
  if (!s.screen) return nullptr;
  int w = s.openedWidth, h = s.openedHeight;
  if (s.window) SDL_GL_GetDrawableSize(s.window, &w, &h);
  if (w > 0 && h > 0 && (w != s.width || h != s.height)) {
    s.width = w;
    s.height = h;
    s.screen = std::make_unique<RenderTexture>(w, h, true);
  }
  return s.screen.get();
}

// 0 is the window's own back buffer, and also the answer when no device is open. The size is
// refreshed first in both modes.
uint32_t GraphicsDevice::screenFramebuffer() {
  RenderTexture* screen = screenTarget();
  if (!screen || State().window) return 0;
  return screen->NativeFramebuffer();
}

namespace {
// The 3D view's size: the one set, never above the screen's.
glm::ivec2 SceneSize(const DeviceState& s) {
  // Each axis is capped on its own: 1280x720 set on a 1024x768 screen gives 1024x720. One zero
  // side is enough to fall back to the screen's size.
  if (s.fixedWidth <= 0 || s.fixedHeight <= 0) return {s.width, s.height};
  return {std::min(s.fixedWidth, s.width), std::min(s.fixedHeight, s.height)};
}
}  // namespace

int GraphicsDevice::sceneWidth() { return SceneSize(State()).x; }
int GraphicsDevice::sceneHeight() { return SceneSize(State()).y; }

RenderTexture* GraphicsDevice::sceneTarget() {
  // Called first for its side effect too: it brings width and height up to date before SceneSize
  // reads them.
  if (!screenTarget()) return nullptr;
  DeviceState& s = State();
  const glm::ivec2 size = SceneSize(s);
  // At full size the cameras draw straight to the screen, so the spare target is freed. As with
  // the screen, a change of size replaces the object.
  if (size.x == s.width && size.y == s.height) {
    s.scene.reset();
    return nullptr;
  }
  if (!s.scene || s.scene->width() != size.x || s.scene->height() != size.y)
    s.scene = std::make_unique<RenderTexture>(size.x, size.y, true);
  return s.scene.get();
}

// Only stores the size; the target is rebuilt at the next sceneTarget. Negative values count as 0.
void GraphicsDevice::SetResolution(int width, int height) {
  DeviceState& s = State();
  s.fixedWidth = std::max(0, width);
  s.fixedHeight = std::max(0, height);
}

void GraphicsDevice::Present() {
  DeviceState& s = State();
  if (!s.window || !s.screen) return;
  SDL_GL_SwapWindow(s.window);
}

const std::string& GraphicsDevice::rendererName() { return State().renderer; }
void* GraphicsDevice::nativeWindow() { return State().window; }

}  // namespace engine

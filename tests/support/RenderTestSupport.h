#pragma once
// Headless GL for the render tests: one EGL context per test suite (llvmpipe
// without a GPU), an engine for component tests, and pixel helpers.
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/render/Color.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

class HeadlessRenderTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    engine::GraphicsDevice::Initialize({.backend = engine::GraphicsBackend::Headless, .width = 64, .height = 48});
  }
  static void TearDownTestSuite() { engine::GraphicsDevice::Shutdown(); }

  void SetUp() override {
    ASSERT_EQ(engine::GraphicsDevice::backend(), engine::GraphicsBackend::Headless)
        << "no headless OpenGL 3.3 context (EGL on Mesa)";
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    engine::Shader::ClearGlobals();
    m_Engine = std::make_unique<engine::Engine>();
  }
  void TearDown() override { m_Engine.reset(); }

  std::unique_ptr<engine::Engine> m_Engine;
};

// Pixel (x, y) of a read-back of width w, row 0 at the bottom.
inline engine::Color32 At(const std::vector<engine::Color32>& pixels, int w, int x, int y) {
  return pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
}

inline bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 2) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

inline void PrintTo(const engine::Color32& c, std::ostream* os) {
  *os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

namespace engine {
inline void PrintTo(const Color32& c, std::ostream* os) { ::PrintTo(c, os); }
}  // namespace engine

/*
 * Gives each test a fresh engine with an event system and a canvas, on a graphics device shared by
 * the whole suite. A test builds its controls with Rect, runs a Frame to have them laid out, then
 * sends touches through Touch, Drag or Tap and checks what the controls did. Touches go to the
 * input module and take effect as frames run, and m_Now, which stamps them, advances only in
 * Frame.
 */
#pragma once
// A headless screen of 320 x 240 pixels with one overlay canvas at one pixel per
// unit, the event system and touch input, for the toolkit's tests.
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"

#include <gtest/gtest.h>

#include <memory>

class UIToolkitTest : public ::testing::Test {
protected:
  static constexpr int kWidth = 320, kHeight = 240;
  static void SetUpTestSuite() {
    engine::GraphicsDevice::Initialize({.backend = engine::GraphicsBackend::Headless, .width = kWidth, .height = kHeight});
  }
  static void TearDownTestSuite() { engine::GraphicsDevice::Shutdown(); }

  void SetUp() override {
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    m_Engine = std::make_unique<engine::Engine>();
    // The engine owns the module; `input` is a borrowed pointer, good until TearDown resets the
    // engine.
    input = m_Engine->AddModule(std::make_unique<engine::Input>());
    input->SetScreen({kWidth, kHeight}, 160.0f);
    auto* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::StandaloneInputModule>();
    canvasObject = engine::GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
  }
  // The engine goes after each test, before the suite shuts down the device it draws with.
  void TearDown() override { m_Engine.reset(); }

  // A rectangle anchored at its parent's bottom left, `min` from it, `size` large.
  engine::RectTransform* Rect(const char* name, engine::GameObject* parent, glm::vec2 min, glm::vec2 size,
                              bool image = true) {
    auto* object = engine::GameObject::Create(name, &(parent ? parent : canvasObject)->transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    // With both anchors and the pivot at zero, anchoredPosition is the lower left corner and
    // sizeDelta the full size.
    rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.0f);
    rect->anchoredPosition = min;
    rect->sizeDelta = size;
    if (image) object->AddComponent<engine::Image>();
    return rect;
  }

  void Frame() {
    m_Now += 1.0 / 60.0;
    m_Engine->Frame(1.0f / 60.0f);
  }
  // Runs no frame itself, so a caller follows it with Frame.
  void Touch(engine::TouchPhase phase, glm::vec2 at, int finger = 0) { input->PushTouch(finger, phase, at, m_Now); }
  // Down, moves in `steps` frames, up: a finger dragged from `from` to `to`.
  void Drag(glm::vec2 from, glm::vec2 to, int steps = 10) {
    Touch(engine::TouchPhase::Began, from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      // Counting from 1 puts the last move exactly on `to`: 200 units in 4 steps move 50 a frame.
      Touch(engine::TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / steps));
      Frame();
    }
    Touch(engine::TouchPhase::Ended, to);
    Frame();
  }
  // Down and up come in separate frames, so a tap takes two.
  void Tap(glm::vec2 at) {
    Touch(engine::TouchPhase::Began, at);
    Frame();
    Touch(engine::TouchPhase::Ended, at);
    Frame();
  }

  std::unique_ptr<engine::Engine> m_Engine;
  engine::Input* input = nullptr;
  engine::GameObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
  double m_Now = 0.0;
};

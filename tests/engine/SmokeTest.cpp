/*
 * Runs one bare engine frame, passing if nothing throws or crashes.
 */
#include "engine/Engine.h"

#include <gtest/gtest.h>

TEST(EngineSmoke, RunsAFrame) {
  engine::Engine e;
  e.Frame(1.0f / 60.0f);
  SUCCEED();
}

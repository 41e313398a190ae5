#pragma once
// A fresh folder for one test. ctest runs every test case in its own process, many
// at once, so the folder carries the test's name and the process id.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

inline std::string TestTempDir(const std::string& name = "") {
  const char* base = std::getenv("GAME_TEST_TMP");
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string leaf = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
  for (char& c : leaf)
    if (c == '/') c = '_';
  if (!name.empty()) leaf += "." + name;
  leaf += "." + std::to_string(::getpid());
  const auto dir = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) / leaf;
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  std::filesystem::create_directories(dir);
  return dir.string();
}

#pragma once
// Sound files a test writes for the clips it loads, and a test whose content folder is a
// fresh folder of its own (the clip cache emptied before and after).
#include "support/TestTempDir.h"

#include "engine/Application.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <string>
#include <vector>

// `interleaved` holds `channels` samples a frame; `format` is libsndfile's (SF_FORMAT_*).
inline void WriteSoundFile(const std::filesystem::path& file, int format, int channels,
                           const std::vector<float>& interleaved, int rate = 22050) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* sf = sf_open(file.string().c_str(), SFM_WRITE, &info);
  ASSERT_NE(sf, nullptr) << sf_strerror(nullptr);
  sf_writef_float(sf, interleaved.data(), static_cast<sf_count_t>(interleaved.size()) / channels);
  sf_close(sf);
}

class TempContentTest : public ::testing::Test {
protected:
  void SetUp() override {
    m_ContentPath = engine::Application::contentPath();
    m_Dir = TestTempDir();
    engine::Application::SetContentPath(m_Dir);
    engine::Resources::ClearCache();
  }
  void TearDown() override {
    engine::Resources::ClearCache();
    engine::Application::SetContentPath(m_ContentPath);
  }

  std::string m_ContentPath;
  std::string m_Dir;
};

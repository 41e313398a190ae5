// The committed sounds: every file under content/audio decodes to a clip that is not
// silent, and the set stays small, as the shipped game carries it all.
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundHeader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

const std::filesystem::path kAudio = std::filesystem::path(GAME_CONTENT_DIR) / "audio";

TEST(ShippedSounds, EveryFileDecodesToAnAudibleMonoClip) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kAudio)) {
    if (entry.path().extension() != ".ogg") continue;
    ++files;
    auto clip = engine::AudioClip::Decode(entry.path());
    ASSERT_TRUE(clip) << entry.path();
    // An unheard headless run ends each sound by the header alone: it must say what a
    // decode gives, to the sample.
    const auto header = engine::ReadSoundHeader(entry.path());
    ASSERT_TRUE(header) << entry.path();
    EXPECT_EQ(header->frames, clip->samples()) << entry.path();
    EXPECT_EQ(header->frequency, clip->frequency()) << entry.path();
    EXPECT_EQ(clip->frequency(), 22050) << entry.path();
    EXPECT_GT(clip->length(), 0.02f) << entry.path();
    float peak = 0.0f;
    for (float s : *clip->data()) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.1f) << entry.path() << " is nearly silent";
  }
  EXPECT_GT(files, 0);
}

// The sound table loads every clip at start: a load finds the file, and the samples
// come, the same as a decode's, the first time they are asked for.
TEST(ShippedSounds, ALoadedClipDecodesWhenFirstAskedForItsSamples) {
  const std::string content = engine::Application::contentPath();
  engine::Application::SetContentPath(GAME_CONTENT_DIR);
  engine::Resources::ClearCache();
  const auto file = std::filesystem::recursive_directory_iterator(kAudio / "music")->path();
  const auto decoded = engine::AudioClip::Decode(file);
  const auto loaded = engine::AudioClip::Load(std::filesystem::relative(file, GAME_CONTENT_DIR).string());
  ASSERT_TRUE(decoded);
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->isLoaded());
  EXPECT_EQ(loaded->samples(), decoded->samples());
  EXPECT_EQ(loaded->frequency(), decoded->frequency());
  ASSERT_TRUE(loaded->data());
  EXPECT_EQ(*loaded->data(), *decoded->data());
  loaded->UnloadAudioData();
  EXPECT_FALSE(loaded->isLoaded());
  EXPECT_FALSE(loaded->data()) << "an unloaded clip is not decoded again";
  engine::Resources::ClearCache();
  engine::Application::SetContentPath(content);
}

TEST(ShippedSounds, TheWholeSetStaysUnderFourMegabytes) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kAudio))
    if (entry.is_regular_file()) bytes += entry.file_size();
  EXPECT_LT(bytes, 4u * 1024u * 1024u);
}

}  // namespace

// The game executable's --snapshot option: parsed from the command line, and the
// headless runner writing the frames asked for as PNG files.
#include "support/TestTempDir.h"
#include "app/GameOptions.h"
#include "app/GameRunner.h"
#include "engine/render/PngFile.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <filesystem>

// Each value is a frame and a file joined by a colon, and repeats are kept in the order given.
TEST(SnapshotOption, IsRepeatableAndRejectsBadForms) {
  const char* ok[] = {"game", "--headless", "--snapshot", "300:run.png", "--snapshot", "2:b.png"};
  std::string error;
  auto options = GameOptions::Parse(6, ok, &error);
  ASSERT_TRUE(options) << error;
  ASSERT_EQ(options->snapshots.size(), 2u);
  EXPECT_EQ(options->snapshots[0].frame, 300);
  EXPECT_EQ(options->snapshots[0].file, "run.png");
  EXPECT_EQ(options->snapshots[1].frame, 2);

  // One bad form each: frame 0, no frame at all, and a name that does not end in .png.
  for (const char* bad : {"0:run.png", "run.png", "5:run.bmp"}) {
    const char* argv[] = {"game", "--snapshot", bad};
    // Emptied each round, so an earlier message cannot pass for this one's.
    error.clear();
    EXPECT_FALSE(GameOptions::Parse(3, argv, &error)) << bad;
    EXPECT_NE(error.find("--snapshot"), std::string::npos) << bad;
  }
  const char* missing[] = {"game", "--snapshot"};
  EXPECT_FALSE(GameOptions::Parse(2, missing, &error));
}

TEST(SnapshotOption, HeadlessRunWritesTheFramesAskedFor) {
  const std::filesystem::path dir = TestTempDir();
  GameOptions options;
  options.headless = true;
  options.dataDir = (dir / "data").string();
  options.frames = 4;
  // The run lasts four frames: frame 4 still gets its picture, and the request for frame 9 does
  // not make the run fail.
  options.snapshots = {{2, (dir / "two.png").string()}, {4, (dir / "four.png").string()},
                       {9, (dir / "never.png").string()}};
  TraceCapture trace;
  {
    // The inner block ends the runner before its files and trace are examined.
    GameRunner runner(options);
    EXPECT_EQ(runner.Run(), 0);
  }
  for (const char* name : {"two.png", "four.png"}) {
    int w = 0, h = 0;
    std::vector<engine::Color32> pixels;
    ASSERT_TRUE(engine::PngFile::Read(dir / name, w, h, pixels)) << name;
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "never.png"));  // past the last frame
  int written = 0;
  // Other kinds of file are left out of the count, and the defaults cover trace lines that lack a
  // key.
  for (const auto& line : trace)
    if (line.value("kind", "") == "file_written" && line.value("path", "").ends_with(".png")) ++written;
  EXPECT_EQ(written, 2);
}

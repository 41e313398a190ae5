// Reading the data folder's small files: only plain files up to their cap, and nothing
// that could hold the start up; damaged files kept aside without losing earlier copies.
#include "engine/SmallFile.h"

#include "support/TestTempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using Outcome = engine::SmallFileRead::eOutcome;

// Binary mode keeps the byte count exact, which the cap tests depend on. The temporary stream
// closes at the end of the statement, so the file is complete on return.
void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SmallFile, OnlyAPlainFileUpToTheCapIsReadAndNothingElseIsWaitedOn) {
  const fs::path dir = TestTempDir();
  struct Case {
    const char* what;
    fs::path path;
    Outcome outcome;
    const char* reason;
  };
  Write(dir / "at_cap", std::string(16, 'a'));
  Write(dir / "over_cap", std::string(17, 'b'));
  Write(dir / "empty", "");
  // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here, so
  // a reader that waited would hang the test.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_directory(dir / "folder");
  const Case cases[] = {
      {"a plain file at the cap", dir / "at_cap", Outcome::Read, ""},
      {"an empty file", dir / "empty", Outcome::Read, ""},
      {"a missing file", dir / "missing", Outcome::Missing, ""},
      {"a file over the cap", dir / "over_cap", Outcome::Refused, "larger than 16 bytes"},
      {"a FIFO with no writer", dir / "fifo", Outcome::Refused, "not a regular file"},
      {"a folder", dir / "folder", Outcome::Refused, "not a regular file"},
      {"a device", "/dev/zero", Outcome::Refused, "not a regular file"},
      {"a path through a file", dir / "at_cap" / "x", Outcome::Refused, "Not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cap is 16 bytes and inclusive: the 16-byte file is read and the 17-byte one refused.
    const auto read = engine::ReadSmallFile(c.path, 16);
    EXPECT_EQ(read.outcome, c.outcome);
    EXPECT_EQ(read.reason, c.reason);
    // Read is called only for the cases expected to succeed; on the FIFO or the endless device it
    // would never return. A refused or missing file must give no bytes.
    EXPECT_EQ(read.bytes, c.outcome == Outcome::Read ? Read(c.path) : std::string());
  }
}

TEST(SmallFile, EachFileKeptAsideTakesTheFirstFreeCopyAndTheLastCopyTakesTheNewest) {
  const fs::path dir = TestTempDir();
  const fs::path file = dir / "prefs.json";
  for (int i = 1; i <= 11; ++i) {
    Write(file, "damaged " + std::to_string(i));
    const fs::path aside = engine::KeepAside(file);
    // Round 1 expects ".bad", rounds 2 to 8 their own number, and rounds 9, 10 and 11 all expect
    // ".bad.9".
    const std::string expected = i == 1 ? "prefs.json.bad" : "prefs.json.bad." + std::to_string(std::min(i, 9));
    EXPECT_EQ(aside.filename(), expected) << i;
    EXPECT_FALSE(fs::exists(file));
  }
  EXPECT_EQ(Read(dir / "prefs.json.bad"), "damaged 1");
  EXPECT_EQ(Read(dir / "prefs.json.bad.2"), "damaged 2");
  EXPECT_EQ(Read(dir / "prefs.json.bad.8"), "damaged 8");
  // The last slot was overwritten by rounds 10 and 11, while the earlier copies keep their first
  // contents.
  EXPECT_EQ(Read(dir / "prefs.json.bad.9"), "damaged 11");
  EXPECT_TRUE(engine::KeepAside(dir / "missing").empty());
}

}  // namespace

/*
 * Checks that a file is replaced whole or, if the write fails, that the old one stays. The new
 * bytes go to a neighbour named like the target plus ".tmp", which then takes the target's place.
 * The tests steer this by putting a pipe or a folder at one of the two names beforehand, then look
 * at what is left on disk and at the path and reason the error carries.
 */
#include "engine/FileReplace.h"
#include "support/TestTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing one shows up as a mismatch
// with the expected text.
std::string Read(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FileReplace, ReplacesTheFileWholeAndLeavesNoTemporaryFile) {
  const auto path = fs::path(TestTempDir()) / "file.json";
  engine::WriteFileReplacing(path, "one");
  engine::WriteFileReplacing(path, std::string_view("two"));
  EXPECT_EQ(Read(path), "two");
  EXPECT_FALSE(fs::exists(path.string() + ".tmp"));
  // Begins with a zero byte, so a size of 3 shows that the length given counts, not a terminator.
  const uint8_t bytes[] = {0, 1, 2};
  engine::WriteFileReplacing(path, std::span<const uint8_t>(bytes));
  EXPECT_EQ(fs::file_size(path), 3u);
}

// Where the file cannot be flushed at all (here a pipe, as on file systems without the
// call) it is still written and put in place.
TEST(FileReplace, AFileThatCannotBeFlushedIsStillReplaced) {
  const auto path = fs::path(TestTempDir()) / "file.json";
  ASSERT_EQ(::mkfifo((path.string() + ".tmp").c_str(), 0600), 0);
  std::string piped;
  // Opening a pipe to write waits until someone opens it to read, so the reader needs its own
  // thread or the write below would never get going.
  std::thread reader([&] {
    std::ifstream in(path.string() + ".tmp");
    piped.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  });
  EXPECT_NO_THROW(engine::WriteFileReplacing(path, "bytes"));
  // The reader ends once the writer closes the pipe; only after the join may piped be read here.
  reader.join();
  EXPECT_EQ(piped, "bytes");
  // What now stands at the path is the pipe itself, so only its existence is checked: opening it
  // to read would wait for a writer.
  EXPECT_TRUE(fs::exists(path));
  EXPECT_FALSE(fs::exists(path.string() + ".tmp"));
}

// Each failing step names its file and the system's reason, and leaves the old file as
// it was with no temporary file behind.
TEST(FileReplace, AFailedWriteLeavesTheOldFileAndSaysWhereAndWhy) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& target)> block;
    std::string expectedStep;
    // Tells which path the error must name, the temporary file's or the target's.
    bool failsOnTemporary;
  };
  const Case cases[] = {
      {"a folder holds the temporary file's name",
       [](const fs::path& target) { fs::create_directories(target.string() + ".tmp/keep"); }, "cannot create ", true},
      {"a folder holds the target's name, with something in it",
       [](const fs::path& target) {
         // The old file has to go first, as a folder cannot be made where a file stands.
         fs::remove(target);
         fs::create_directories(target / "keep");
       },
       "cannot replace ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto dir = fs::path(TestTempDir()) / c.name;
    fs::create_directories(dir);
    const auto target = dir / "file.json";
    std::ofstream(target) << "old";
    c.block(target);
    const fs::path failing = c.failsOnTemporary ? fs::path(target.string() + ".tmp") : target;
    try {
      engine::WriteFileReplacing(target, "new");
      ADD_FAILURE() << "no error";
    } catch (const engine::FileReplaceError& ex) {
      EXPECT_EQ(ex.FailedPath(), failing);
      EXPECT_FALSE(ex.Reason().empty());
      EXPECT_EQ(std::string(ex.what()), c.expectedStep + failing.string() + ": " + ex.Reason());
    }
    // In the second case the target is a folder, so there is no old text to compare.
    if (fs::is_regular_file(target)) {
      EXPECT_EQ(Read(target), "old");
    }
    // In the first case the ".tmp" folder is the test's own obstacle and is still there.
    if (!c.failsOnTemporary) {
      EXPECT_FALSE(fs::exists(target.string() + ".tmp"));
    }
  }
  // A missing parent folder is not created for the caller; the write fails with the same error
  // type.
  EXPECT_THROW(engine::WriteFileReplacing(fs::path(TestTempDir()) / "missing" / "file.json", "x"),
               engine::FileReplaceError);
}

}  // namespace

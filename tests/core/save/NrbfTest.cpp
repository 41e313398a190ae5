/*
 * Tests a binary object format in both directions: NrbfWriter turns an object graph into bytes,
 * and NrbfReader rebuilds the graph, accepting just the classes it is given by name. A hand-built
 * record and streams from the .NET writer are read and written again, and the bytes must match.
 * The rest feeds the reader cut, altered and hand-assembled streams, where NrbfFormatError is the
 * one failure allowed. SampleRecord and kGameClasses belong together: a class added to the record
 * must also be added to the list.
 */
#include "core/save/NrbfReader.h"
#include "core/save/NrbfWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {
using ObjectPtr = std::shared_ptr<NrbfObject>;
using ArrayPtr = std::shared_ptr<NrbfArray>;

constexpr std::string_view kLibrary = "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// The root class and the class of the array elements both have to be here. The plus sign is how
// .NET names a nested class, here Record inside Outer.
constexpr std::array<std::string_view, 2> kGameClasses = {"Outer+Record", "Point3"};

ObjectPtr Point(int x, int y, int z) {
  auto p = std::make_shared<NrbfObject>();
  p->className = "Point3";
  p->libraryName = kLibrary;
  // Marks a struct, which the format can hold inline in its parent instead of behind a reference.
  p->isValueType = true;
  p->Add("x", x);
  p->Add("y", y);
  p->Add("z", z);
  return p;
}

// One of everything a record holds: primitives, primitive arrays, a struct array.
NrbfObject SampleRecord() {
  NrbfObject r;
  r.className = "Outer+Record";
  r.libraryName = kLibrary;
  r.Add("m_Flags", NrbfArray::FromPrimitives(std::vector<bool>{true, false, true}));
  r.Add("m_nCount", int32_t{-7});
  r.Add("m_nTicks", int64_t{638000000000000000});
  r.Add("m_bDone", true);
  r.Add("m_fProgress", NrbfArray::FromPrimitives(std::vector<float>{0.f, 40.5f, 100.f}));
  // Mixes characters of different UTF-8 lengths, so byte and character counts differ: 1 + 2 + 1 +
  // 3 = 7 bytes for 4 characters.
  r.Add("m_Name", NrbfArray::FromPrimitives(std::vector<char16_t>{u'Z', u'\u00e9', u' ', u'\u20ac'}));
  auto points = std::make_shared<NrbfArray>();
  // The elements are objects, not primitives, so the element type, class and library are set by
  // hand.
  points->elementType = eNrbfBinaryType::Class;
  points->elementClass = "Point3";
  points->elementLibrary = kLibrary;
  points->items = {Point(1, 2, 3), Point(4, 5, 6), Point(-1, 0, 2)};
  r.Add("m_Points", points);
  r.Add("m_Empty", NrbfArray::FromPrimitives(std::vector<int32_t>{}));
  return r;
}

// A real stream from tests/fixtures/nrbf; a missing one fails the test that needs it.
std::optional<std::vector<uint8_t>> Fixture(const char* name) {
  const auto path = std::filesystem::path(GAME_TEST_FIXTURES_DIR) / "nrbf" / name;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// This is a macro because ASSERT_TRUE returns from the function it stands in, which has to be the
// test itself. The variable is an optional, so tests use it as *bytes, and name must be a string
// literal because it is joined to the message text.
#define LOAD_FIXTURE(var, name)      \
  const auto var = Fixture(name);    \
  ASSERT_TRUE(var) << "fixture " name " not found in " GAME_TEST_FIXTURES_DIR "/nrbf"

// Looks a member up and checks its type in one step. T must be the exact stored type, since get_if
// does not convert: an int32_t asked for as int64_t is a failure. ASSERT cannot be used in a
// function that returns a value, so a failure is recorded and a default T returned. For pointer
// types that is null, so callers check before they dereference.
template <class T>
T Member(const NrbfObject& o, std::string_view name) {
  const NrbfValue* v = o.Find(name);
  EXPECT_NE(v, nullptr) << name;
  if (!v) return T{};
  const T* t = std::get_if<T>(v);
  EXPECT_NE(t, nullptr) << name << " has another type";
  return t ? *t : T{};
}
}  // namespace

TEST(Nrbf, WrittenRecordReadsBackEqual) {
  const NrbfObject record = SampleRecord();
  const auto bytes = NrbfWriter::Write(record);
  const auto back = NrbfReader::Read(bytes, kGameClasses);
  EXPECT_EQ(back->className, "Outer+Record");
  EXPECT_EQ(back->libraryName, kLibrary);
  std::vector<bool> flags;
  ASSERT_TRUE(back->ReadArray("m_Flags", flags));
  EXPECT_EQ(flags, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(Member<int32_t>(*back, "m_nCount"), -7);
  EXPECT_EQ(Member<int64_t>(*back, "m_nTicks"), 638000000000000000);
  EXPECT_TRUE(Member<bool>(*back, "m_bDone"));
  std::vector<float> progress;
  ASSERT_TRUE(back->ReadArray("m_fProgress", progress));
  EXPECT_EQ(progress, (std::vector<float>{0.f, 40.5f, 100.f}));
  std::vector<char16_t> name;
  ASSERT_TRUE(back->ReadArray("m_Name", name));
  EXPECT_EQ(name, (std::vector<char16_t>{u'Z', u'\u00e9', u' ', u'\u20ac'}));
  const auto points = Member<ArrayPtr>(*back, "m_Points");
  ASSERT_TRUE(points);
  ASSERT_EQ(points->items.size(), 3u);
  const auto& third = *std::get<ObjectPtr>(points->items[2]);
  EXPECT_EQ(Member<int32_t>(third, "x"), -1);
  EXPECT_EQ(Member<int32_t>(third, "z"), 2);
  // Starts with one element, so the check below proves that ReadArray replaces old contents
  // instead of leaving them.
  std::vector<int32_t> empty{1};
  ASSERT_TRUE(back->ReadArray("m_Empty", empty));
  EXPECT_TRUE(empty.empty());
  // Writing what was read gives the same bytes.
  EXPECT_EQ(NrbfWriter::Write(*back), bytes);
}

// A char array is one UTF-8 run: a surrogate pair is one four-byte character, and a
// lone surrogate (no character at all) becomes the replacement character.
TEST(Nrbf, CharArraysKeepSurrogatePairsWhole) {
  struct Case {
    const char* name;
    std::u16string written, read;
    size_t utf8Bytes;
  };
  // The byte counts add up by character: A, one pair and B give 1 + 4 + 1 = 6. The replacement
  // character takes three bytes, so a lone surrogate between A and B gives 1 + 3 + 1 = 5.
  const Case cases[] = {
      {"pair in the middle", u"A\U0001F600B", u"A\U0001F600B", 6},
      {"pair at the end", u"Kel\U0001F3C8", u"Kel\U0001F3C8", 7},
      {"two pairs", u"\U0001F600\U0001F3C8", u"\U0001F600\U0001F3C8", 8},
      {"lone high surrogate", std::u16string{u'A', char16_t{0xD83D}, u'B'}, u"A\uFFFDB", 5},
      {"lone low surrogate", std::u16string{char16_t{0xDE00}, u'B'}, u"\uFFFDB", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NrbfObject r;
    r.className = "Outer+Record";
    r.libraryName = kLibrary;
    r.Add("m_Name", NrbfArray::FromPrimitives(std::vector<char16_t>(c.written.begin(), c.written.end())));
    const auto withChars = NrbfWriter::Write(r);
    // The same record with an empty array differs only by the character bytes, because the array
    // length is a fixed-size field. Subtracting the two sizes leaves the UTF-8 length.
    r.members.back().value = NrbfArray::FromPrimitives(std::vector<char16_t>{});
    EXPECT_EQ(withChars.size() - NrbfWriter::Write(r).size(), c.utf8Bytes);
    const auto back = NrbfReader::Read(withChars, kGameClasses);
    std::vector<char16_t> name;
    ASSERT_TRUE(back->ReadArray("m_Name", name));
    EXPECT_EQ(std::u16string(name.begin(), name.end()), c.read);
  }
}

TEST(Nrbf, LaysOutRecordsAsTheStandardWriter) {
  const auto bytes = NrbfWriter::Write(SampleRecord());
  // Header with root id 1, then the game library as id 2, then the root class record.
  const std::vector<uint8_t> header = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 12, 2, 0, 0, 0};
  ASSERT_GT(bytes.size(), header.size());
  EXPECT_TRUE(std::equal(header.begin(), header.end(), bytes.begin()));
  // The library name follows the header with its length in one byte, so the next record starts at
  // 22 + 59 + 1 = 82. A name of 128 bytes or more would need a longer length field and move this
  // offset.
  EXPECT_EQ(bytes[header.size() + kLibrary.size() + 1], 5);  // class with members and types
  EXPECT_EQ(bytes.back(), 11);                                 // end record
}

TEST(Nrbf, ReadsTheStandardWritersPointF) {
  LOAD_FIXTURE(bytes, "pointf.nrbf");
  const std::array<std::string_view, 1> allowed = {"System.Drawing.PointF"};
  const auto root = NrbfReader::Read(*bytes, allowed);
  EXPECT_EQ(root->className, "System.Drawing.PointF");
  // With position 0, rfind can match only at the start, so this is a prefix test and the rest of
  // the library name is left open.
  EXPECT_EQ(root->libraryName.rfind("System.Drawing, Version=4.0.0.0", 0), 0u);
  EXPECT_EQ(Member<float>(*root, "x"), 0.f);
  EXPECT_EQ(Member<float>(*root, "y"), 624.f);
  // Our writer lays the same graph out byte for byte as the .NET writer did.
  EXPECT_EQ(NrbfWriter::Write(*root), *bytes);
}

TEST(Nrbf, ReadsTheStandardWritersFontWithInlineStructs) {
  LOAD_FIXTURE(bytes, "font.nrbf");
  // The two enum types are classes of their own in the stream, so they must be named beside Font.
  const std::array<std::string_view, 3> allowed = {"System.Drawing.Font", "System.Drawing.FontStyle",
                                                   "System.Drawing.GraphicsUnit"};
  const auto root = NrbfReader::Read(*bytes, allowed);
  EXPECT_EQ(Member<std::string>(*root, "Name"), "Segoe UI");
  EXPECT_EQ(Member<float>(*root, "Size"), 16.f);
  const auto style = Member<ObjectPtr>(*root, "Style");
  const auto unit = Member<ObjectPtr>(*root, "Unit");
  ASSERT_TRUE(style && unit);
  EXPECT_EQ(style->className, "System.Drawing.FontStyle");
  EXPECT_TRUE(style->isValueType);
  // .NET stores an enum as a struct with the single member value__, which holds its number.
  EXPECT_EQ(Member<int32_t>(*style, "value__"), 1);
  EXPECT_EQ(Member<int32_t>(*unit, "value__"), 2);
  EXPECT_EQ(NrbfWriter::Write(*root), *bytes);
}

TEST(Nrbf, ReadsTheStandardWritersStringsAndDateTime) {
  LOAD_FIXTURE(bytes, "msbuild.nrbf");
  const std::array<std::string_view, 1> allowed = {"Microsoft.Build.Framework.ProjectStartedEventArgs"};
  const auto root = NrbfReader::Read(*bytes, allowed);
  EXPECT_EQ(root->members.size(), 7u);
  EXPECT_EQ(Member<std::string>(*root, "projectFile"), "projectFile");
  // .NET puts the base class name and a plus sign before fields that come from a base class, so
  // the lookup needs the full name.
  EXPECT_EQ(Member<std::string>(*root, "BuildEventArgs+senderName"), "MSBuild");
  const auto time = Member<NrbfDateTime>(*root, "BuildEventArgs+timestamp");
  EXPECT_EQ(time.ticks, 632908914292922113);
  EXPECT_EQ(time.kind, 2);
  EXPECT_EQ(Member<int32_t>(*root, "BuildEventArgs+threadId"), 11);
  EXPECT_EQ(NrbfWriter::Write(*root), *bytes);
}

TEST(Nrbf, RejectsClassesNotNamed) {
  const auto bytes = NrbfWriter::Write(SampleRecord());
  const std::array<std::string_view, 1> recordOnly = {"Outer+Record"};
  EXPECT_THROW(NrbfReader::Read(bytes, recordOnly), NrbfFormatError);  // Point3 not allowed
  const std::array<std::string_view, 1> other = {"Point3"};
  // The root is held to the list as well: naming only the element class is not enough.
  EXPECT_THROW(NrbfReader::Read(bytes, other), NrbfFormatError);
}

TEST(Nrbf, MalformedStreamsFailCleanly) {
  const auto good = NrbfWriter::Write(SampleRecord());
  // Every truncation fails.
  for (size_t n = 0; n < good.size(); ++n) {
    const std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(n));
    EXPECT_THROW(NrbfReader::Read(cut, kGameClasses), NrbfFormatError) << "length " << n;
  }
  // Every single bit flip either still parses or fails with a format error; nothing else.
  for (size_t bit = 0; bit < good.size() * 8; ++bit) {
    auto flipped = good;
    // Bit 19, for example, is bit 3 of byte 2. An exception of another type is not caught below
    // and fails the test.
    flipped[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
    try {
      NrbfReader::Read(flipped, kGameClasses);
    } catch (const NrbfFormatError&) {
    }
  }
}

TEST(Nrbf, BoundsHostileCountsAndShapes) {
  // Puts a valid header with root id 1 before the body, so a case is refused for its body and not
  // for its header.
  auto stream = [](std::vector<uint8_t> body) {
    std::vector<uint8_t> s = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
    s.insert(s.end(), body.begin(), body.end());
    return s;
  };
  const std::vector<std::vector<uint8_t>> cases = {
      // a primitive array claiming 2^31-1 ints
      stream({15, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 8, 11}),
      // an object array of 60000 elements made of one null run, past the element budget with many
      stream({16, 1, 0, 0, 0, 0x60, 0xEA, 0, 0, 14, 0x61, 0xEA, 0, 0, 11}),
      // a string length of 5 GiB
      stream({6, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F, 11}),
      // a reference to an object that never comes
      stream({16, 1, 0, 0, 0, 1, 0, 0, 0, 9, 7, 0, 0, 0, 11}),
      // an array that holds itself
      stream({16, 1, 0, 0, 0, 1, 0, 0, 0, 9, 1, 0, 0, 0, 11}),
      // a two-dimensional array
      stream({7, 1, 0, 0, 0, 2, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 8, 11}),
      // the same object id twice
      stream({6, 2, 0, 0, 0, 1, 'a', 6, 2, 0, 0, 0, 1, 'b', 11}),
      // a root that is not an object
      stream({6, 1, 0, 0, 0, 1, 'a', 11}),
      // class metadata that was never sent
      stream({1, 1, 0, 0, 0, 9, 0, 0, 0, 11}),
  };
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_THROW(NrbfReader::Read(cases[i], kGameClasses), NrbfFormatError) << "case " << i;

  // Deeply nested inline structs stop at the depth bound.
  std::vector<uint8_t> deep = stream({12, 2, 0, 0, 0, 1, 'G'});
  for (int i = 0; i < 40; ++i) {
    // The root has id 1 and the nested structs get -3, -4 and so on. The ids all differ, so the
    // check for repeated ids cannot end the read before the depth bound does.
    const int32_t id = i == 0 ? 1 : -(i + 2);
    // The bytes are copied as they lie in memory. The format is little-endian, so this takes a
    // little-endian host for granted.
    const uint8_t* idBytes = reinterpret_cast<const uint8_t*>(&id);
    if (i == 0) {
      deep.insert(deep.end(), {5});
      deep.insert(deep.end(), idBytes, idBytes + 4);
      deep.insert(deep.end(), {6, 'P', 'o', 'i', 'n', 't', '3', 1, 0, 0, 0, 1, 'x', 2, 2, 0, 0, 0});
    } else {
      // Only the first level sends the class layout, Point3 with the one member x. Each later
      // level is a short record that points back to object 1 for that layout and serves as the x
      // of the level before it.
      deep.insert(deep.end(), {1});
      deep.insert(deep.end(), idBytes, idBytes + 4);
      deep.insert(deep.end(), {1, 0, 0, 0});
    }
  }
  // A null closes the innermost x and the end record follows, so the stream is complete and its
  // depth is what gets it refused.
  deep.push_back(10);
  deep.push_back(11);
  EXPECT_THROW(NrbfReader::Read(deep, kGameClasses), NrbfFormatError);
}

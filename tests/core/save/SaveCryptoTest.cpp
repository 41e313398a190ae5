/*
 * Tests the parts behind saved data: checksum, random numbers, the key made from the bundle
 * identifier, two ciphers and Base64. Known values pin the algorithms, while round trips, sizes
 * and refused input pin the behaviour around them. StreamEncryption puts a fresh 16-byte IV before
 * the cipher text and reads it back from there, so decrypting needs only the key and the envelope.
 * SimplerAES gives equal output for equal text.
 */
#include "core/Base64.h"
#include "core/Crc32.h"
#include "core/save/SimplerAES.h"
#include "core/save/StreamEncryption.h"
#include "core/app/ZelApp.h"
#include "core/cRandomNumberGenerator.h"
#include "engine/Application.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {
std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }
std::vector<uint8_t> TestKey() { return std::vector<uint8_t>(32, 0x5A); }
}  // namespace

TEST(Crc32, PublishedCheckValues) {
  Crc32 crc;
  EXPECT_EQ(crc.ComputeChecksum(Bytes("123456789")), 0xCBF43926u);
  EXPECT_EQ(crc.ComputeChecksum({}), 0u);
  const auto bytes = crc.ComputeChecksumBytes(Bytes("123456789"));
  // The bytes run from lowest to highest, so 0xCBF43926 starts with 0x26.
  EXPECT_EQ(bytes, (std::array<uint8_t, 4>{0x26, 0x39, 0xF4, 0xCB}));
}

TEST(cRandomNumberGenerator, MatchesTheReferenceSequence) {
  cRandomNumberGenerator first(5489);
  EXPECT_EQ(first.Random(), 3499211612u);
  // The 10000th output of the reference generator seeded with 5489.
  cRandomNumberGenerator rng(5489);
  uint32_t last = 0;
  for (int i = 0; i < 10000; ++i) last = rng.Random();
  EXPECT_EQ(last, 4123659995u);
}

TEST(AppKey, IsStableFor32BytesPerBundleIdentifier) {
  // Values from an independent implementation of the derivation.
  EXPECT_EQ(ZelApp::MakeUniqueGameID("com.zelmont.touchdownrunner"), "heuW1mLgzvOrebHWj6OAFCaWkwPMgLXM9vdY1TFd+Ig=");
  EXPECT_EQ(ZelApp::MakeUniqueGameID(""), "VVEzZpqXtusg9oi3udLi7tJsyRbvUUJF8lo1EFrC2Lw=");
  // Characters outside ASCII count as '?'.
  EXPECT_EQ(ZelApp::MakeUniqueGameID("com.caf\xC3\xA9"), ZelApp::MakeUniqueGameID("com.caf?"));

  engine::Application::SetContentPath(GAME_CONTENT_DIR);
  const std::string key = ZelApp::GetUniqueGameID();
  // 32 bytes make ten groups of three and one of two, and 11 groups of four characters are 44.
  EXPECT_EQ(key.size(), 44u);
  EXPECT_EQ(ZelApp::GetUniqueGameID(), key);
  EXPECT_EQ(key, ZelApp::MakeUniqueGameID(ZelApp::GetBundleIdentifier()));
  ASSERT_TRUE(Base64::Decode(key));
  EXPECT_EQ(Base64::Decode(key)->size(), 32u);
}

TEST(StreamEncryption, EnvelopeSizes) {
  struct Case {
    size_t content, envelope;
  };
  // Padding adds 1 to 16 bytes. 15 bytes fill one block, 16 + 16 = 32 with the IV, but 16 bytes
  // need a whole block of padding, 16 + 32 = 48.
  for (const Case c : {Case{0, 32}, Case{1, 32}, Case{15, 32}, Case{16, 48}, Case{100, 128}}) {
    const std::vector<uint8_t> content(c.content, 7);
    const auto envelope = StreamEncryption::Encrypt(TestKey(), content);
    EXPECT_EQ(envelope.size(), c.envelope) << c.content;
    EXPECT_EQ(StreamEncryption::Decrypt(TestKey(), envelope), content);
  }
}

TEST(StreamEncryption, FreshNonZeroIVEveryTime) {
  const auto content = Bytes("same content, same key");
  std::set<std::vector<uint8_t>> ivs;
  std::vector<uint8_t> previous;
  for (int i = 0; i < 200; ++i) {
    const auto envelope = StreamEncryption::Encrypt(TestKey(), content);
    const std::vector<uint8_t> iv(envelope.begin(), envelope.begin() + 16);
    // Bytes drawn without this rule would give about 3200 / 256 = 12 zeros over the 200 rounds, so
    // a lapse would show.
    for (uint8_t b : iv) ASSERT_NE(b, 0);
    ivs.insert(iv);
    if (!previous.empty()) {
      // Skips the IV, because the cipher text itself must change too.
      EXPECT_NE(std::vector<uint8_t>(envelope.begin() + 16, envelope.end()),
                std::vector<uint8_t>(previous.begin() + 16, previous.end()));
    }
    previous = envelope;
  }
  EXPECT_EQ(ivs.size(), 200u);
}

TEST(StreamEncryption, ShortOrWrongInputFails) {
  try {
    StreamEncryption::Decrypt(TestKey(), std::vector<uint8_t>(10, 1));
    FAIL() << "a 10-byte envelope decrypted";
  } catch (const std::runtime_error& e) {
    // The exact text shows that reading the IV failed, before any decryption.
    EXPECT_STREQ(e.what(), "Failed to read IV from stream.");
  }
  const auto envelope = StreamEncryption::Encrypt(TestKey(), Bytes("progress"));
  std::vector<uint8_t> otherKey(32, 0x11);
  EXPECT_ANY_THROW(StreamEncryption::Decrypt(otherKey, envelope));
  // Cutting 5 bytes leaves 11 of the 16 cipher bytes, which is not a whole block.
  EXPECT_ANY_THROW(StreamEncryption::Decrypt(TestKey(), std::vector<uint8_t>(envelope.begin(), envelope.end() - 5)));
}

TEST(StreamEncryption, StreamsWriteIVAtOnceAndLastBlockOnClose) {
  std::ostringstream out(std::ios::binary);
  auto stream = StreamEncryption::CreateEncryptionStream(TestKey(), out);
  EXPECT_EQ(out.str().size(), 16u);
  stream->Write(Bytes("0123456789"));
  stream->Write(Bytes("abcdefghij"));
  stream->Close();
  // The 20 bytes are padded to 32, plus 16 for the IV. Writes of 10 do not line up with blocks, so
  // the stream carries the remainder over, and the output is complete only after Close.
  EXPECT_EQ(out.str().size(), 48u);
  std::istringstream in(out.str(), std::ios::binary);
  EXPECT_EQ(StreamEncryption::CreateDecryptionStream(TestKey(), in)->ReadToEnd(), Bytes("0123456789abcdefghij"));
}

TEST(SimplerAES, RoundTripsAnyTextOnOneInstance) {
  engine::Application::SetContentPath(GAME_CONTENT_DIR);
  ASSERT_EQ(SimplerAES::key().size(), 32u);
  ASSERT_EQ(SimplerAES::vector().size(), 16u);
  SimplerAES aes;
  for (const std::string text : {"", "1234567890123456", "player-id:884422", "\xC3\xA9t\xC3\xA9"}) {
    EXPECT_EQ(aes.Decrypt(aes.Encrypt(text)), text);
  }
  EXPECT_EQ(aes.Encrypt("same"), SimplerAES().Encrypt("same"));
  EXPECT_ANY_THROW(aes.Decrypt("not base64!"));
  // This is valid Base64 of exactly one block, so the failure has to come from decryption.
  EXPECT_ANY_THROW(aes.Decrypt(Base64::Encode(Bytes("sixteen bytes!!!"))));
}

TEST(Base64, RejectsMalformedText) {
  EXPECT_EQ(Base64::Encode(Bytes("ab")), "YWI=");
  EXPECT_EQ(*Base64::Decode("YWI="), Bytes("ab"));
  EXPECT_EQ(*Base64::Decode(""), Bytes(""));
  // In turn: a missing pad, a pad inside, a space, only pads, and text after a pad.
  for (const char* bad : {"YWI", "Y=WI", "YW I", "====", "YWI=YWI="}) EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

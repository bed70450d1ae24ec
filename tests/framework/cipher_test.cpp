/*
 * Checks the cipher of the stored records, the cipher of the server payloads, Base64, MD5, the
 * setting that holds the record key and the masked integer. Round trips alone would not notice a
 * mistake made the same way in both directions, so both ciphers are also compared with the openssl
 * command, each way. Those two tests are skipped where the command is not installed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/io/resources.h"
#include "framework/crypto/aes_center.h"
#include "framework/crypto/base64.h"
#include "framework/crypto/md5.h"
#include "framework/crypto/s_config.h"
#include "framework/crypto/s_int.h"
#include "framework/crypto/string_encrypt.h"

namespace Game {
namespace {

const std::string_view kKey = SConfig::STRINGENCRYPTIONKEY;

// Cuts the bytes to the given size or fills them up with zero bytes, then writes two digits for
// each, so size 16 always gives the 32 digits openssl wants for a 128-bit key or vector. Hex("Ma",
// 3) is "4d6100". The unsigned char keeps bytes from 0x80 up from turning negative.
std::string Hex(std::string_view bytes, size_t size) {
  std::string padded(bytes.substr(0, size));
  padded.resize(size, '\0');
  std::string hex;
  for (unsigned char c : padded) hex += fmt::format("{:02x}", c);
  return hex;
}

bool HaveOpenssl() { return std::system("openssl version >/dev/null 2>&1") == 0; }

// Runs openssl on `input` and answers its standard output.
std::string Openssl(const std::string& arguments, const std::string& input) {
  char in_name[] = "/tmp/cipher_in_XXXXXX";
  char out_name[] = "/tmp/cipher_out_XXXXXX";
  // mkstemp creates the file, writes its final name into the array and returns an open descriptor.
  // Only the name is needed, so the descriptor is closed at once.
  close(mkstemp(in_name));
  close(mkstemp(out_name));
  // The stream is a temporary that closes at the end of this statement, so the whole input is on
  // disk before openssl reads it.
  std::ofstream(in_name, std::ios::binary) << input;
  const std::string command = "openssl enc " + arguments + " -in " + in_name + " -out " + out_name;
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream out(out_name, std::ios::binary);
  std::string output((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
  std::remove(in_name);
  std::remove(out_name);
  return output;
}

// Counts the log lines written while it lives. The listener holds a pointer to this object, so the
// destructor must remove it.
class LineCount {
 public:
  LineCount() : id_(engine::log::AddThreadedListener([this](const engine::LogLine&) { ++count_; })) {}
  ~LineCount() { engine::log::RemoveListener(id_); }
  int count() const { return count_; }

 private:
  int id_;
  int count_ = 0;
};

TEST(StringEncrypt, AgreesWithTheOpensslCommand) {
  if (!HaveOpenssl()) GTEST_SKIP() << "no openssl command";
  const std::string text = "{\"hint\":3,\"name\":\"Zoë 画\"}";
  const std::string hex = Hex(kKey, 16);
  // The record cipher uses the same 16 bytes as key and as vector, which is why equal texts give
  // equal results. The options -a -A ask openssl for Base64 on a single line.
  EXPECT_EQ(StringEncrypt::Encrypt(text, kKey), Openssl("-aes-128-cbc -a -A -K " + hex + " -iv " + hex, text));
  const std::string theirs = Openssl("-aes-128-cbc -a -A -K " + hex + " -iv " + hex, "from openssl");
  EXPECT_EQ(StringEncrypt::Decrypt(theirs, kKey), "from openssl");
}

TEST(StringEncrypt, RoundTripsAndMeasuresBlocksAsStored) {
  EXPECT_EQ(StringEncrypt::Encrypt("", kKey), "");
  EXPECT_EQ(StringEncrypt::Encrypt("text", ""), "");
  EXPECT_EQ(StringEncrypt::Decrypt("", kKey), "");
  const std::string text = "Zoë paints 画 ✓";
  const std::string once = StringEncrypt::Encrypt(text, kKey);
  EXPECT_EQ(once, StringEncrypt::Encrypt(text, kKey));
  EXPECT_EQ(StringEncrypt::Decrypt(once, kKey), text);
  // Padding is always added: 15 bytes fill one block of 16, which is 24 characters in Base64,
  // while 16 bytes need a second block, and 32 bytes are 44 characters.
  EXPECT_EQ(StringEncrypt::Encrypt(std::string(15, 'a'), kKey).size(), 24u);
  EXPECT_EQ(StringEncrypt::Encrypt(std::string(16, 'a'), kKey).size(), 44u);
  // Only the first 16 bytes of a key count, so the tail XYZ makes no difference.
  EXPECT_EQ(StringEncrypt::Encrypt(text, "0123456789abcdefXYZ"), StringEncrypt::Encrypt(text, "0123456789abcdef"));
  EXPECT_EQ(StringEncrypt::Encrypt(text, kKey), StringEncrypt::Encrypt(text, std::string(kKey) + '\0'));
  EXPECT_EQ(SExtensions::Decrypt(SExtensions::Encrypt(text, kKey), kKey), text);
}

TEST(StringEncrypt, AnUnreadableTextGivesNoneAfterOneLine) {
  const std::string stored = StringEncrypt::Encrypt("record", kKey);
  // Four ways to fail: characters outside Base64, three bytes where a block needs 16, a text cut
  // to 22 characters, which is no multiple of four, and a text written with another key.
  for (const std::string& bad : {std::string("not base64!"), std::string("QUJD"),
                                 stored.substr(0, 20) + "==", StringEncrypt::Encrypt("record", "another key 123")}) {
    LineCount lines;
    EXPECT_EQ(StringEncrypt::Decrypt(bad, kKey), std::nullopt) << bad;
    EXPECT_EQ(lines.count(), 1) << bad;
  }
}

TEST(AESCenter, AgreesWithTheOpensslCommandBothWays) {
  if (!HaveOpenssl()) GTEST_SKIP() << "no openssl command";
  const std::string key = std::string(SettingsDefaults::kServerPayloadKey);
  const std::string text = "{\"errorCode\":0,\"data\":\"画\"}";
  auto payload = AESCenter::Encrypt(text);
  ASSERT_TRUE(payload);
  auto joined = Base64Decode(*payload);
  ASSERT_TRUE(joined);
  // A payload is the Base64 of the 16-byte vector followed by the encrypted text, so the first 16
  // bytes go to openssl as -iv and the rest as its input.
  const std::string bytes(joined->begin(), joined->end());
  EXPECT_EQ(Openssl("-d -aes-128-cbc -K " + Hex(key, 16) + " -iv " + Hex(bytes, 16), bytes.substr(16)), text);

  const std::string iv = "0123456789abcdef";
  // The three bytes before "hello" are the UTF-8 byte order mark, which Decrypt takes off.
  const std::string theirs = Openssl("-aes-128-cbc -K " + Hex(key, 16) + " -iv " + Hex(iv, 16), "\xEF\xBB\xBFhello");
  EXPECT_EQ(AESCenter::Decrypt(Base64Encode(iv + theirs)).value(), "hello");
}

TEST(AESCenter, FreshVectorsAndItsFailures) {
  auto first = AESCenter::Encrypt("same");
  auto second = AESCenter::Encrypt("same");
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  EXPECT_EQ(StringExtension::DecryptServer(*first).value(), "same");
  EXPECT_EQ(StringExtension::DecryptServer(*second).value(), "same");
  // Even an empty text has a vector and one block of padding: 32 bytes, 44 characters.
  EXPECT_EQ(AESCenter::Encrypt("")->size(), 44u);

  // The vector only reaches the first block.
  const std::string text = "0123456789abcdef and the rest";
  auto payload = AESCenter::Encrypt(text);
  auto bytes = Base64Decode(*payload).value();
  // In CBC the vector is combined with the first block alone. Flipping its lowest bit turns the
  // leading '0' (0x30) into '1' (0x31), and the padding in the second block stays valid, so
  // decryption still succeeds.
  bytes[0] ^= 0x01;
  const std::string changed = AESCenter::Decrypt(Base64Encode(bytes)).value();
  EXPECT_EQ(changed.substr(16), text.substr(16));
  EXPECT_NE(changed.substr(0, 16), text.substr(0, 16));

  // 15 bytes are too few for a vector, 16 leave nothing after it, and 40 leave 24, which is not a
  // whole number of blocks.
  EXPECT_FALSE(AESCenter::Decrypt(Base64Encode(std::string(15, 'x'))));
  EXPECT_FALSE(AESCenter::Decrypt(Base64Encode(std::string(16, 'x'))));
  EXPECT_FALSE(AESCenter::Decrypt(Base64Encode(std::string(40, 'x'))));
  EXPECT_FALSE(AESCenter::Decrypt("%%%%"));
  // A nine-byte key is refused here, whereas StringEncrypt works with one of 15 bytes.
  EXPECT_FALSE(AESCenter::Decrypt(*payload, "short key"));
  EXPECT_FALSE(AESCenter::Encrypt("x", "short key"));
}

TEST(Base64AndMd5, StrictDecodingAndLowerCaseDigests) {
  EXPECT_EQ(Base64Encode(std::string_view("Ma")), "TWE=");
  EXPECT_EQ(Base64Decode("TW\r\nE=").value(), (std::vector<uint8_t>{'M', 'a'}));
  EXPECT_EQ(Base64Decode("").value(), std::vector<uint8_t>());
  // In order: padding missing, data after padding, nothing but padding, a foreign character, too
  // much padding, and a second text after the first has ended.
  for (const char* bad : {"TWE", "TW=E", "====", "TWE*", "T===", "TWE=TWE="}) EXPECT_FALSE(Base64Decode(bad)) << bad;
  EXPECT_EQ(Md5Hex(std::string_view("")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex(std::string_view("abc")), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(SConfig, TheRecordKeyIsTheSettingWithTheStoredKeyAsItsDefault) {
  EXPECT_EQ(std::string_view(SConfig::STRINGENCRYPTIONKEY), SettingsDefaults::kRecordKey) << "no settings declared";
  ASSERT_TRUE(engine::Settings::Declare(engine::Resources::Root() / "settings.json"));
  EXPECT_EQ(std::string_view(SConfig::STRINGENCRYPTIONKEY), SettingsDefaults::kRecordKey)
      << "the declared default opens the records of earlier installations";
  ASSERT_TRUE(engine::Settings::Set("records.key", "another key 123"));
  EXPECT_EQ(SExtensions::Encrypt("record", SConfig::STRINGENCRYPTIONKEY),
            StringEncrypt::Encrypt("record", "another key 123"));
  // Settings are shared by the whole process, so the changed key must not stay behind for other
  // tests.
  engine::Settings::Clear();
  EXPECT_EQ(std::string_view(SConfig::STRINGENCRYPTIONKEY), SettingsDefaults::kRecordKey);
}

TEST(SInt, GivesBackTheValueButHoldsItMasked) {
  for (int value : {0, 1, -1, 123456, INT32_MIN, INT32_MAX}) {
    const SInt kept = value;
    EXPECT_EQ(static_cast<int>(kept), value);
    int raw = 0;
    // Copies the first bytes of the object as they lie in memory, past the conversion that would
    // unmask them.
    std::memcpy(&raw, &kept, sizeof raw);
    EXPECT_NE(raw, value);
  }
}

}  // namespace
}  // namespace Game

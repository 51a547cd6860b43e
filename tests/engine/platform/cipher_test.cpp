/*
 * Checks Base64 and AES-128-CBC encryption, by round trip and against the openssl command line as
 * an independent judge. EncryptText puts a fresh 16-byte vector in front of the ciphertext and
 * encodes both as Base64, and DecryptText takes that apart again. EncryptCbc and DecryptCbc get
 * the vector from the caller, so tests can pass a fixed one and see the same bytes in each run.
 * Damaged input and keys of the wrong length must come back as errors.
 */
#include "engine/platform/cipher.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/temp_folder.h"

namespace eng {
namespace {

using testing::TempFolder;

// Sixteen characters, the key size of AES-128. The hex text below must spell the same bytes: '0'
// is 30 and 'f' is 66.
constexpr std::string_view kKey = "0123456789abcdef";
// kKey and a fixed vector in the hex form the openssl command line takes.
constexpr const char* kKeyHex = "30313233343536373839616263646566";
constexpr const char* kIvHex = "000102030405060708090a0b0c0d0e0f";

// Gives the bytes 0 to 15, which must stay equal to kIvHex or the comparison with openssl breaks.
Cipher::Bytes FixedIv() {
  Cipher::Bytes iv(16);
  for (std::size_t i = 0; i < iv.size(); ++i) iv[i] = static_cast<std::uint8_t>(i);
  return iv;
}

std::string ToText(const Cipher::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// Runs the tool through the shell and returns the result of std::system, 0 meaning success. With
// the key given directly, openssl writes bare ciphertext without a salt header, so the tests add
// the vector themselves.
int RunOpenSsl(const std::string& arguments) {
  std::string command = std::string("openssl enc -aes-128-cbc -K ") + kKeyHex + " -iv " + kIvHex + " " + arguments;
  return std::system(command.c_str());
}

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
  // Lengths 0 to 6 cover endings with no, one and two '=' signs; the last entry has bytes above
  // 127 and needs the '/' of the alphabet.
  const std::pair<std::string_view, std::string_view> vectors[] = {
      {"", ""},         {"f", "Zg=="},        {"fo", "Zm8="},        {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe\x01", "//4B"},
  };
  for (auto [plain, encoded] : vectors) {
    EXPECT_EQ(Base64Encode(AsBytes(plain)), encoded);
    Result<std::vector<std::uint8_t>> decoded = Base64Decode(encoded);
    ASSERT_TRUE(decoded.ok()) << encoded;
    EXPECT_EQ(std::string(decoded.value().begin(), decoded.value().end()), plain);
  }
  // White space and line breaks are skipped; the eight letters left are two groups of three bytes.
  EXPECT_EQ(Base64Decode(" Zm9v\r\nYmFy\n").value().size(), 6u);
}

TEST(Base64Test, RefusesWhatIsNotBase64) {
  // Cut groups, padding that is too long or not at the end, characters outside the alphabet, the
  // '-' of the URL-safe variant and a control character.
  for (std::string_view bad : {"Zg=", "Zm9", "Zg=a", "Z===", "====", "Zm9v!A==", "Zm-v", "Zm9v\x01"}) {
    Result<std::vector<std::uint8_t>> decoded = Base64Decode(bad);
    EXPECT_FALSE(decoded.ok()) << bad;
  }
}

TEST(CipherTest, TextsSurviveARoundTrip) {
  for (std::string_view text : {std::string_view(""), std::string_view("{}"), std::string_view("exactly16bytes!!"),
                                std::string_view("{\"3\":{\"completed\":false,\"strProgress\":\"0120\"}} 한국어 日本語")}) {
    Result<std::string> sealed = Cipher::EncryptText(kKey, text);
    ASSERT_TRUE(sealed.ok()) << sealed.error().message;
    // Vector plus whole blocks, at least one.
    std::size_t bytes = Base64Decode(sealed.value()).value().size();
    // Padding adds 1 to 16 bytes, so the 16-byte text takes two blocks: 16 + 2 * 16 = 48. The
    // empty text takes 16 + 16 = 32.
    EXPECT_EQ(bytes, 16 + (text.size() / 16 + 1) * 16);
    Result<std::string> opened = Cipher::DecryptText(kKey, sealed.value());
    ASSERT_TRUE(opened.ok()) << opened.error().message;
    EXPECT_EQ(opened.value(), text);
  }
}

TEST(CipherTest, EachEncryptionUsesAFreshVector) {
  Result<std::string> first = Cipher::EncryptText(kKey, "same text");
  Result<std::string> second = Cipher::EncryptText(kKey, "same text");
  ASSERT_TRUE(first.ok() && second.ok());
  EXPECT_NE(first.value(), second.value());
  // 22 Base64 characters hold 132 bits: the 128 of the vector and 4 of the ciphertext. A
  // difference here therefore concerns the start of the data, where the vector lies.
  EXPECT_NE(first.value().substr(0, 22), second.value().substr(0, 22));
  EXPECT_EQ(Cipher::DecryptText(kKey, first.value()).value(), "same text");
  EXPECT_EQ(Cipher::DecryptText(kKey, second.value()).value(), "same text");
}

TEST(CipherTest, AgreesWithTheOpensslCommandLine) {
  TempFolder folder;
  const std::string text = "{\"0\":{\"completed\":false,\"strProgress\":\"1200\",\"lifeCount\":3}}";
  folder.Write("plain.txt", text);
  ASSERT_EQ(RunOpenSsl("-in " + (folder / "plain.txt").string() + " -out " + (folder / "sealed.bin").string()), 0);

  // The save file's layout: Base64 of the vector followed by the ciphertext.
  std::string file = folder.Read("sealed.bin");
  Cipher::Bytes joined = FixedIv();
  joined.insert(joined.end(), file.begin(), file.end());
  Result<std::string> opened = Cipher::DecryptText(kKey, Base64Encode(joined));
  ASSERT_TRUE(opened.ok()) << opened.error().message;
  EXPECT_EQ(opened.value(), text);

  // And the other way: what we encipher, the command line deciphers.
  Result<Cipher::Bytes> ours = Cipher::EncryptCbc(AsBytes(kKey), FixedIv(), AsBytes(text));
  ASSERT_TRUE(ours.ok());
  folder.Write("ours.bin", ToText(ours.value()));
  ASSERT_EQ(RunOpenSsl("-d -in " + (folder / "ours.bin").string() + " -out " + (folder / "back.txt").string()), 0);
  EXPECT_EQ(folder.Read("back.txt"), text);
}

TEST(CipherTest, DamagedInputGivesErrors) {
  Result<Cipher::Bytes> oneBlock = Cipher::EncryptCbc(AsBytes(kKey), FixedIv(), AsBytes("sixteen letters!"));
  ASSERT_TRUE(oneBlock.ok());
  // Sixteen bytes of text fill one block, and a second one holds nothing but padding. The damaged
  // cases below are cut from these 32 bytes.
  ASSERT_EQ(oneBlock.value().size(), 32u);
  auto sealed = [](Cipher::Bytes ciphertext) {
    Cipher::Bytes joined = FixedIv();
    joined.insert(joined.end(), ciphertext.begin(), ciphertext.end());
    return Base64Encode(joined);
  };
  Cipher::Bytes firstBlockOnly(oneBlock.value().begin(), oneBlock.value().begin() + 16);
  // One whole block and four bytes of the next.
  Cipher::Bytes cutMidBlock(oneBlock.value().begin(), oneBlock.value().begin() + 20);

  struct Case {
    const char* what;
    std::string input;
    std::string_view messagePart;
  };
  const Case cases[] = {
      {"not Base64", "not base64!", "not Base64"},
      {"empty", "", "too short"},
      {"2 bytes", Base64Encode(AsBytes("ab")), "too short"},
      {"15 bytes", Base64Encode(AsBytes("fifteen bytes!!")), "too short"},
      {"vector alone", Base64Encode(FixedIv()), "too short"},
      {"cut inside a block", sealed(cutMidBlock), "whole number of blocks"},
      // The plaintext block ends in '!' (0x21), which is no padding.
      {"padding block missing", sealed(firstBlockOnly), "bad padding"},
  };
  // The message has to name the right cause, so that a length error cannot pass for a padding
  // error.
  for (const Case& c : cases) {
    Result<std::string> opened = Cipher::DecryptText(kKey, c.input);
    ASSERT_FALSE(opened.ok()) << c.what;
    EXPECT_NE(opened.error().message.find(c.messagePart), std::string::npos) << c.what << ": " << opened.error().message;
  }

  // A fixed vector keeps the wrong key's garbage (and its failing padding) the same every run.
  Cipher::Bytes good = Cipher::EncryptCbc(AsBytes(kKey), FixedIv(), AsBytes("text")).value();
  // CBC carries no checksum, so a wrong key shows only through invalid padding.
  EXPECT_FALSE(Cipher::DecryptCbc(AsBytes("fedcba9876543210"), FixedIv(), good).ok());
  EXPECT_FALSE(Cipher::DecryptText("short key", sealed(good)).ok());
  EXPECT_FALSE(Cipher::EncryptText("a key of the wrong length", "text").ok());
}

}  // namespace
}  // namespace eng

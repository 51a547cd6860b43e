/*
 * Feeds tables of byte strings to the UTF-8 functions and compares the results. Decoding puts a
 * replacement character where bytes are malformed, the validity check refuses such bytes outright,
 * and the cut function finds how much of a text fits a byte limit without splitting a character.
 */
#include "engine/core/utf8.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(Utf8, DecodesEveryLengthAndReplacesBadSequences) {
  struct Case {
    const char* name;
    std::string_view bytes;
    // One malformed sequence gives one replacement for all its bytes, as the three-byte surrogate
    // shows, while two invalid lead bytes give two.
    std::u32string expected;
  };
  const char32_t bad = kReplacementCharacter;
  // Some literals are split before "b" because a hex escape takes in every hex digit that follows
  // it.
  for (const Case& c : {
           Case{"ascii", "Ab", U"Ab"},
           Case{"two to four bytes", "\xc3\xa9\xed\x95\x9c\xf0\x9f\x98\x80", U"é한😀"},
           Case{"stray continuation", "a\x80" "b", {U'a', bad, U'b'}},
           Case{"truncated at the end", "a\xe2\x82", {U'a', bad}},
           Case{"truncated before ascii", "\xe2\x82" "b", {bad, U'b'}},
           Case{"overlong", "\xc0\xaf", {bad}},
           Case{"surrogate", "\xed\xa0\x80", {bad}},
           Case{"beyond U+10FFFF", "\xf4\x90\x80\x80", {bad}},
           Case{"invalid lead", "\xff\xfe", {bad, bad}},
       }) {
    const auto decoded = DecodeUtf8(c.bytes);
    EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), c.expected) << c.name;
  }
}

TEST(Utf8, ValidityIsStrict) {
  struct Case {
    std::string_view bytes;
    bool valid;
  };
  // The bytes f4 8f bf bf are U+10FFFF, the highest code point, and f4 90 80 80 is just past it.
  // The bytes e0 80 af spell a slash in three bytes, an overlong form.
  for (const Case& c : {
           Case{"", true},
           Case{"plain", true},
           Case{"\xc3\xa9\xed\x95\x9c\xf0\x9f\x98\x80", true},
           Case{"\xf4\x8f\xbf\xbf", true},
           Case{"a\x80", false},
           Case{"\xe2\x82", false},
           Case{"\xe2\x82" "b", false},
           Case{"\xc0\xaf", false},
           Case{"\xe0\x80\xaf", false},
           Case{"\xed\xa0\x80", false},
           Case{"\xf4\x90\x80\x80", false},
           Case{"\xff", false},
       }) {
    EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << testing::PrintToString(std::string(c.bytes));
  }
}

TEST(Utf8, CutsOnlyBetweenCharacters) {
  struct Case {
    std::string_view bytes;
    std::size_t maxBytes;
    std::size_t expected;
  };
  // "a" then a two-byte, a three-byte and a four-byte character: boundaries 0, 1, 3, 6, 10.
  const std::string_view text = "a\xc3\xa9\xed\x95\x9c\xf0\x9f\x98\x80";
  // A limit of 7 falls inside the character that starts at 6, so the cut steps back to 6.
  // Continuation bytes alone offer no boundary but 0.
  for (const Case& c : {
           Case{text, 100, 10},
           Case{text, 10, 10},
           Case{text, 9, 6},
           Case{text, 7, 6},
           Case{text, 6, 6},
           Case{text, 5, 3},
           Case{text, 2, 1},
           Case{text, 0, 0},
           Case{"\x80\x80\x80", 2, 0},
       }) {
    EXPECT_EQ(Utf8CutLength(c.bytes, c.maxBytes), c.expected) << c.maxBytes;
    EXPECT_LE(Utf8CutLength(c.bytes, c.maxBytes), c.maxBytes);
  }
}

}  // namespace
}  // namespace eng

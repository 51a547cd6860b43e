/*
 * Decodes a table of byte strings, well-formed and broken, and compares the complete result, so a
 * missing or surplus replacement character fails too.
 */
#include "engine/gfx/utf8.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(Utf8, DecodesEveryLengthAndReplacesBadSequences) {
  struct Case {
    const char* name;
    std::string_view bytes;
    std::u32string expected;
  };
  // A broken sequence gives one replacement together with its continuation bytes: ED A0 80 yields
  // one. FF FE yields two, as neither byte can start or continue a sequence.
  const char32_t bad = kReplacementCharacter;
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

}  // namespace
}  // namespace eng

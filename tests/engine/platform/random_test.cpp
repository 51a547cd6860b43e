/*
 * Checks that a seed fixes the sequence and that ranges are half-open: the lower end can turn up,
 * the upper end cannot. An empty or reversed range gives back its first argument.
 */
#include "engine/platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace eng {
namespace {

TEST(RandomTest, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  std::vector<std::uint64_t> first, second, other;
  for (int i = 0; i < 8; ++i) {
    first.push_back(a.NextBits());
    second.push_back(b.NextBits());
    other.push_back(c.NextBits());
  }
  EXPECT_EQ(first, second);
  EXPECT_NE(first, other);

  a.Seed(42);
  EXPECT_EQ(a.NextBits(), first[0]);
}

TEST(RandomTest, ValuesStayInTheirRanges) {
  // With a fixed seed the counts below are the same in every run, so the tolerance of 600 cannot
  // fail by chance.
  Random random(7);
  int counts[5] = {};
  for (int i = 0; i < 50000; ++i) {
    float value = random.Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LT(value, 1.0f);
    float scaled = random.Range(-2.5f, 2.5f);
    ASSERT_GE(scaled, -2.5f);
    ASSERT_LT(scaled, 2.5f);
    int pick = random.Range(3, 8);
    ASSERT_GE(pick, 3);
    ASSERT_LT(pick, 8);
    ++counts[pick - 3];
  }
  // Every value turns up about equally often (10000 each).
  for (int count : counts) EXPECT_NEAR(count, 10000, 600);

  EXPECT_EQ(random.Range(4, 4), 4);
  EXPECT_EQ(random.Range(9, 2), 9);
  EXPECT_EQ(random.Range(1.5f, 1.5f), 1.5f);
  // The width of this range does not fit in an int, so computing it as one would overflow.
  int wide = random.Range(INT_MIN, INT_MAX);
  EXPECT_LT(wide, INT_MAX);
}

}  // namespace
}  // namespace eng

/*
 * Exercises the core helpers by themselves, with no engine running: shuffle bag, timer, weighted
 * pick, integer points, and the string and array utilities. Bags, timers and points are fresh
 * objects in each test, while the weighted pick is called through static functions and has to be
 * reset before use. The bag tests assume no draw order, so they compare whole cycles as multisets.
 */
#include "core/ArrayExtensionMethods.h"
#include "core/ExtensionMethods.h"
#include "core/Point2.h"
#include "core/Point3.h"
#include "core/cRandomWeightedValue.h"
#include "core/cShuffleBag.h"
#include "core/cTimer.h"
#include "core/cUtils.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(ShuffleBag, EachCycleReturnsEveryElementOnce) {
  cShuffleBag<char> bag;
  bag.Add('A');
  bag.Add('B');
  bag.Add('C');
  std::multiset<char> first;
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(bag.HasFinished()) << "draw " << i;
    first.insert(bag.GetNext());
  }
  EXPECT_EQ(first, (std::multiset<char>{'A', 'B', 'C'}));
  EXPECT_TRUE(bag.HasFinished());  // from the third draw on
  std::multiset<char> second;
  for (int i = 0; i < 3; ++i) second.insert(bag.GetNext());
  EXPECT_EQ(second, first);
}

// Adding in the middle of a cycle drops its progress: one of 1, 2, 3 is already out, yet the next
// five draws give all of 1, 2, 3, 4, 4. A count of 0 adds nothing.
TEST(ShuffleBag, AddMidCycleRestartsOverAllElements) {
  cShuffleBag<int> bag;
  for (int v : {1, 2, 3}) bag.Add(v);
  const int drawn = bag.GetNext();
  bag.Add(4, 2);
  EXPECT_EQ(bag.GetNumberOfElements(), 5);
  std::multiset<int> cycle;
  for (int i = 0; i < 5; ++i) cycle.insert(bag.GetNext());
  EXPECT_EQ(cycle, (std::multiset<int>{1, 2, 3, 4, 4}));  // the drawn one is back in
  EXPECT_EQ(cycle.count(drawn), drawn == 4 ? 2u : 1u);
  bag.Add(9, 0);
  EXPECT_EQ(bag.GetNumberOfElements(), 5);
}

// With nothing to draw, GetNext returns the type's zero value, and the bag does not report a
// finished cycle.
TEST(ShuffleBag, EmptyBagGivesTheDefaultAndStaysUntouched) {
  cShuffleBag<int> ints;
  EXPECT_EQ(ints.GetNext(), 0);
  EXPECT_FALSE(ints.HasFinished());
  cShuffleBag<const char*> refs;
  EXPECT_EQ(refs.GetNext(), nullptr);
  ints.Add(5);
  ints.Clear();
  EXPECT_EQ(ints.GetNumberOfElements(), 0);
  EXPECT_EQ(ints.GetNext(), 0);
}

TEST(Timer, FiresOnTheThirdFrameOfFourTenthsAndCarriesTheOvershoot) {
  cTimer timer(1.0f);
  EXPECT_FLOAT_EQ(timer.GetPercentage(), 0.0f);
  EXPECT_FALSE(timer.Update(0.4f));
  EXPECT_FALSE(timer.Update(0.4f));
  EXPECT_GT(timer.GetPercentage(), 0.79f);
  EXPECT_TRUE(timer.Update(0.4f));
  EXPECT_NEAR(timer.GetTimeRemaining(), 0.8f, 1e-5f);
  EXPECT_EQ(timer.GetIterationCount(), 1);
  EXPECT_TRUE(timer.HasCompletedOnce());
}

// One update completes at most one round. 0.5 - 1.2 + 0.5 leaves -0.2, so even an update of zero
// length fires again.
TEST(Timer, ALongFrameFiresOnceAndAgainNextFrame) {
  cTimer timer(0.5f);
  EXPECT_TRUE(timer.Update(1.2f));
  EXPECT_LT(timer.GetTimeRemaining(), 0.0f);
  EXPECT_TRUE(timer.Update(0.0f));
  EXPECT_EQ(timer.GetIterationCount(), 2);
  timer.AddDuration(1.0f);
  EXPECT_FLOAT_EQ(timer.GetDuration(), 1.5f);
  timer.ResetTimer();
  EXPECT_EQ(timer.GetIterationCount(), 0);
  EXPECT_FLOAT_EQ(timer.GetTimeRemaining(), 1.5f);
}

TEST(RandomWeightedValue, PicksByRunningSum) {
  // The weights belong to the class, so any left by an earlier user must go first; an empty list
  // then picks -1.
  cRandomWeightedValue::Reset();
  EXPECT_EQ(cRandomWeightedValue::GetRandomItem(), -1);
  cRandomWeightedValue::AddWeighting(1.0f);
  cRandomWeightedValue::AddWeighting(3.0f);
  // The value is scaled by the total weight of 4: 0.2 becomes 0.8, inside the first weight, and
  // 0.5 becomes 2, past it.
  EXPECT_EQ(cRandomWeightedValue::GetItemForValue(0.2f), 0);  // 0.8 < 1
  EXPECT_EQ(cRandomWeightedValue::GetItemForValue(0.5f), 1);
  EXPECT_EQ(cRandomWeightedValue::GetItemForValue(1.0f), 1);  // the last weight is always reached
  const int picked = cRandomWeightedValue::GetRandomItem();
  EXPECT_TRUE(picked == 0 || picked == 1);
}

TEST(Points, ArithmeticTruncationHashAndText) {
  EXPECT_EQ(Point2(3, -2).ToString(), "(3, -2)");
  EXPECT_EQ(Point3(1, 2, 3).ToString(), "(1, 2, 3)");
  // The vector is truncated before the sum: (1.9, -1.9) becomes (1, -1), giving (2, 1). Truncating
  // afterwards would give (2, 0).
  EXPECT_EQ(Point2(1, 2) + glm::vec2(1.9f, -1.9f), Point2(2, 1));
  EXPECT_EQ(Point3(glm::vec3(-2.7f, 2.7f, 0.5f)), Point3(-2, 2, 0));
  EXPECT_EQ(2 * Point3(1, -2, 3), Point3(2, -4, 6));
  EXPECT_EQ(Point3(5, 5, 5) - Point3(1, 2, 3), Point3(4, 3, 2));
  EXPECT_EQ(static_cast<glm::vec3>(Point3(1, 2, 3)), glm::vec3(1, 2, 3));
  // The hash is x + 10000 * y, and Point3 adds 100000000 * z, so 7 + 30000 gives 30007.
  EXPECT_EQ(Point2(7, 3).GetHashCode(), 30007);
  EXPECT_EQ(Point3(1, 1, 1).GetHashCode(), 100010001);
  EXPECT_EQ(Point3(0, 0, 50).GetHashCode(), static_cast<int>(5000000000LL - 4294967296LL));  // wraps
}

// (10000, 0) and (0, 1) both hash to 10000: the typed comparison tells them apart, the untyped one
// does not. The types must still match, as Point2(1, 0) and Point3(1, 0, 0) share hash 1 and are
// unequal.
TEST(Points, UntypedEqualityGoesByHash) {
  EXPECT_NE(Point2(10000, 0), Point2(0, 1));
  EXPECT_TRUE(Point2(10000, 0).Equals(std::any(Point2(0, 1))));
  EXPECT_FALSE(Point2(1, 0).Equals(std::any(Point3(1, 0, 0))));
  EXPECT_FALSE(Point3(1, 0, 0).Equals(std::any(5)));
}

TEST(Utils, AppendStringAndArrayContains) {
  std::string text;
  cUtils::AppendString(&text, "one");
  cUtils::AppendString(&text, "two");
  EXPECT_EQ(text, "one\ntwo");
  cUtils::AppendString(nullptr, "ignored");

  const std::vector<int> values = {4, 8, 15, 16};
  // The last argument limits the search to that many leading entries: 16 sits at index 3 and is
  // missed with 3. A limit beyond the end stops at the end, and a negative one finds nothing.
  EXPECT_TRUE(cUtils::intArrayContainsIndex(15, values, 3));
  EXPECT_FALSE(cUtils::intArrayContainsIndex(16, values, 3));
  EXPECT_TRUE(cUtils::intArrayContainsIndex(16, values, 99));
  EXPECT_FALSE(cUtils::intArrayContainsIndex(4, values, -1));

  std::string builder = "abc";
  ExtensionMethods::Clear(&builder);
  EXPECT_TRUE(builder.empty());
  ExtensionMethods::Clear(nullptr);

  // Filled with 7 so that the zeros can only come from Populate.
  std::vector<std::vector<int>> grid(2, std::vector<int>(3, 7));
  ArrayExtensionMethods::Populate(grid);
  for (const auto& row : grid)
    for (int cell : row) EXPECT_EQ(cell, 0);
}

}  // namespace

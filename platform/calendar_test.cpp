#include "platform/calendar.h"

#include <gtest/gtest.h>

namespace {

TEST(Calendar, TodayIsAPlausibleLocalDateUnlessATestFixesIt) {
  plat::SetTodayForTests(std::nullopt);
  plat::CalendarDate now = plat::Today();
  EXPECT_GE(now.year, 2020);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  EXPECT_GE(now.day, 1);
  EXPECT_LE(now.day, 31);

  plat::SetTodayForTests(plat::CalendarDate{2006, 12, 25});
  EXPECT_EQ(plat::Today().year, 2006);
  EXPECT_EQ(plat::Today().month, 12);
  EXPECT_EQ(plat::Today().day, 25);
  plat::SetTodayForTests(std::nullopt);
  EXPECT_EQ(plat::Today().year, now.year);
}

}  // namespace

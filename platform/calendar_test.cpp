/*
 * Checks that both readings follow the clock by default and the fixed value while one is set; each
 * test clears its override at the end.
 */
#include "platform/calendar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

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

TEST(Calendar, NowIsTheLocalTimeOfDayUnlessATestFixesIt) {
  // Three hours east of Greenwich (POSIX writes the offset the other way).
  setenv("TZ", "XYZ-3", 1);
  // localtime_r need not reread TZ by itself, so tzset has to follow the change.
  tzset();
  plat::TimeOfDay local;
  std::time_t before, after;
  // Repeats until no second boundary fell between the two clock readings, so local and before name
  // the same second.
  do {
    before = std::time(nullptr);
    local = plat::Now();
    after = std::time(nullptr);
  } while (before != after);
  long utc = static_cast<long>(before % 86400);
  // The modulo wraps past midnight: 22:30 UTC is 81000, plus 10800 is 91800, which becomes 5400,
  // or 01:30.
  long expected = (utc + 3 * 3600) % 86400;
  EXPECT_EQ(local.hour * 3600 + local.minute * 60 + local.second, expected);

  plat::SetNowForTests(plat::TimeOfDay{23, 59, 59});
  EXPECT_EQ(plat::Now().hour, 23);
  EXPECT_EQ(plat::Now().second, 59);
  plat::SetNowForTests(std::nullopt);
  unsetenv("TZ");
  tzset();
}

}  // namespace

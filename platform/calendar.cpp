/*
 * Reads the local date and time of day from the system clock, unless a test has set the matching
 * override, which then wins until it is cleared.
 */
#include "platform/calendar.h"

#include <ctime>

namespace plat {

namespace {
std::optional<CalendarDate> fixedToday;
std::optional<TimeOfDay> fixedNow;

bool LocalNow(std::tm& local) {
  std::time_t now = std::time(nullptr);
  return localtime_r(&now, &local) != nullptr;
}
}  // namespace

CalendarDate Today() {
  if (fixedToday) return *fixedToday;
  std::tm local{};
  if (!LocalNow(local)) return CalendarDate{};
  // tm counts years from 1900 and months from 0, so 106 and 11 mean December 2006.
  return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void SetTodayForTests(std::optional<CalendarDate> date) { fixedToday = date; }

TimeOfDay Now() {
  if (fixedNow) return *fixedNow;
  std::tm local{};
  if (!LocalNow(local)) return TimeOfDay{};
  return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec};
}

void SetNowForTests(std::optional<TimeOfDay> time) { fixedNow = time; }

}  // namespace plat

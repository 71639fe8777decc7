#include "platform/calendar.h"

#include <ctime>

namespace plat {

namespace {
std::optional<CalendarDate> fixedToday;
}

CalendarDate Today() {
  if (fixedToday) return *fixedToday;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return CalendarDate{};
  return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void SetTodayForTests(std::optional<CalendarDate> date) { fixedToday = date; }

}  // namespace plat

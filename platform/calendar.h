// Today's date by the local clock. Tests fix it so dated records repeat.
#pragma once
#include <optional>

namespace plat {

struct CalendarDate {
  int year = 1970;
  int month = 1;  // 1-12
  int day = 1;    // 1-31
};

// The local date now, or the date a test fixed.
CalendarDate Today();
// Fixes the date Today() gives; nullopt returns to the clock.
void SetTodayForTests(std::optional<CalendarDate> date);

}  // namespace plat

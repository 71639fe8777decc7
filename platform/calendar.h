// Today's date and the time of day by the local clock. Tests fix them so
// dated records and clock texts repeat.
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

struct TimeOfDay {
  int hour = 0;    // 0-23
  int minute = 0;  // 0-59
  int second = 0;  // 0-59 (60 in a leap second)
};

// The local time now, or the time a test fixed.
TimeOfDay Now();
void SetNowForTests(std::optional<TimeOfDay> time);

}  // namespace plat

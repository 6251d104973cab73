/*
 * Reads the current time and converts it with localtime_r, shifting tm's year from 1900 and its
 * month from 0 into the struct's ranges.
 */
#include "platform/LocalTime.h"

#include <ctime>

namespace platform {

LocalTime LocalTime::Now() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    LocalTime l;
    l.year = tm.tm_year + 1900;
    l.month = tm.tm_mon + 1;
    l.day = tm.tm_mday;
    l.hour = tm.tm_hour;
    l.minute = tm.tm_min;
    l.second = tm.tm_sec;
    l.weekday = tm.tm_wday;
    return l;
}

} // namespace platform

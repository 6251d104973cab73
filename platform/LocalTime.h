#pragma once

namespace platform {

// The system's date and time in the local time zone.
struct LocalTime {
    int year = 0;
    int month = 0; // 1..12
    int day = 0;   // 1..31
    int hour = 0, minute = 0, second = 0;
    int weekday = 0; // 0 Sunday .. 6 Saturday

    static LocalTime Now();
};

} // namespace platform

#pragma once

#include <string>

// A calendar date and time of day.
class TDateTime {
public:
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;

    static TDateTime Create(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Fills every field from the system clock.
    void Set_DateTimeCurrent();
    // The date written by a format read in runs of equal characters: Y/YY the last two digits of the year,
    // YYYY four digits; M/MM the month, MMM/MMMM its name; D/DD the day, DDD/DDDD the weekday name;
    // H/HH, N/NN, S/SS hour, minute and second. Other runs are copied unchanged.
    static std::string Get_String(const TDateTime& date, const std::string& format);
    // 0 Sunday .. 6 Saturday.
    int WeekDay() const;
};

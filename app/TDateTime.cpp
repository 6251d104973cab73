/*
 * Holds a date and time as six plain integers and writes it out through a small format language.
 * Create and Set_DateTimeCurrent fill the fields, with no range checks. Get_String walks the
 * format in runs of one repeated character and turns each recognised run into digits or a name.
 * WeekDay supplies the weekday used by the D runs.
 */
#include "app/TDateTime.h"

#include "platform/LocalTime.h"

namespace {
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The number in exactly `width` digits: cut to its last digits or padded with zeros on the left.
std::string Digits(int value, size_t width) {
    // The sign is dropped, so -5 at width 2 gives "05".
    std::string s = std::to_string(value < 0 ? -value : value);
    // Extra digits keep only the last ones: 2024 at width 2 gives "24", while 7 at width 2 is
    // padded to "07".
    if (s.size() > width) return s.substr(s.size() - width);
    return std::string(width - s.size(), '0') + s;
}
} // namespace

TDateTime TDateTime::Create(int year, int month, int day, int hour, int minute, int second) {
    TDateTime d;
    d.Year = year;
    d.Month = month;
    d.Day = day;
    d.Hour = hour;
    d.Minute = minute;
    d.Second = second;
    return d;
}

void TDateTime::Set_DateTimeCurrent() {
    auto now = platform::LocalTime::Now();
    Year = now.year;
    Month = now.month;
    Day = now.day;
    Hour = now.hour;
    Minute = now.minute;
    Second = now.second;
}

int TDateTime::WeekDay() const {
    // Zeller-style count for the Gregorian calendar.
    static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // A month outside 1..12 counts as 1 so the table lookup stays in range. January and February
    // count as the end of the previous year, so a leap day falls at that year's end.
    int y = Year, m = Month < 1 || Month > 12 ? 1 : Month;
    if (m < 3) y -= 1;
    int w = (y + y / 4 - y / 100 + y / 400 + t[m - 1] + Day) % 7;
    // Division and remainder round toward zero in C++, so a negative year can leave w below zero;
    // adding 7 brings it back into 0..6.
    return w < 0 ? w + 7 : w;
}

std::string TDateTime::Get_String(const TDateTime& date, const std::string& format) {
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        size_t run = 1;
        // The run covers every equal character that follows, so "YYYY-MM" is read as the runs
        // YYYY, - and MM.
        while (i + run < format.size() && format[i + run] == c)
            run++;
        std::string piece = format.substr(i, run);
        bool monthOk = date.Month >= 1 && date.Month <= 12;
        switch (c) {
        case 'Y':
            // Runs of three, or of five or more, Y keep piece as the original text, as does a run
            // of any unrecognised character.
            if (run <= 2)
                piece = Digits(date.Year, 2);
            else if (run == 4)
                piece = Digits(date.Year, 4);
            break;
        case 'M':
            // MMM and MMMM need a month in 1..12 to pick a name; otherwise the run is copied as
            // written.
            if (run <= 2)
                piece = Digits(date.Month, run);
            else if (run <= 4 && monthOk)
                piece =
                    run == 3 ? std::string(kMonths[date.Month - 1]).substr(0, 3) : kMonths[date.Month - 1];
            break;
        case 'D':
            if (run <= 2)
                piece = Digits(date.Day, run);
            else if (run <= 4)
                piece = run == 3 ? std::string(kDays[date.WeekDay()]).substr(0, 3) : kDays[date.WeekDay()];
            break;
        case 'H':
            if (run <= 2) piece = Digits(date.Hour, run);
            break;
        case 'N':
            if (run <= 2) piece = Digits(date.Minute, run);
            break;
        case 'S':
            if (run <= 2) piece = Digits(date.Second, run);
            break;
        default:
            break;
        }
        out += piece;
        i += run;
    }
    return out;
}

// The birth-date rules: which inputs may be used, and which sign and remedy a date gives.
#pragma once

#include "engine/Translatable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace modZelvane {

// The birth details of one reading: what a proceed that passes validation accepts, or what a
// reading file holds. Each window that shows a reading keeps its own; nothing is program-wide.
struct BirthDetails {
    std::string strUserName;
    std::int16_t intBirthDay = 0;
    std::string strBirthMonth;
    std::int16_t intBirthYear = 0;
    std::string strSunSign;
    std::string strRemedyName;
    // The time of birth as the reading keeps it, "HH:MM" or, for a time the clocks showed
    // twice, "HH:MM+HH:MM" with its offset from UTC; empty when not known.
    std::string strBirthTime;
    // The time-zone database's name of the birth's zone ("Europe/Berlin"); empty for the
    // computer's own zone.
    std::string strBirthZone;
};

// What the input page's three lists hold: the month names, days 1 to 31 and these years,
// as decimal texts without leading zeros.
// The English names are also what a reading and its file keep, whatever the user's language.
inline constexpr std::array<std::string_view, 12> kMonthNames{
    ZELVANE_TR_NOOP("SunSign", "January"),   ZELVANE_TR_NOOP("SunSign", "February"),
    ZELVANE_TR_NOOP("SunSign", "March"),     ZELVANE_TR_NOOP("SunSign", "April"),
    ZELVANE_TR_NOOP("SunSign", "May"),       ZELVANE_TR_NOOP("SunSign", "June"),
    ZELVANE_TR_NOOP("SunSign", "July"),      ZELVANE_TR_NOOP("SunSign", "August"),
    ZELVANE_TR_NOOP("SunSign", "September"), ZELVANE_TR_NOOP("SunSign", "October"),
    ZELVANE_TR_NOOP("SunSign", "November"),  ZELVANE_TR_NOOP("SunSign", "December")};
inline constexpr int kFirstListYear = 1900;
inline constexpr int kLastListYear = 2050;

// The list position of a text exactly as its list shows it, or nothing.
std::optional<int> MonthPosition(std::string_view monthName) noexcept;
std::optional<int> DayPosition(std::string_view dayText) noexcept;
std::optional<int> YearPosition(std::string_view yearText) noexcept;

struct SunSignChoice {
    std::string_view sign;
    std::string_view remedy;
};

// Month names from "January" to "November" pick their row; any other name takes December's.
SunSignChoice SelectSunSign(std::string_view birthMonth, int birthDay) noexcept;

// A sign of SignTable's row (0 Aries ... 11 Pisces) with the remedy that always goes with it.
SunSignChoice SignChoice(std::size_t signRow) noexcept;

// The note of a birth on or next to the day the Sun changed sign, with %1 for the earlier
// sign's name and %2 for the later one's.
inline constexpr std::string_view kCuspNoteTemplate =
    ZELVANE_TR_NOOP("SunSign", "Born on the cusp of %1 and %2: signs change around this day.");

// Shown with every remedy.
inline constexpr std::string_view kHealthNotice = ZELVANE_TR_NOOP(
    "SunSign",
    "This reading is not medical advice. Lasting or serious complaints belong with a doctor.");

enum class MessageIcon { Error, Information };

enum class DateCheck {
    Accepted,
    MissingName,      // "Please Enter Your Name", error icon, focus to the name box
    BadFebruaryDay,   // "Please Enter Correct Date Or Month!", information icon
    BadThirtyDayMonth // "Please Enter Correct Date Or Month !", information icon
};

std::string_view MessageText(DateCheck check) noexcept;
MessageIcon MessageIconOf(DateCheck check) noexcept;

// Which years have a 29 February. The calendar's: every fourth year, but of the centuries only
// those divisible by 400 (1900 has none, 2000 has one). Versions of the program before counted
// every fourth year, centuries included, and could save 29 February 1900: their reading files
// are read by that rule, which differs from the calendar's in 1900 alone, so they still open.
enum class LeapYearRule { Calendar, EveryFourthYear };

// Checks in order: the trimmed name, then February days, then day 31 of a 30-day month.
// Month and day are list positions (0-based); the year is the year list's text.
DateCheck ValidateBirthDate(std::string_view nameText, int monthPosition, int dayPosition,
                            std::string_view yearText,
                            LeapYearRule leapYears = LeapYearRule::Calendar) noexcept;

// What a proceed stores for an accepted input, from the name box's and the lists' texts: the
// trimmed name, month, day and year, then the sign and remedy of the date.
BirthDetails AcceptBirthDetails(std::string_view nameText, std::string_view monthText,
                                std::string_view dayText, std::string_view yearText);

// Leading and trailing blanks (spaces) removed, nothing else.
std::string_view TrimBlanks(std::string_view text) noexcept;

// The name as a reading keeps it (UTF-8): control characters (C0, DEL and C1) removed, as they
// cannot be seen and, scrambled into the reading file, could become line breaks, and so are the
// line and paragraph separators (U+2028, U+2029); then blanks trimmed.
std::string AcceptedName(std::string_view nameText);

// The whole number a list text holds once blanks are removed; 0 when it holds none.
std::int16_t ParseListNumber(std::string_view text) noexcept;

} // namespace modZelvane

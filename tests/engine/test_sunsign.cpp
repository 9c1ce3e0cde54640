/*
 * Tests the date-to-sign rule, the birth-date validator, the name and list-number helpers, and the
 * choice of a sign by its row. SelectSunSign is checked on both sides of each cut-off and over
 * every day of a leap year. In those checks, FindSign and FindRemedy tie each answer to a row of
 * the static tables. ValidateBirthDate takes zero-based list positions for month and day, the year
 * as text, and an optional leap-year rule. The texts and icons of the refusal messages are pinned
 * exactly.
 */
#include "engine/SignTable.h"
#include "engine/SunSign.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace modZelvane;

namespace {
// These are the exact spellings SelectSunSign compares against. The day counts include 29
// February, so the sweep also covers the leap day.
constexpr std::array<const char *, 12> kMonths{"January",   "February", "March",    "April",
                                               "May",       "June",     "July",     "August",
                                               "September", "October",  "November", "December"};
constexpr std::array<int, 12> kDaysInLeapYear{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
} // namespace

TEST(SelectSunSign, BothSidesOfEveryCutOff)
{
    // One expected answer. Sign and remedy are compared as a pair.
    struct Case {
        const char *month;
        int day;
        const char *sign;
        const char *remedy;
    };
    // The rows go in pairs: the last day of one sign, then the first day of the next. For example,
    // January 19 is Capricorn and January 20 is Aquarius. The month name is matched exactly, so "
    // January" 25 falls to December's row, where day 25 ≥ 21 gives Capricorn, not Aquarius.
    const Case cases[] = {
        {"January", 19, "Capricorn", "Natrum Sulphuricum"},
        {"January", 20, "Aquarius", "Natrum Muriaticum"},
        {"February", 18, "Aquarius", "Natrum Muriaticum"},
        {"February", 19, "Pisces", "Ferrum Phosphoricum"},
        {"March", 20, "Pisces", "Ferrum Phosphoricum"},
        {"March", 21, "Aries", "Calcarea Phosphorica"},
        {"April", 20, "Aries", "Calcarea Phosphorica"},
        {"April", 21, "Taurus", "Natrum Phosphoricum"},
        {"May", 20, "Taurus", "Natrum Phosphoricum"},
        {"May", 21, "Gemini", "Kali Muriaticum"},
        {"June", 20, "Gemini", "Kali Muriaticum"},
        {"June", 21, "Cancer", "Calcarea Fluorata"},
        {"July", 20, "Cancer", "Calcarea Fluorata"},
        {"July", 21, "Leo", "Magnesia Phosphorica"},
        {"August", 21, "Leo", "Magnesia Phosphorica"},
        {"August", 22, "Virgo", "Kali Phosphoricum"},
        {"September", 23, "Virgo", "Kali Phosphoricum"},
        {"September", 24, "Libra", "Kali Sulphuricum"},
        {"October", 23, "Libra", "Kali Sulphuricum"},
        {"October", 24, "Scorpio", "Calcarea Sulphurica"},
        {"November", 22, "Scorpio", "Calcarea Sulphurica"},
        {"November", 23, "Sagittarius", "Silicea"},
        {"December", 20, "Sagittarius", "Silicea"},
        {"December", 21, "Capricorn", "Natrum Sulphuricum"},
        // Any name that is not January to November takes December's row.
        {"december", 25, "Capricorn", "Natrum Sulphuricum"},
        {"", 1, "Sagittarius", "Silicea"},
        {" January", 25, "Capricorn", "Natrum Sulphuricum"},
    };
    for (const Case &c : cases) {
        // Many cases share one loop, so the trace labels any failure with its month and day.
        SCOPED_TRACE(std::string(c.month) + " " + std::to_string(c.day));
        const SunSignChoice choice = SelectSunSign(c.month, c.day);
        EXPECT_EQ(choice.sign, c.sign);
        EXPECT_EQ(choice.remedy, c.remedy);
    }
}

// Every day of a leap year gives a sign of the table, always with that sign's own remedy,
// and the signs follow each other in zodiac order through the year.
TEST(SelectSunSign, LeapYearSweepKeepsThePairing)
{
    // This is indexed by table row, Aries at 0. It relies on SignTable holding the signs in this
    // zodiac order.
    const std::array<std::pair<const char *, const char *>, 12> pairing{{
        {"Aries", "Calcarea Phosphorica"},
        {"Taurus", "Natrum Phosphoricum"},
        {"Gemini", "Kali Muriaticum"},
        {"Cancer", "Calcarea Fluorata"},
        {"Leo", "Magnesia Phosphorica"},
        {"Virgo", "Kali Phosphoricum"},
        {"Libra", "Kali Sulphuricum"},
        {"Scorpio", "Calcarea Sulphurica"},
        {"Sagittarius", "Silicea"},
        {"Capricorn", "Natrum Sulphuricum"},
        {"Aquarius", "Natrum Muriaticum"},
        {"Pisces", "Ferrum Phosphoricum"},
    }};
    // The sweep starts from Capricorn because 1 January is a Capricorn day, so the first day
    // counts as no change.
    std::size_t previousRow = *FindSign("Capricorn");
    int changes = 0;
    for (std::size_t m = 0; m < kMonths.size(); ++m) {
        for (int day = 1; day <= kDaysInLeapYear[m]; ++day) {
            SCOPED_TRACE(std::string(kMonths[m]) + " " + std::to_string(day));
            const SunSignChoice choice = SelectSunSign(kMonths[m], day);
            const auto row = FindSign(choice.sign);
            // ASSERT stops the test before a failed lookup could be dereferenced.
            ASSERT_TRUE(row.has_value());
            EXPECT_EQ(choice.remedy, pairing[*row].second);
            ASSERT_TRUE(FindRemedy(choice.remedy).has_value());
            // A change of sign must move exactly one row on, wrapping Pisces (11) to Aries (0)
            // through % 12. There is one change per month, Capricorn to Aquarius in January
            // through Sagittarius to Capricorn in December, so 12 in all.
            if (*row != previousRow) {
                EXPECT_EQ(*row, (previousRow + 1) % 12);
                ++changes;
            }
            previousRow = *row;
        }
    }
    EXPECT_EQ(changes, 12);
}

TEST(ValidateBirthDate, RefusalsAndTheirMessages)
{
    // Month and day are zero-based list positions, so {1, 28} means 29 February. The year is kept
    // as text, as the form gives it.
    struct Case {
        const char *name;
        int month; // list position
        int day;   // list position
        const char *year;
        DateCheck expected;
        // Most rows leave the rule at its default, the calendar's leap years.
        LeapYearRule leapYears = LeapYearRule::Calendar;
    };
    // Worked positions: {3, 30} is 31 April, {1, 29} is 30 February, and {0, 30} is 31 January. 29
    // February 1900 is refused under Calendar but accepted under EveryFourthYear. A February
    // refusal comes out as BadFebruaryDay, and the 30-day months come out as BadThirtyDayMonth.
    const Case cases[] = {
        {"", 0, 0, "1900", DateCheck::MissingName},
        {"   ", 0, 0, "1900", DateCheck::MissingName},
        // Control characters cannot be seen: with blanks only, the box looks empty.
        {" \x05\b\x7f ", 0, 0, "1900", DateCheck::MissingName},
        {"\x05Ann", 0, 0, "1900", DateCheck::Accepted},
        // So are C1 controls and the line and paragraph separators (U+0085, U+2028, U+2029).
        {" \xc2\x85\xe2\x80\xa8\xe2\x80\xa9\xc2\x9f ", 0, 0, "1900", DateCheck::MissingName},
        // The name check comes first, even for an impossible date.
        {"", 1, 30, "2001", DateCheck::MissingName},
        {" Ann ", 0, 0, "1900", DateCheck::Accepted},
        // The calendar's leap years: 1900, a century not divisible by 400, has no 29 February.
        {"Ann", 1, 28, "1900", DateCheck::BadFebruaryDay},
        {"Ann", 1, 27, "1900", DateCheck::Accepted},
        {"Ann", 1, 28, "2000", DateCheck::Accepted},
        {"Ann", 1, 28, "1904", DateCheck::Accepted},
        // Reading files of earlier versions: every fourth year, centuries included.
        {"Ann", 1, 28, "1900", DateCheck::Accepted, LeapYearRule::EveryFourthYear},
        {"Ann", 1, 28, "1901", DateCheck::BadFebruaryDay, LeapYearRule::EveryFourthYear},
        {"Ann", 1, 29, "1900", DateCheck::BadFebruaryDay, LeapYearRule::EveryFourthYear},
        {"Ann", 1, 28, "2001", DateCheck::BadFebruaryDay},
        {"Ann", 1, 27, "2001", DateCheck::Accepted},
        {"Ann", 1, 29, "2000", DateCheck::BadFebruaryDay},
        {"Ann", 1, 30, "2000", DateCheck::BadFebruaryDay},
        {"Ann", 1, 29, "2001", DateCheck::BadFebruaryDay},
        {"Ann", 1, 30, "2001", DateCheck::BadFebruaryDay},
        {"Ann", 3, 30, "1999", DateCheck::BadThirtyDayMonth},
        {"Ann", 5, 30, "1999", DateCheck::BadThirtyDayMonth},
        {"Ann", 8, 30, "1999", DateCheck::BadThirtyDayMonth},
        {"Ann", 10, 30, "1999", DateCheck::BadThirtyDayMonth},
        {"Ann", 3, 29, "1999", DateCheck::Accepted},
        {"Ann", 0, 30, "1999", DateCheck::Accepted},
        {"Ann", 11, 30, "1999", DateCheck::Accepted},
        {"Ann", 6, 30, "2050", DateCheck::Accepted},
    };
    for (const Case &c : cases) {
        // Quotes around the name show any leading or trailing blanks in the trace. The rule is
        // added only when it is not the default.
        SCOPED_TRACE(std::string("'") + c.name + "' " + std::to_string(c.month) + "/" +
                     std::to_string(c.day) + "/" + c.year +
                     (c.leapYears == LeapYearRule::EveryFourthYear ? " every fourth year" : ""));
        // The rule is passed on every call, the default included.
        EXPECT_EQ(ValidateBirthDate(c.name, c.month, c.day, c.year, c.leapYears), c.expected);
    }
}

// A missing name uses the Error icon. Both date refusals use the Information icon.
TEST(ValidateBirthDate, MessageTextsAndIcons)
{
    EXPECT_EQ(MessageText(DateCheck::MissingName), "Please Enter Your Name");
    EXPECT_EQ(MessageIconOf(DateCheck::MissingName), MessageIcon::Error);
    // The two date messages differ only by the blank before the exclamation mark.
    EXPECT_EQ(MessageText(DateCheck::BadFebruaryDay), "Please Enter Correct Date Or Month!");
    EXPECT_EQ(MessageIconOf(DateCheck::BadFebruaryDay), MessageIcon::Information);
    EXPECT_EQ(MessageText(DateCheck::BadThirtyDayMonth), "Please Enter Correct Date Or Month !");
    EXPECT_EQ(MessageIconOf(DateCheck::BadThirtyDayMonth), MessageIcon::Information);
}

// Per these expectations, TrimBlanks removes only spaces at both ends. AcceptedName also drops
// control characters, then trims.
TEST(ListText, TrimAndNumber)
{
    EXPECT_EQ(TrimBlanks("  Ann Lee  "), "Ann Lee");
    EXPECT_EQ(TrimBlanks("\tAnn "), "\tAnn"); // only blanks are removed
    EXPECT_EQ(TrimBlanks("    "), "");
    // The backspace, 0x05, CR, LF and DEL are dropped. The space between the words stays, and the
    // outer spaces are trimmed.
    EXPECT_EQ(AcceptedName(" Bob\b\x05 Smith\r\n\x7f "), "Bob Smith");
    // The trailing tab is dropped as a control character, while the two-byte UTF-8 letter stays
    // intact.
    EXPECT_EQ(AcceptedName("\x01 Zo\xc3\xab\t"), "Zo\xc3\xab"); // UTF-8 bytes kept
    // C1 controls (U+0080, U+0085, U+009F) and U+2028, U+2029 go; their neighbours
    // (U+00A0, U+2027, U+202A) and a lone lead byte stay.
    EXPECT_EQ(AcceptedName("A\xc2\x80n\xc2\x85n\xc2\x9f \xe2\x80\xa8L\xe2\x80\xa9"
                           "ee"),
              "Ann Lee");
    EXPECT_EQ(AcceptedName("\xc2\xa0\xe2\x80\xa7\xe2\x80\xaa\xc2"),
              "\xc2\xa0\xe2\x80\xa7\xe2\x80\xaa\xc2");
    // Blanks around the number are ignored. Empty text gives 0.
    EXPECT_EQ(ParseListNumber(" 31 "), 31);
    EXPECT_EQ(ParseListNumber("2050"), 2050);
    EXPECT_EQ(ParseListNumber(""), 0);
}

// Each sign in zodiac order comes with the remedy the date rule pairs it with.
TEST(SignChoice, EachSignWithItsRemedy)
{
    for (std::size_t m = 0; m < kMonths.size(); ++m) {
        // Each month holds two signs. Day 1 lies before the month's cut-off and day 28 after it,
        // so both are reached.
        for (int day : {1, 28}) {
            const SunSignChoice byDate = SelectSunSign(kMonths[m], day);
            const auto row = FindSign(byDate.sign);
            ASSERT_TRUE(row.has_value());
            // The choice built from the row must give the same pair as the date rule.
            const SunSignChoice bySign = SignChoice(*row);
            EXPECT_EQ(bySign.sign, byDate.sign);
            EXPECT_EQ(bySign.remedy, byDate.remedy);
        }
    }
    // Row 0 is Aries and row 11 carries Pisces's remedy, pinning both ends of the order.
    EXPECT_EQ(SignChoice(0).sign, "Aries");
    EXPECT_EQ(SignChoice(11).remedy, "Ferrum Phosphoricum");
}

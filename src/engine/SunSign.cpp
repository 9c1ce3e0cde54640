/*
 * Turns a birth month and day into a sun sign with its tissue-salt remedy, cleans and checks the
 * input page's texts, and maps list texts to list positions. SelectSunSign finds the month's row
 * in a cut-off table, whose last row also takes unknown names, and picks one of that row's two
 * signs by the day. AcceptBirthDetails cleans the name, reads day and year leniently and stores
 * the chosen sign and remedy. Name cleaning and the blank-name check share droppedLength, so both
 * skip the same characters.
 */
#include "engine/SunSign.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <system_error>

namespace modZelvane {

namespace {
struct CutOffRow {
    std::string_view month;
    int cutOff;
    SunSignChoice upToCutOff;
    SunSignChoice afterCutOff;
};

// The same sign-and-remedy pairs feed both the month table and SignChoice, so a sign always
// carries one remedy.
constexpr SunSignChoice kAries{"Aries", "Calcarea Phosphorica"};
constexpr SunSignChoice kTaurus{"Taurus", "Natrum Phosphoricum"};
constexpr SunSignChoice kGemini{"Gemini", "Kali Muriaticum"};
constexpr SunSignChoice kCancer{"Cancer", "Calcarea Fluorata"};
constexpr SunSignChoice kLeo{"Leo", "Magnesia Phosphorica"};
constexpr SunSignChoice kVirgo{"Virgo", "Kali Phosphoricum"};
constexpr SunSignChoice kLibra{"Libra", "Kali Sulphuricum"};
constexpr SunSignChoice kScorpio{"Scorpio", "Calcarea Sulphurica"};
constexpr SunSignChoice kSagittarius{"Sagittarius", "Silicea"};
constexpr SunSignChoice kCapricorn{"Capricorn", "Natrum Sulphuricum"};
constexpr SunSignChoice kAquarius{"Aquarius", "Natrum Muriaticum"};
constexpr SunSignChoice kPisces{"Pisces", "Ferrum Phosphoricum"};

// The last row stands for every month name not matched before it.
constexpr std::array<CutOffRow, 12> kCutOffs{{
    {"January", 19, kCapricorn, kAquarius},
    {"February", 18, kAquarius, kPisces},
    {"March", 20, kPisces, kAries},
    {"April", 20, kAries, kTaurus},
    {"May", 20, kTaurus, kGemini},
    {"June", 20, kGemini, kCancer},
    {"July", 20, kCancer, kLeo},
    {"August", 21, kLeo, kVirgo},
    {"September", 23, kVirgo, kLibra},
    {"October", 23, kLibra, kScorpio},
    {"November", 22, kScorpio, kSagittarius},
    {"December", 20, kSagittarius, kCapricorn},
}};

constexpr int kFebruary = 1;

const CutOffRow &rowOf(std::string_view birthMonth) noexcept
{
    // Stops before the last row, so December's row is returned for December and for any name not
    // matched exactly, such as "june" or " June".
    for (std::size_t i = 0; i + 1 < kCutOffs.size(); ++i) {
        if (kCutOffs[i].month == birthMonth)
            return kCutOffs[i];
    }
    return kCutOffs.back();
}
} // namespace

SunSignChoice SignChoice(std::size_t signRow) noexcept
{
    static constexpr std::array<SunSignChoice, 12> kZodiac{
        kAries, kTaurus,  kGemini,      kCancer,    kLeo,      kVirgo,
        kLibra, kScorpio, kSagittarius, kCapricorn, kAquarius, kPisces};
    // The modulo wraps rows past the end instead of reading outside the array: row 12 gives Aries.
    return kZodiac[signRow % kZodiac.size()];
}

SunSignChoice SelectSunSign(std::string_view birthMonth, int birthDay) noexcept
{
    const CutOffRow &row = rowOf(birthMonth);
    // Example: March's cut-off is 20, so day 20 gives Pisces and day 21 gives Aries.
    return birthDay <= row.cutOff ? row.upToCutOff : row.afterCutOff;
}

namespace {
// A decimal text without sign, blanks or leading zeros, between low and high.
std::optional<int> listNumber(std::string_view text, int low, int high) noexcept
{
    // from_chars would take leading zeros, so they are refused here: "0" and "07" give nothing.
    if (text.empty() || text.front() == '0')
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be read, so "12 " or "12a" is refused; "-5" parses but falls below low.
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}
} // namespace

std::optional<int> MonthPosition(std::string_view monthName) noexcept
{
    for (std::size_t i = 0; i < kMonthNames.size(); ++i) {
        if (kMonthNames[i] == monthName)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

std::optional<int> DayPosition(std::string_view dayText) noexcept
{
    const auto day = listNumber(dayText, 1, 31);
    return day ? std::optional<int>(*day - 1) : std::nullopt;
}

std::optional<int> YearPosition(std::string_view yearText) noexcept
{
    const auto year = listNumber(yearText, kFirstListYear, kLastListYear);
    return year ? std::optional<int>(*year - kFirstListYear) : std::nullopt;
}

BirthDetails AcceptBirthDetails(std::string_view nameText, std::string_view monthText,
                                std::string_view dayText, std::string_view yearText)
{
    BirthDetails details;
    details.strUserName = AcceptedName(nameText);
    details.intBirthDay = ParseListNumber(dayText);
    // The month is kept trimmed but unchecked; SelectSunSign sends a name it does not know to
    // December's row.
    details.strBirthMonth = std::string(TrimBlanks(monthText));
    details.intBirthYear = ParseListNumber(yearText);
    const SunSignChoice choice = SelectSunSign(details.strBirthMonth, details.intBirthDay);
    details.strSunSign = std::string(choice.sign);
    details.strRemedyName = std::string(choice.remedy);
    return details;
}

std::string_view TrimBlanks(std::string_view text) noexcept
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    // Keeps first to last non-blank inclusive: "  ab " has first 2 and last 3, so length 2.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

namespace {
// The length in bytes of the character at `at` when a name drops it, else 0: the C0 and C1
// controls and DEL, which cannot be seen and could become line breaks in the reading file, and
// the line and paragraph separators (U+2028, U+2029), which break the heading's line.
std::size_t droppedLength(std::string_view text, std::size_t at) noexcept
{
    const auto byte = [&](std::size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    };
    const unsigned char first = byte(at);
    if (first < 0x20 || first == 0x7F)
        return 1;
    // In UTF-8 the C1 controls U+0080 to U+009F are C2 followed by 80 to 9F; U+2028 and U+2029 are
    // E2 80 A8 and E2 80 A9.
    if (first == 0xC2 && byte(at + 1) >= 0x80 && byte(at + 1) <= 0x9F)
        return 2;
    if (first == 0xE2 && byte(at + 1) == 0x80 && (byte(at + 2) == 0xA8 || byte(at + 2) == 0xA9))
        return 3;
    return 0;
}
} // namespace

std::string AcceptedName(std::string_view nameText)
{
    std::string name;
    name.reserve(nameText.size());
    for (std::size_t i = 0; i < nameText.size();) {
        // The whole encoded character is skipped, so none of its bytes remain: "Ann\x01e" becomes
        // "Anne".
        if (const std::size_t dropped = droppedLength(nameText, i)) {
            i += dropped;
        } else {
            name.push_back(nameText[i]);
            ++i;
        }
    }
    return std::string(TrimBlanks(name));
}

std::int16_t ParseListNumber(std::string_view text) noexcept
{
    // A leading number is read and the rest ignored, so "12x" gives 12; text with no leading
    // digit, or a number outside the int16 range, leaves 0.
    const std::string_view digits = TrimBlanks(text);
    std::int16_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

DateCheck ValidateBirthDate(std::string_view nameText, int monthPosition, int dayPosition,
                            std::string_view yearText, LeapYearRule leapYears) noexcept
{
    // A name of blanks and characters a name drops only is as good as none.
    bool blank = true;
    for (std::size_t i = 0; blank && i < nameText.size();) {
        const std::size_t dropped = droppedLength(nameText, i);
        // Stops at the first character that is neither dropped nor a blank; dropped sequences are
        // stepped over whole, other characters a byte at a time.
        blank = dropped > 0 || nameText[i] == ' ';
        i += std::max<std::size_t>(dropped, 1);
    }
    if (blank)
        return DateCheck::MissingName;

    // An unreadable year gives 0, which both leap rules count as a leap year.
    const int year = ParseListNumber(yearText);
    // Example: 1900 is common under Calendar (divisible by 100, not by 400) but leap under
    // EveryFourthYear; 2000 is leap under both.
    const bool leapYear = year % 4 == 0 && (leapYears == LeapYearRule::EveryFourthYear ||
                                            year % 100 != 0 || year % 400 == 0);
    if (monthPosition == kFebruary) {
        // Positions are 0-based: 28 is 29 February, refused in common years; in leap years refusal
        // starts at 29, the 30th, up to 30, the list's last day.
        const int firstRefusedPosition = leapYear ? 29 : 28;
        if (dayPosition >= firstRefusedPosition && dayPosition <= 30)
            return DateCheck::BadFebruaryDay;
    }

    // Positions 3, 5, 8 and 10 are April, June, September and November, and position 30 is their
    // 31st.
    const bool thirtyDayMonth =
        monthPosition == 3 || monthPosition == 5 || monthPosition == 8 || monthPosition == 10;
    if (thirtyDayMonth && dayPosition == 30)
        return DateCheck::BadThirtyDayMonth;

    return DateCheck::Accepted;
}

std::string_view MessageText(DateCheck check) noexcept
{
    switch (check) {
    case DateCheck::MissingName:
        return ZELVANE_TR_NOOP("SunSign", "Please Enter Your Name");
    case DateCheck::BadFebruaryDay:
        return ZELVANE_TR_NOOP("SunSign", "Please Enter Correct Date Or Month!");
    case DateCheck::BadThirtyDayMonth:
        return ZELVANE_TR_NOOP("SunSign", "Please Enter Correct Date Or Month !");
    case DateCheck::Accepted:
        break;
    }
    return {};
}

MessageIcon MessageIconOf(DateCheck check) noexcept
{
    // Only a missing name is an error; Accepted maps to Information as well.
    return check == DateCheck::MissingName ? MessageIcon::Error : MessageIcon::Information;
}

} // namespace modZelvane

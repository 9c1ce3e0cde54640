/*
 * Checks the contents of the static SignTable and RemedyTable, and the exact-match lookups
 * FindSign and FindRemedy that return a row index. The structure follows zodiac order: elements
 * repeat every four rows and qualities every three. Prose fields are checked within ±5% of
 * recorded lengths, so a small edit passes but a lost or swapped text fails. The last test ties
 * every answer of SelectSunSign to a row of both tables.
 */
#include "engine/SignTable.h"
#include "engine/SunSign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace modZelvane;

namespace {
// Counts non-overlapping matches, resuming each search just past the previous match. For example,
// "8, 2" with ", " gives 1.
std::size_t countOf(std::string_view text, std::string_view separator)
{
    std::size_t count = 0;
    for (auto pos = text.find(separator); pos != std::string_view::npos;
         pos = text.find(separator, pos + separator.size()))
        ++count;
    return count;
}

// Both sides are multiplied by 100 to avoid floating point. For a target of 724, lengths 688 to
// 760 pass.
void expectNear(std::size_t actual, std::size_t target, const std::string &what)
{
    EXPECT_GE(actual * 100, target * 95) << what << " is " << actual << ", wanted ~" << target;
    EXPECT_LE(actual * 100, target * 105) << what << " is " << actual << ", wanted ~" << target;
}
} // namespace

// Lookups need the exact case and no surrounding blanks. Any miss, empty text included, gives
// nullopt.
TEST(FindRow, ExactCaseSensitiveUntrimmed)
{
    EXPECT_EQ(FindSign("Aries"), 0u);
    EXPECT_EQ(FindSign("Pisces"), 11u);
    EXPECT_EQ(FindSign("aries"), std::nullopt);
    EXPECT_EQ(FindSign(" Aries"), std::nullopt);
    EXPECT_EQ(FindSign("Aries "), std::nullopt);
    EXPECT_EQ(FindSign(""), std::nullopt);
    // The remedy table has its own order: Aquarius's remedy is row 4 there, and Capricorn's is row
    // 2.
    EXPECT_EQ(FindRemedy("Natrum Muriaticum"), 4u);
    EXPECT_EQ(RemedyTable[4].EnglishName, "Natrum Mur");
    EXPECT_EQ(RemedyTable[4].CommonName, "Sodium Chloride");
    EXPECT_EQ(FindRemedy("Natrum Sulphuricum"), 2u);
    EXPECT_EQ(FindRemedy("natrum muriaticum"), std::nullopt);
    EXPECT_EQ(FindRemedy("Capricorn"), std::nullopt);
}

TEST(SignTableData, KeysCyclesAndShortFields)
{
    std::set<std::string_view> names;
    const std::string_view elements[] = {"Fire", "Earth", "Air", "Water"};
    const std::string_view qualities[] = {"Cardinal", "Fixed", "Mutable"};
    for (std::size_t i = 0; i < SignTable.size(); ++i) {
        const SignProfile &row = SignTable[i];
        SCOPED_TRACE(std::string(row.SignName));
        names.insert(row.SignName);
        // Row 0 (Aries) is Fire and Cardinal, and row 4 (Leo) is Fire and Fixed.
        EXPECT_EQ(row.Element, elements[i % 4]);
        EXPECT_EQ(row.Quality, qualities[i % 3]);
        // The first four signs have one lucky number each. The others have two, separated by ", ".
        EXPECT_EQ(countOf(row.LuckyNumbers, ", "), i < 4 ? 0u : 1u);
        EXPECT_EQ(countOf(row.Compatibility, ", "), 1u);
    }
    // Equal sizes mean no sign name repeats.
    EXPECT_EQ(names.size(), SignTable.size());
    EXPECT_EQ(SignTable[9].LuckyNumbers, "8, 2");
    EXPECT_EQ(SignTable[4].RulingPlanet, "The Sun");
    EXPECT_EQ(SignTable[3].RulingPlanet, "The Moon");
    for (std::size_t i : {9u, 10u, 11u})
        EXPECT_EQ(SignTable[i].Compatibility, "Taurus, Virgo");
}

TEST(SignTableData, ProseLengthsAndFamousPersons)
{
    struct Sizes {
        std::size_t positive, negative, health, famousNames, famousChars;
    };
    const Sizes sizes[] = {
        {724, 601, 177, 5, 87},  {749, 405, 492, 5, 73}, {745, 520, 371, 5, 89},
        {866, 572, 232, 5, 70},  {999, 646, 354, 6, 84}, {513, 331, 295, 5, 76},
        {717, 366, 462, 5, 76},  {696, 506, 279, 5, 76}, {871, 378, 474, 7, 102},
        {732, 549, 252, 7, 110}, {754, 655, 339, 5, 85}, {681, 415, 306, 5, 91},
    };
    for (std::size_t i = 0; i < SignTable.size(); ++i) {
        const SignProfile &row = SignTable[i];
        const std::string name(row.SignName);
        expectNear(row.PositiveTraits.size(), sizes[i].positive, name + " positive traits");
        expectNear(row.NegativeTraits.size(), sizes[i].negative, name + " negative traits");
        expectNear(row.HealthText.size(), sizes[i].health, name + " health text");
        expectNear(row.FamousPersons.size(), sizes[i].famousChars, name + " famous persons");
        EXPECT_LE(row.PositiveTraits.size(), 999u) << name;
        EXPECT_GE(row.FamousPersons.size(), 70u) << name;
        EXPECT_LE(row.FamousPersons.size(), 110u) << name;
        // Names are counted as separators plus one, so five names have four ", ".
        EXPECT_EQ(countOf(row.FamousPersons, ", ") + 1, sizes[i].famousNames) << name;
        EXPECT_NE(row.PositiveTraits.find("You"), std::string_view::npos) << name;
    }
    // Leo's positive traits are the longest field of the table.
    for (const SignProfile &row : SignTable)
        EXPECT_LE(row.PositiveTraits.size(), SignTable[4].PositiveTraits.size());
}

TEST(RemedyTableData, KeysSymptomsAndSideEffects)
{
    std::set<std::string_view> names;
    const std::size_t symptomCounts[] = {7, 8, 6, 7, 9, 8, 10, 8, 6, 7, 11, 4};
    for (std::size_t i = 0; i < RemedyTable.size(); ++i) {
        const RemedyProfile &row = RemedyTable[i];
        SCOPED_TRACE(std::string(row.LatinName));
        names.insert(row.LatinName);
        // Symptoms are lines joined by CRLF with no trailing break. The next check rules out any
        // bare LF.
        EXPECT_EQ(countOf(row.Symptoms, "\r\n") + 1, symptomCounts[i]);
        EXPECT_FALSE(row.Symptoms.ends_with("\r\n"));
        EXPECT_EQ(countOf(row.Symptoms, "\n"), countOf(row.Symptoms, "\r\n"));
        // Every row shares row 0's side-effects text.
        EXPECT_EQ(row.SideEffects, RemedyTable[0].SideEffects);
    }
    EXPECT_EQ(names.size(), RemedyTable.size());
    expectNear(RemedyTable[0].SideEffects.size(), 198, "side effects");
}

// Every name the date rule can produce is in its table.
TEST(TableData, EveryChoiceOfTheDateRuleIsInItsTable)
{
    const char *months[] = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
    for (const char *month : months) {
        // Day 31 is tried even in 30-day months, since SelectSunSign takes any day number.
        for (int day : {1, 31}) {
            const SunSignChoice choice = SelectSunSign(month, day);
            EXPECT_TRUE(FindSign(choice.sign).has_value()) << choice.sign;
            EXPECT_TRUE(FindRemedy(choice.remedy).has_value()) << choice.remedy;
        }
    }
}

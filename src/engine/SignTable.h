// The fixed sign and remedy tables that every reading draws from.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace modZelvane {

// One zodiac sign; fields in stored order. Every field is text, even the lucky numbers.
struct SignProfile {
    std::string_view SignName;
    std::string_view Element;
    std::string_view RulingPlanet;
    std::string_view PositiveTraits;
    std::string_view NegativeTraits;
    std::string_view LuckyNumbers;
    std::string_view LuckyColor;
    std::string_view LuckyDay;
    std::string_view Compatibility;
    std::string_view FamousPersons;
    std::string_view BirthStone;
    std::string_view Quality;
    std::string_view HealthText;
};

// One tissue-salt remedy, keyed by its Latin name. Symptoms are joined by "\r\n".
struct RemedyProfile {
    std::string_view LatinName;
    std::string_view EnglishName;
    std::string_view CommonName;
    std::string_view Symptoms;
    std::string_view SideEffects;
};

inline constexpr std::size_t kRowCount = 12;

// Zodiac order from Aries; the picture of row i is picture i + 1.
extern const std::array<SignProfile, kRowCount> SignTable;
// Not aligned with SignTable: the pairing comes only from the date rule.
extern const std::array<RemedyProfile, kRowCount> RemedyTable;

// Exact, case-sensitive, untrimmed whole-string match; first equal row from 0 up.
std::optional<std::size_t> FindSign(std::string_view signName) noexcept;
std::optional<std::size_t> FindRemedy(std::string_view latinName) noexcept;

} // namespace modZelvane

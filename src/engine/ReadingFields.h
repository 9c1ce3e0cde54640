// The reading's fields as it shows them: each caption with the table member it shows, in the
// order shown. The result pages and the reading's document both go by these tables.
#pragma once

#include "engine/SignTable.h"
#include "engine/Translatable.h"

#include <array>
#include <string_view>

namespace modZelvane {

// The captions' context for translation.
inline constexpr char kFieldContext[] = "ReadingFields";

template <typename Profile> struct Field {
    std::string_view caption;
    std::string_view Profile::*value;
};
using SignField = Field<SignProfile>;
using RemedyField = Field<RemedyProfile>;

// The sign's fields of one line each, from the sign's name down to its famous persons.
inline constexpr std::array<SignField, 10> kSignFields{{
    {ZELVANE_TR_NOOP("ReadingFields", "Sun Sign"), &SignProfile::SignName},
    {ZELVANE_TR_NOOP("ReadingFields", "Element"), &SignProfile::Element},
    {ZELVANE_TR_NOOP("ReadingFields", "Ruling Planet"), &SignProfile::RulingPlanet},
    {ZELVANE_TR_NOOP("ReadingFields", "Lucky Number"), &SignProfile::LuckyNumbers},
    {ZELVANE_TR_NOOP("ReadingFields", "Lucky Color"), &SignProfile::LuckyColor},
    {ZELVANE_TR_NOOP("ReadingFields", "Lucky Day"), &SignProfile::LuckyDay},
    {ZELVANE_TR_NOOP("ReadingFields", "Birth Stone"), &SignProfile::BirthStone},
    {ZELVANE_TR_NOOP("ReadingFields", "Quality"), &SignProfile::Quality},
    {ZELVANE_TR_NOOP("ReadingFields", "Compatibility"), &SignProfile::Compatibility},
    {ZELVANE_TR_NOOP("ReadingFields", "Famous Person"), &SignProfile::FamousPersons},
}};

// The sign's traits, each a caption over a text of its own.
inline constexpr std::array<SignField, 2> kSignTraits{{
    {ZELVANE_TR_NOOP("ReadingFields", "Positive Traits"), &SignProfile::PositiveTraits},
    {ZELVANE_TR_NOOP("ReadingFields", "Negative Traits"), &SignProfile::NegativeTraits},
}};

// The sign's health problems, a page (and a heading) of their own.
inline constexpr SignField kHealthField{ZELVANE_TR_NOOP("ReadingFields", "Health Problems"),
                                        &SignProfile::HealthText};

// The remedy's name as the reading's headline: the Latin name in capitals.
inline constexpr RemedyField kMedicineNameField{
    ZELVANE_TR_NOOP("ReadingFields", "Homeopathy Medicine Name"), &RemedyProfile::LatinName};

// The remedy's names of one line each; the Latin name is never translated.
inline constexpr std::array<RemedyField, 3> kRemedyNames{{
    {ZELVANE_TR_NOOP("ReadingFields", "Latin Name"), &RemedyProfile::LatinName},
    {ZELVANE_TR_NOOP("ReadingFields", "English Name"), &RemedyProfile::EnglishName},
    {ZELVANE_TR_NOOP("ReadingFields", "Common Name"), &RemedyProfile::CommonName},
}};

// The remedy's lists, each a caption over its lines. The symptoms are what tradition uses the
// remedy for, and the caption says so: the reading promises no cure.
inline constexpr RemedyField kSymptomsField{
    ZELVANE_TR_NOOP("ReadingFields", "Traditionally used for:"), &RemedyProfile::Symptoms};
inline constexpr RemedyField kSideEffectsField{ZELVANE_TR_NOOP("ReadingFields", "Side Effects"),
                                               &RemedyProfile::SideEffects};

} // namespace modZelvane

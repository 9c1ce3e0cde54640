// Birth details as tests state them. No Qt: the engine's tests may use these too.
#pragma once

#include "engine/SunSign.h"

#include <cstdint>
#include <string>
#include <utility>

// The fields exactly as given, unchecked, with no sign or remedy: what a file may hold.
inline modZelvane::BirthDetails StatedDetails(std::string name, std::string month, int day,
                                              int year)
{
    modZelvane::BirthDetails details;
    details.strUserName = std::move(name);
    details.strBirthMonth = std::move(month);
    details.intBirthDay = static_cast<std::int16_t>(day);
    details.intBirthYear = static_cast<std::int16_t>(year);
    return details;
}

// The details a proceed accepts for this input, with their sign and remedy.
inline modZelvane::BirthDetails AcceptedDetails(const std::string &name, const std::string &month,
                                                int day, int year)
{
    return modZelvane::AcceptBirthDetails(name, month, std::to_string(day), std::to_string(year));
}

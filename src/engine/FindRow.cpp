/*
 * Finds a sign's or a remedy's row by exact name with a linear scan. It returns the first matching
 * index, or nothing when no row matches.
 */
#include "engine/SignTable.h"

namespace modZelvane {

namespace {
template <typename Table, typename Key>
std::optional<std::size_t> findRow(const Table &table, Key key, std::string_view name) noexcept
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The key is a pointer to a member, so one loop serves both tables and their different
        // name fields.
        if (table[i].*key == name)
            return i;
    }
    return std::nullopt;
}
} // namespace

std::optional<std::size_t> FindSign(std::string_view signName) noexcept
{
    return findRow(SignTable, &SignProfile::SignName, signName);
}

std::optional<std::size_t> FindRemedy(std::string_view latinName) noexcept
{
    return findRow(RemedyTable, &RemedyProfile::LatinName, latinName);
}

} // namespace modZelvane

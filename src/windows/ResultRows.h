// Where the result pages' rows stand. Each page is built from its table alone: a row for each
// field of the reading the page shows, naming its caption and its value as the program names
// them ("lblCaption(20)", "lblResult(16)"; tests and screen readers find them by these names)
// and giving each a box. A field added to the reading's tables does not build until it has a
// row here, and a row cannot take another's name; tst_languages fails when the controls of a
// page overlap.
#pragma once

#include "engine/ReadingFields.h"

#include <array>
#include <string_view>

namespace ResultRows {

// A box on a page, in twips. One without a width is one line, as wide as its text; one with a
// width wraps its text within the box.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr bool oneLine() const { return width == 0; }
};

template <typename Profile> struct Row {
    const modZelvane::Field<Profile> *field;
    std::string_view captionName;
    std::string_view valueName;
    Box caption;
    Box value;
};
using SignRow = Row<modZelvane::SignProfile>;
using RemedyRow = Row<modZelvane::RemedyProfile>;

using modZelvane::kHealthField;
using modZelvane::kMedicineNameField;
using modZelvane::kRemedyNames;
using modZelvane::kSideEffectsField;
using modZelvane::kSignFields;
using modZelvane::kSignTraits;
using modZelvane::kSymptomsField;

// clang-format off

// The sign page: its fields of one line, each caption with its value beside it. The values
// stand in one column, right of the widest caption.
inline constexpr auto kSignLines = std::to_array<SignRow>({
    {&kSignFields[0], "lblCaption(0)",  "lblResult(0)",  {120, 120},  {1800, 120}},
    {&kSignFields[1], "lblCaption(28)", "lblResult(8)",  {120, 450},  {1800, 450}},
    {&kSignFields[2], "lblCaption(27)", "lblResult(9)",  {120, 795},  {1800, 795}},
    {&kSignFields[3], "lblCaption(26)", "lblResult(10)", {120, 1125}, {1800, 1125}},
    {&kSignFields[4], "lblCaption(25)", "lblResult(11)", {120, 1455}, {1800, 1455}},
    {&kSignFields[5], "lblCaption(24)", "lblResult(12)", {120, 1800}, {1800, 1800}},
    {&kSignFields[6], "lblCaption(23)", "lblResult(13)", {120, 2130}, {1800, 2130}},
    {&kSignFields[7], "lblCaption(22)", "lblResult(14)", {120, 2460}, {1800, 2460}},
    {&kSignFields[8], "lblCaption(21)", "lblResult(15)", {120, 2805}, {1800, 2805}},
    {&kSignFields[9], "lblCaption(20)", "lblResult(16)", {120, 3135}, {1800, 3135, 6100, 405}},
});
// The sign's traits below them, side by side: each caption over a text box of its own.
inline constexpr auto kSignTraitRows = std::to_array<SignRow>({
    {&kSignTraits[0], "lblCaption(19)", "txtTraits(0)", {120, 3615},  {120, 3810, 3750, 500}},
    {&kSignTraits[1], "lblCaption(18)", "txtTraits(1)", {4140, 3615}, {4140, 3810, 3750, 500}},
});
// The sign's picture, right of its lines.
inline constexpr Box kSignPicture{4935, 120, 3000, 3000};

// The health page: the sign's health problems under their caption.
inline constexpr auto kHealthRows = std::to_array<SignRow>({
    {&kHealthField, "lblCaption(2)", "lblResult(2)", {120, 240}, {120, 435, 7725, 1995}},
});

// The remedy page: its names and side effects down the left, each caption over its value; the
// symptoms in a column of their own, their box growing downwards when a face needs more lines.
inline constexpr auto kRemedyRows = std::to_array<RemedyRow>({
    {&kMedicineNameField, "lblCaption(1)", "lblResult(1)", {240, 240},  {240, 495}},
    {&kRemedyNames[0],    "lblCaption(3)", "lblResult(3)", {240, 750},  {240, 990}},
    {&kRemedyNames[1],    "lblCaption(4)", "lblResult(4)", {240, 1245}, {240, 1500}},
    {&kRemedyNames[2],    "lblCaption(5)", "lblResult(5)", {240, 1740}, {240, 1995}},
    {&kSideEffectsField,  "lblCaption(7)", "lblResult(7)", {240, 2250}, {240, 2445, 3525, 1095}},
    {&kSymptomsField,     "lblCaption(6)", "lblResult(6)", {5160, 240, 2130, 435},
                                                           {5160, 675, 1845, 2115}},
});
// The health notice, in the free space below the remedy's columns.
inline constexpr Box kHealthNotice{240, 3690, 7500, 570};

// clang-format on

namespace Checks {

// Whether the field has exactly one row.
template <typename Rows, typename Field>
constexpr bool HasOneRow(const Rows &rows, const Field &field)
{
    int found = 0;
    for (const auto &row : rows)
        found += row.field == &field;
    return found == 1;
}
template <typename Rows, typename Field, std::size_t N>
constexpr bool EachHasOneRow(const Rows &rows, const std::array<Field, N> &fields)
{
    for (const Field &field : fields) {
        if (!HasOneRow(rows, field))
            return false;
    }
    return true;
}

// Whether no two controls of the rows share a name.
template <typename... Tables> constexpr bool NamesDistinct(const Tables &...tables)
{
    std::array<std::string_view, 2 * (std::tuple_size_v<Tables> + ...)> names{};
    std::size_t count = 0;
    const auto collect = [&](const auto &table) {
        for (const auto &row : table) {
            names[count++] = row.captionName;
            names[count++] = row.valueName;
        }
    };
    (collect(tables), ...);
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            if (names[i] == names[j])
                return false;
        }
    }
    return true;
}

} // namespace Checks

// No more rows than fields: a row too many would be a field shown twice.
static_assert(Checks::EachHasOneRow(kSignLines, kSignFields) &&
                  kSignLines.size() == kSignFields.size(),
              "each of the sign's fields of one line needs its row on the sign page");
static_assert(Checks::EachHasOneRow(kSignTraitRows, kSignTraits) &&
                  kSignTraitRows.size() == kSignTraits.size(),
              "each of the sign's traits needs its row on the sign page");
static_assert(Checks::HasOneRow(kHealthRows, kHealthField) && kHealthRows.size() == 1,
              "the health page shows the health problems alone");
static_assert(Checks::EachHasOneRow(kRemedyRows, kRemedyNames) &&
                  Checks::HasOneRow(kRemedyRows, kMedicineNameField) &&
                  Checks::HasOneRow(kRemedyRows, kSymptomsField) &&
                  Checks::HasOneRow(kRemedyRows, kSideEffectsField) &&
                  kRemedyRows.size() == kRemedyNames.size() + 3,
              "each of the remedy's fields needs its row on the remedy page");
static_assert(Checks::NamesDistinct(kSignLines, kSignTraitRows, kHealthRows, kRemedyRows),
              "each caption and value of the result pages has a name of its own");

} // namespace ResultRows

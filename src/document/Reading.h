// One reading as a window hands it to the next: its birth details, the sign and the remedy they
// give, found in their tables once when the reading is made, and its text.
#pragma once

#include "engine/SignTable.h"
#include "engine/SunSign.h"

#include <QByteArray>

#include <cstddef>
#include <optional>

class Reading {
public:
    // No reading made yet: empty details, no sign, no remedy.
    Reading() = default;
    explicit Reading(modZelvane::BirthDetails details, QByteArray savedRtf = {});

    const modZelvane::BirthDetails &details() const { return m_details; }
    // The sign's and the remedy's rows in SignTable and RemedyTable (the sign's picture is its
    // row + 1); nothing when the details name none.
    std::optional<std::size_t> signRow() const { return m_signRow; }
    const modZelvane::SignProfile *sign() const;
    const modZelvane::RemedyProfile *remedy() const;

    // The text as saved (RTF) when it came from a reading file or was saved, byte for byte: a
    // text left unchanged is saved as these bytes again. Empty while the reading has the text
    // the program makes for its details.
    QByteArray savedRtf;

private:
    modZelvane::BirthDetails m_details;
    std::optional<std::size_t> m_signRow;
    std::optional<std::size_t> m_remedyRow;
};

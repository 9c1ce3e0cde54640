/*
 * Makes a reading and looks up its sign and remedy rows once; the accessors turn those rows into
 * pointers into the tables.
 */
#include "document/Reading.h"

#include <utility>

Reading::Reading(modZelvane::BirthDetails details, QByteArray savedRtf)
    : savedRtf(std::move(savedRtf)), m_details(std::move(details)),
      m_signRow(modZelvane::FindSign(m_details.strSunSign)),
      m_remedyRow(modZelvane::FindRemedy(m_details.strRemedyName))
{
}

const modZelvane::SignProfile *Reading::sign() const
{
    return m_signRow ? &modZelvane::SignTable[*m_signRow] : nullptr;
}

const modZelvane::RemedyProfile *Reading::remedy() const
{
    return m_remedyRow ? &modZelvane::RemedyTable[*m_remedyRow] : nullptr;
}

// The engine's texts in the user's language. The engine keeps its English texts as its data
// and lookup keys (a reading and its file stay English); they are marked there with
// ZELVANE_TR_NOOP and translated here, at the callers, under the same context.
#pragma once

#include "engine/ReadingFields.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <string_view>

namespace EngineText {

// A text of the engine under its context (modZelvane::kSignContext, kRemedyContext,
// kRulesContext); the English text itself when no translation has it.
QString Translate(const char *context, std::string_view text);
// A field of SignTable, of RemedyTable, one of the rules' texts (messages, month names, the
// health notice), or a caption of the reading's fields.
QString SignText(std::string_view text);
QString RemedyText(std::string_view text);
QString RulesText(std::string_view text);
QString FieldText(std::string_view caption);

// The value a field of the reading shows, in the user's language; a remedy's Latin name is the
// same in every language.
QString FieldValue(const modZelvane::SignProfile &sign, const modZelvane::SignField &field);
QString FieldValue(const modZelvane::RemedyProfile &remedy, const modZelvane::RemedyField &field);

// A moment in a zone's time as it was then, with the zone's abbreviation: "12:10 CET"; `form`
// is the time's format (QDateTime's).
QString ZoneTimeText(const QDateTime &moment, const QTimeZone &zone, const QString &form);

// A birth date as the user reads it: "March 25, 1980" in English, "25. März 1980" in German.
// The order comes from the translation, the month's name from the locale of its language
// (Translations::textLocale); a month name that is not one of the list's is shown as it is.
// The first of a month is written as the language writes it ("1er mai 1980").
QString BirthDateText(std::string_view birthMonth, int day, int year);

} // namespace EngineText

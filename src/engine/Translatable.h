// Marks the engine's texts for translation without making the engine depend on Qt.
#pragma once

// The compiler sees the English text, which stays the engine's data and the lookup key;
// lupdate reads ZELVANE_TR_NOOP as QT_TRANSLATE_NOOP (see src/CMakeLists.txt) and lists the
// text under its context. Callers translate with the same context (EngineText::Translate in
// src/language).
#define ZELVANE_TR_NOOP(context, text) text

namespace modZelvane {
// The contexts of the engine's texts: one per table, one for the rules' texts.
inline constexpr char kSignContext[] = "SignTable";
inline constexpr char kRemedyContext[] = "RemedyTable";
inline constexpr char kRulesContext[] = "SunSign";
} // namespace modZelvane

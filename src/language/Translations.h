// The user's language: the program's own translation and Qt's, chosen once at start.
#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

// Installs, for as long as it lives, the program's translation and Qt's own for the first of
// the user's languages (most wanted first) that the program is translated into. English, the
// language of the program's texts, ends the search: then nothing is installed and every text
// is the program's own, byte for byte.
class Translations {
public:
    explicit Translations(const QStringList &uiLanguages = userLanguages());
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Whether the program's texts are translated (Qt's may be missing even then).
    bool installed() const { return m_programInstalled; }

    // The user's languages, most wanted first, as the environment gives them: those of
    // LANGUAGE (a list, "xx:de") that name a language, then the locale of LC_ALL, LC_MESSAGES
    // or LANG, the first set. A language no one has, or the program lacks, is passed over for
    // the next (LANGUAGE=xx:de is German, LANGUAGE=xx the locale's language), where Qt's list
    // would take an unknown one for C and end the search in English.
    static QStringList userLanguages();

    // The locale of the language the program's texts are in: the user's language tag that
    // chose the translation, or C (English, the program's own) when none is installed.
    static QLocale textLocale();

private:
    QTranslator m_program;
    QTranslator m_qt;
    bool m_programInstalled = false;
    bool m_qtInstalled = false;
};

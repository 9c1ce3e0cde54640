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
    explicit Translations(const QStringList &uiLanguages = QLocale::system().uiLanguages());
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Whether the program's texts are translated (Qt's may be missing even then).
    bool installed() const { return m_programInstalled; }

    // The locale of the language the program's texts are in: the user's language tag that
    // chose the translation, or C (English, the program's own) when none is installed.
    static QLocale textLocale();

private:
    QTranslator m_program;
    QTranslator m_qt;
    bool m_programInstalled = false;
    bool m_qtInstalled = false;
};

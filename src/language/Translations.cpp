#include "language/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {
QLocale &installedLocale()
{
    static QLocale locale = QLocale::c();
    return locale;
}

// Qt reads a tag it does not know ("xx") as C, the program's own English.
bool namesALanguage(const QString &tag)
{
    return QLocale(tag).language() != QLocale::C || tag == u"C" || tag.startsWith(u"C.") ||
           tag == u"POSIX";
}
// One catalogue per language; Portuguese is written as in Brazil, and readers in Portugal
// are better served by it than by English.
QString catalogueName(const QLocale &locale)
{
    if (locale.language() == QLocale::Portuguese)
        return QStringLiteral("pt_BR");
    return QLocale::languageToCode(locale.language());
}
} // namespace

QStringList Translations::userLanguages()
{
    QStringList languages;
    for (const QString &tag : qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts)) {
        if (namesALanguage(tag))
            languages.append(tag);
    }
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty()) {
            languages.append(locale);
            break;
        }
    }
    return languages;
}

Translations::Translations(const QStringList &uiLanguages)
{
    for (const QString &tag : uiLanguages) {
        const QLocale locale(tag);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return; // the program's own language
        // Compiled into the binary (see src/CMakeLists.txt) as zelvane_<language>.qm.
        if (!m_program.load(QStringLiteral(":/i18n/zelvane_") + catalogueName(locale)))
            continue;
        m_programInstalled = QCoreApplication::installTranslator(&m_program);
        // Qt's own dialogs and messages in the same language, when Qt's translations are
        // installed on the system.
        if (m_qt.load(QStringLiteral("qtbase_") + catalogueName(locale),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
        installedLocale() = locale;
        return;
    }
}

Translations::~Translations()
{
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    if (m_programInstalled) {
        QCoreApplication::removeTranslator(&m_program);
        installedLocale() = QLocale::c();
    }
}

QLocale Translations::textLocale()
{
    return installedLocale();
}

/*
 * Checks the translations in three ways: by reading each .ts catalogue as XML, by installing a
 * Translations object in this process and filling a reading through Birth::Complete and
 * ReadingDocument, and by starting the built program as a child process under chosen locale
 * variables. A Translations object acts only while it lives, so each test scopes one to the block
 * or function that should be translated and, where it matters, checks afterwards that English
 * returns. The child's output is compared with plainReading's text, which ties the command line to
 * the in-process document.
 */
#include "birth/Birth.h"
#include "birth/BirthNote.h"
#include "document/ReadingDocument.h"
#include "engine/ReadingFields.h"
#include "engine/SignTable.h"
#include "engine/SunSign.h"
#include "format/ReadingFile.h"
#include "format/RtfWriter.h"
#include "language/EngineText.h"
#include "language/Translations.h"

#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <memory>
#include <optional>

// The translations: the catalogues are complete, the language is chosen from the user's list,
// a reading comes out in that language and its file stays English, and English stays the
// program's own text byte for byte.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    // Each slot ending in _data adds rows; QTest then runs the slot of the same name without the
    // suffix once per row, reading the row's columns with QFETCH.
    void cataloguesAreComplete_data();
    void cataloguesAreComplete();
    void everyEngineTextIsTranslated_data();
    void everyEngineTextIsTranslated();
    void languageComesFromTheUsersList_data();
    void languageComesFromTheUsersList();
    void languageVariablesFallBack_data();
    void languageVariablesFallBack();
    void readingInTheUsersLanguage_data();
    void readingInTheUsersLanguage();
    void remedySpeaksOfTradition_data();
    void remedySpeaksOfTradition();
    void cuspMomentInTheUsersLanguage_data();
    void cuspMomentInTheUsersLanguage();
    void readingFileStaysEnglish();
    void englishOutputIsTheProgramsOwn();
    void wholeReadingInEachLanguage_data();
    void wholeReadingInEachLanguage();
    void commandLineFollowsTheLocale_data();
    void commandLineFollowsTheLocale();
};

namespace {
// A view carries its own length and need not end in NUL, so the size is passed rather than relying
// on a terminator.
QString text(std::string_view view)
{
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

// Collects every %n marker as a set, sorted and without repeats, so a translation may reorder or
// repeat them: "%2 of %1, %1" gives ["%1", "%2"], the same as "%1 of %2".
QStringList placeholders(const QString &text)
{
    QStringList found;
    for (const QRegularExpressionMatch &match :
         QRegularExpression(QStringLiteral("%\\d+")).globalMatch(text))
        found.append(match.captured());
    found.sort();
    found.removeDuplicates();
    return found;
}

// Whether a text marks a keyboard shortcut ("E&xit"; "&&" shows an ampersand).
bool marksShortcut(QString text)
{
    // Removing the escaped pairs first keeps a literal ampersand from counting: "Salt && Pepper"
    // gives false, "E&xit" true. The parameter is a copy, so the caller's text is untouched.
    return text.remove(QStringLiteral("&&")).contains(u'&');
}

// The exit status and both output streams of one run of the program, as runUnder collects them.
struct Output {
    int status = -1;
    QByteArray out, err;
};

// The program started with only the given locale variables of the user's.
Output runUnder(const QList<std::pair<QString, QString>> &variables, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The four locale variables are cleared first, so the test runner's own locale never reaches
    // the child; only the pairs passed in set them.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QLatin1String(name));
    for (const auto &[name, value] : variables)
        environment.insert(name, value);
    QProcess process;
    process.setProcessEnvironment(environment);
    // ZELVANE_BINARY is a macro holding the program's path; the child gets the given arguments and
    // the edited environment.
    process.start(QStringLiteral(ZELVANE_BINARY), arguments);
    // Waits at most 20000 ms; the status and output read below are whatever the process has
    // produced by then.
    process.waitForFinished(20000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The reading of the details as the program completes them: the Sun's sign at noon in the
// computer's zone.
QString plainReading(modZelvane::BirthDetails details)
{
    Birth::Complete(details, QString(), QString());
    QTextDocument document;
    // Fill takes its texts from whatever Translations object is alive at the call, so callers
    // build theirs before calling this.
    ReadingDocument::Fill(document, details);
    // PlainText gives the lines that the tests split on '\n' and compare with the command line's
    // output.
    return ReadingDocument::PlainText(document);
}

// The engine's texts with the context their callers translate them under.
QList<std::pair<const char *, std::string_view>> engineTexts()
{
    using namespace modZelvane;
    // Pairs of context and English text, in table order; a text appearing in two rows is listed
    // twice, which only repeats a lookup.
    QList<std::pair<const char *, std::string_view>> texts;
    // Each sign row contributes thirteen fields under the sign context.
    for (const SignProfile &row : SignTable) {
        for (std::string_view field :
             {row.SignName, row.Element, row.RulingPlanet, row.PositiveTraits, row.NegativeTraits,
              row.LuckyNumbers, row.LuckyColor, row.LuckyDay, row.Compatibility, row.FamousPersons,
              row.BirthStone, row.Quality, row.HealthText})
            texts.append({kSignContext, field});
    }
    // The Latin name is the remedy's key and the same in every language.
    for (const RemedyProfile &row : RemedyTable) {
        for (std::string_view field :
             {row.EnglishName, row.CommonName, row.Symptoms, row.SideEffects})
            texts.append({kRemedyContext, field});
    }
    // Month names, the three date-check messages, the cusp note template and the health notice all
    // go under the rules context.
    for (std::string_view month : kMonthNames)
        texts.append({kRulesContext, month});
    for (DateCheck check :
         {DateCheck::MissingName, DateCheck::BadFebruaryDay, DateCheck::BadThirtyDayMonth})
        texts.append({kRulesContext, MessageText(check)});
    texts.append({kRulesContext, kCuspNoteTemplate});
    texts.append({kRulesContext, kHealthNotice});
    // Field captions go under the field context: those for the sign, its traits and the remedy
    // names, then the four single fields.
    for (const SignField &field : kSignFields)
        texts.append({kFieldContext, field.caption});
    for (const SignField &field : kSignTraits)
        texts.append({kFieldContext, field.caption});
    for (const RemedyField &field : kRemedyNames)
        texts.append({kFieldContext, field.caption});
    for (std::string_view caption : {kHealthField.caption, kMedicineNameField.caption,
                                     kSymptomsField.caption, kSideEffectsField.caption})
        texts.append({kFieldContext, caption});
    return texts;
}
} // namespace

// Every message of every .ts file is finished, not empty, and keeps the source's placeholders
// and its keyboard shortcut mark.
void TestTranslations::cataloguesAreComplete_data()
{
    QTest::addColumn<QString>("path");
    // ZELVANE_TS_FILES holds all catalogue paths in one string joined by '|'; each row is named
    // after the part past the last '/', so a path ending in /x.ts gives the row x.ts.
    for (const QString &path : QStringLiteral(ZELVANE_TS_FILES).split(u'|'))
        QTest::newRow(qPrintable(path.section(u'/', -1))) << path;
}

void TestTranslations::cataloguesAreComplete()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    QXmlStreamReader xml(&file);
    QString context, source;
    int messages = 0;
    // The reader streams the file once; context and source keep the latest <name> and <source>
    // texts, so each <translation> is checked against the message it belongs to.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("source")) {
            // IncludeChildElements takes the text of any nested elements too, where the default
            // would stop with an error.
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == QLatin1String("translation")) {
            // A label for failure messages: the context, '|', and the first 60 characters of the
            // source.
            const QString where = context + u'|' + source.left(60);
            // The type attribute is read before readElementText, which moves the reader past the
            // start element and its attributes.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Any type attribute fails the message, such as Qt Linguist's unfinished or vanished
            // marks; a finished translation carries none.
            QVERIFY2(type.isEmpty(), qPrintable(type + QStringLiteral(": ") + where));
            QVERIFY2(!translation.trimmed().isEmpty(),
                     qPrintable(QStringLiteral("empty: ") + where));
            QVERIFY2(placeholders(translation) == placeholders(source),
                     qPrintable(QStringLiteral("placeholders differ: ") + where));
            // The mark may move within the word, but a translation must have one exactly when its
            // source has one.
            QVERIFY2(marksShortcut(translation) == marksShortcut(source),
                     qPrintable(QStringLiteral("shortcut mark differs: ") + where));
            ++messages;
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // At least one message must be found, so a file that yields no messages does not pass.
    QVERIFY(messages > 0);
}

// A text missing from a catalogue was not marked, or its callers look under another context.
void TestTranslations::everyEngineTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("Spanish") << QStringLiteral("es");
    QTest::newRow("French") << QStringLiteral("fr");
    QTest::newRow("Italian") << QStringLiteral("it");
    QTest::newRow("Brazilian Portuguese") << QStringLiteral("pt_BR");
}

void TestTranslations::everyEngineTextIsTranslated()
{
    QFETCH(QString, language);
    QTranslator catalogue;
    // Loads the compiled catalogue for the row's language from the program's resources.
    QVERIFY(catalogue.load(QStringLiteral(":/i18n/zelvane_") + language));
    for (const auto &[context, english] : engineTexts()) {
        // Copied into a QByteArray because translate takes a NUL-terminated const char *, which a
        // string_view does not promise.
        const QByteArray key(english.data(), static_cast<qsizetype>(english.size()));
        // QTranslator::translate returns an empty string when the catalogue has no entry for the
        // context and key, so empty means untranslated.
        QVERIFY2(!catalogue.translate(context, key.constData()).isEmpty(),
                 qPrintable(QLatin1String(context) + u'|' + text(english).left(60)));
    }
    // The month list and the dates the reading shows name the months alike.
    const QLocale locale(language);
    // Month numbers run from 1 to 12 and index kMonthNames from 0: month 4 reads kMonthNames[3].
    for (int month = 1; month <= 12; ++month) {
        QCOMPARE(catalogue.translate(modZelvane::kRulesContext,
                                     modZelvane::kMonthNames[month - 1].data()),
                 locale.standaloneMonthName(month));
    }
}

void TestTranslations::languageComesFromTheUsersList_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("taurus");
    QTest::addColumn<QString>("qtCancel"); // Qt's own button text, when Qt's catalogue is there

    // Each row holds the language list, Taurus in that language, and Qt's word for Cancel.
    auto row = [](const char *name, const QStringList &languages, const char *taurus,
                  const char *cancel) {
        QTest::newRow(name) << languages << QString::fromUtf8(taurus) << QString::fromUtf8(cancel);
    };
    row("German", {"de-DE", "de"}, "Stier", "Abbrechen");
    row("Austrian German", {"de-AT"}, "Stier", "Abbrechen");
    row("French", {"fr-FR"}, "Taureau", "Annuler");
    row("Swiss French", {"fr-CH"}, "Taureau", "Annuler");
    row("Italian", {"it-IT"}, "Toro", "Annulla");
    row("Brazilian Portuguese", {"pt-BR"}, "Touro", "Cancelar");
    // Portugal's Portuguese is expected to get the Brazilian texts.
    row("Portuguese of Portugal: the Brazilian", {"pt-PT"}, "Touro", "Cancelar");
    row("Spanish after an untranslated language", {"nl-NL", "es-ES"}, "Tauro", "Cancelar");
    // The first listed language wins even when a later one is translated; English comes first
    // here, so no catalogue applies.
    row("English before German", {"en-GB", "de-DE"}, "Taurus", "Cancel");
    row("C", {"C"}, "Taurus", "Cancel");
    row("untranslated only", {"nl-NL", "ja-JP"}, "Taurus", "Cancel");
    // An empty list, like "C" above, leaves the program's English.
    row("none", {}, "Taurus", "Cancel");
}

void TestTranslations::languageComesFromTheUsersList()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, taurus);
    QFETCH(QString, qtCancel);
    {
        // The block bounds the object's life, so the checks after it see the state once it is
        // destroyed.
        const Translations translations(uiLanguages);
        // installed() must be true exactly when the row's Taurus is not the English word, that is,
        // when a catalogue applies.
        QCOMPARE(translations.installed(), taurus != QLatin1String("Taurus"));
        QCOMPARE(EngineText::SignText("Taurus"), taurus);
        const QString qtCatalogue =
            QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
        // Qt's Cancel is checked only where Qt's German catalogue file exists, whatever the row's
        // language.
        if (QFile::exists(qtCatalogue))
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
    }
    // Gone with the object: the program's own texts again.
    QCOMPARE(EngineText::SignText("Taurus"), QStringLiteral("Taurus"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    // textLocale also returns to the C locale, not only the texts.
    QCOMPARE(Translations::textLocale(), QLocale::c());
}

void TestTranslations::languageVariablesFallBack_data()
{
    QTest::addColumn<QStringList>("variables"); // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    QTest::addColumn<QString>("taurus");
    const QString german = QStringLiteral("de_DE.UTF-8");
    const QString spanish = QStringLiteral("es_ES.UTF-8");
    // The unknown entry is passed over for the next LANGUAGE entry, German, before the Spanish
    // LANG is reached.
    QTest::newRow("unknown, then German") << QStringList{"xx:de", "", "", spanish} << "Stier";
    QTest::newRow("unknown alone: the locale's") << QStringList{"xx", "", "", spanish} << "Tauro";
    QTest::newRow("untranslated, then Spanish")
        << QStringList{"nl_NL:es", "", "", german} << "Tauro";
    QTest::newRow("untranslated alone: the locale's")
        << QStringList{"nl", "", "", german} << "Stier";
    QTest::newRow("English before German") << QStringList{"xx:en:de", "", "", german} << "Taurus";
    // An empty LANGUAGE gives no choice, so the locale variables decide, with LC_ALL first.
    QTest::newRow("LC_ALL before LC_MESSAGES")
        << QStringList{"", spanish, german, german} << "Tauro";
    QTest::newRow("LC_MESSAGES before LANG") << QStringList{"xx", "", german, spanish} << "Stier";
    // LC_ALL set to C gives English, ahead of the German and Spanish variables after it.
    QTest::newRow("C") << QStringList{"xx", "C.UTF-8", german, spanish} << "Taurus";
}

// The user's languages as the environment names them: a language in LANGUAGE that is unknown,
// or that the program lacks, gives way to the next one, and to the locale after them.
void TestTranslations::languageVariablesFallBack()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, taurus);
    const char *const names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    QList<std::pair<const char *, std::optional<QByteArray>>> saved;
    // Each variable's prior state is kept as either unset or its bytes, so restoring can unset
    // what was unset rather than set it empty.
    for (const char *name : names)
        saved.append(
            {name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
    // The guard restores the variables at scope exit, including when a failed QCOMPARE returns
    // early.
    const auto restored = qScopeGuard([&] {
        for (const auto &[name, value] : saved)
            value ? qputenv(name, *value) : qunsetenv(name);
    });
    // All four are set, even those the row leaves empty; an empty value is set, not removed.
    for (int i = 0; i < 4; ++i)
        qputenv(names[i], variables.at(i).toUtf8());
    // userLanguages reads the environment at this call, after the variables have been set above.
    const Translations translations(Translations::userLanguages());
    QCOMPARE(EngineText::SignText("Taurus"), taurus);
}

void TestTranslations::readingInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("lines"); // lines the reading holds, in this order

    // Rows list only some of the reading's lines; the test allows other lines between them.
    QTest::newRow("German") << QStringLiteral("de-DE")
                            << QStringList{
                                   "Zelvane-Deutung für Bob %1, geboren am 19. April 1980",
                                   "Eigenschaften des Sternzeichens",
                                   "Sternzeichen: Widder",
                                   "Geboren am Übergang der Zeichen Widder und Stier: Um diesen "
                                   "Tag herum wechselt das Zeichen.",
                                   "Element: Feuer",
                                   "Passende Zeichen: Löwe, Schütze",
                                   "Gesundheitliche Probleme",
                                   "Deutscher Name: Calciumphosphat",
                                   "Karpaltunnelsyndrom",
                                   "Arthrose",
                                   "Diese Deutung ersetzt keinen ärztlichen Rat. Anhaltende oder "
                                   "ernste Beschwerden gehören in ärztliche Hände."};
    QTest::newRow("Spanish")
        << QStringLiteral("es-ES")
        << QStringList{"Lectura Zelvane para Bob %1, fecha de nacimiento: 19 "
                       "de abril de 1980",
                       "Signo solar: Aries",
                       "En la cúspide entre Aries y Tauro: el signo cambia en torno a este día.",
                       "Elemento: Fuego",
                       "Color de la suerte: Rojo",
                       "Nombre en español: Fosfato de calcio",
                       "Síndrome del túnel carpiano",
                       "Artrosis",
                       "Efectos secundarios"};
    // French puts a no-break space before the colon.
    QTest::newRow("French") << QStringLiteral("fr-FR")
                            << QStringList{
                                   "Lecture Zelvane pour Bob %1, date de naissance\u00a0: "
                                   "19 avril 1980",
                                   "Signe solaire\u00a0: Bélier",
                                   "Naissance sur la cuspide Bélier-Taureau\u00a0: le signe "
                                   "change autour de cette date.",
                                   "Élément\u00a0: Feu",
                                   "Couleur porte-bonheur\u00a0: Rouge",
                                   "Nom français\u00a0: Phosphate de calcium",
                                   "Syndrome du canal carpien"};
    QTest::newRow("Italian") << QStringLiteral("it-IT")
                             << QStringList{
                                    "Lettura Zelvane per Bob %1, data di nascita: 19 aprile 1980",
                                    "Segno solare: Ariete",
                                    "Sulla cuspide tra Ariete e Toro: il segno cambia intorno "
                                    "a questa data.",
                                    "Elemento: Fuoco",
                                    "Colore fortunato: Rosso",
                                    "Nome italiano: Fosfato di calcio",
                                    "Sindrome del tunnel carpale"};
    QTest::newRow("Brazilian Portuguese")
        << QStringLiteral("pt-BR")
        << QStringList{"Leitura Zelvane para Bob %1, nascimento em 19 de abril de 1980",
                       "Signo solar: Áries",
                       "Na cúspide entre Áries e Touro: o signo muda por volta deste dia.",
                       "Elemento: Fogo",
                       "Cor da sorte: Vermelho",
                       "Nome em português: Fosfato de cálcio",
                       "Síndrome do túnel do carpo"};
}

// The remedy's complaints are what tradition uses it for, and its note sends worsening or
// lasting symptoms to a doctor: in every language, nothing promises a cure.
void TestTranslations::remedySpeaksOfTradition_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("note");
    QTest::newRow("English") << QStringLiteral("en-US") << QStringLiteral("Traditionally used for:")
                             << QStringLiteral(
                                    "Homeopathy holds that its remedies seldom have side effects, "
                                    "and regards a passing aggravation of the symptoms as a sign "
                                    "that the remedy is acting. Symptoms that worsen or last "
                                    "belong with a doctor.");
    QTest::newRow("German") << QStringLiteral("de-DE")
                            << QStringLiteral("Traditionell angewendet bei:")
                            << QStringLiteral(
                                   "Nach homöopathischer Lehre haben die Mittel kaum "
                                   "Nebenwirkungen; eine kurze Erstverschlimmerung gilt als "
                                   "Zeichen ihrer Wirkung. Was sich verschlimmert oder anhält, "
                                   "gehört in ärztliche Hände.");
    QTest::newRow("Spanish") << QStringLiteral("es-ES") << QStringLiteral("Usos tradicionales:")
                             << QStringLiteral(
                                    "Según la homeopatía, sus remedios apenas tienen efectos "
                                    "secundarios, y un empeoramiento pasajero indica que el "
                                    "remedio actúa. Si los síntomas empeoran o persisten, "
                                    "consulta a un médico.");
    QTest::newRow("French") << QStringLiteral("fr-FR")
                            << QStringLiteral("Usage traditionnel\u00a0:")
                            << QStringLiteral(
                                   "Selon l’homéopathie, ses remèdes ont peu d’effets "
                                   "secondaires, et une aggravation passagère montre qu’ils "
                                   "agissent. Si les symptômes s’aggravent ou durent, consultez "
                                   "un médecin.");
    QTest::newRow("Italian") << QStringLiteral("it-IT") << QStringLiteral("Usi tradizionali:")
                             << QStringLiteral(
                                    "Per l'omeopatia i suoi rimedi hanno pochi effetti "
                                    "collaterali, e un aggravamento passeggero indica che il "
                                    "rimedio agisce. Se i sintomi peggiorano o persistono, "
                                    "rivolgiti al medico.");
    QTest::newRow("Brazilian Portuguese")
        << QStringLiteral("pt-BR") << QStringLiteral("Usos tradicionais:")
        << QStringLiteral("Para a homeopatia, seus remédios quase não têm efeitos colaterais, e "
                          "uma piora passageira indica que o remédio está agindo. Se os sintomas "
                          "piorarem ou persistirem, procure um médico.");
}

void TestTranslations::remedySpeaksOfTradition()
{
    QFETCH(QString, language);
    QFETCH(QString, caption);
    QFETCH(QString, note);
    // The object lives until the function returns, so the whole reading is filled in the row's
    // language.
    const Translations translations(QStringList{language});
    // The caption stands over the remedy's complaints, the note under its own heading.
    const QStringList reading =
        plainReading(modZelvane::AcceptBirthDetails("Bob", "April", "19", "1980")).split(u'\n');
    // The caption must stand as a whole line of its own.
    const qsizetype captionAt = reading.indexOf(caption);
    QVERIFY2(captionAt >= 0, qPrintable(caption));
    // The test takes RemedyTable[1] as this birth's remedy. Its Symptoms text holds parts split by
    // '\r', and only the first part is compared, on the line right after the caption. value()
    // gives an empty string past the end rather than failing.
    QCOMPARE(reading.value(captionAt + 1),
             EngineText::RemedyText(modZelvane::RemedyTable[1].Symptoms).section(u'\r', 0, 0));
    // The note must come directly after the line holding the side-effects caption, which is
    // translated through FieldText.
    QCOMPARE(reading.indexOf(note),
             reading.indexOf(EngineText::FieldText(modZelvane::kSideEffectsField.caption)) + 1);
}

// The moment of a sign's change in the language's words, with the zone's time as it was: 20
// March 1980 was in winter time in Berlin, the change after noon.
void TestTranslations::cuspMomentInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("parts"); // what the sentence holds, in any order
    // The two clock times are an hour apart, since winter time in that zone is one hour ahead of
    // UTC.
    QTest::newRow("German") << QStringLiteral("de-DE")
                            << QStringList{"Widder", "Fische", "12:10", "11:10"};
    QTest::newRow("Spanish") << QStringLiteral("es-ES")
                             << QStringList{"Aries", "Piscis", "12:10", "11:10"};
    QTest::newRow("French") << QStringLiteral("fr-FR")
                            << QStringList{"Bélier", "Poissons", "12:10", "11:10"};
    QTest::newRow("Italian") << QStringLiteral("it-IT")
                             << QStringList{"Ariete", "Pesci", "12:10", "11:10"};
    QTest::newRow("Brazilian Portuguese")
        << QStringLiteral("pt-BR") << QStringList{"Áries", "Peixes", "12:10", "11:10"};
}

void TestTranslations::cuspMomentInTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, parts);
    const Translations translations(QStringList{language});
    modZelvane::BirthDetails details = modZelvane::AcceptBirthDetails("Ann", "March", "20", "1980");
    // The time is left empty and the zone is named; the test expects Complete to return a false
    // value for these details.
    QVERIFY(!Birth::Complete(details, QString(), QStringLiteral("Europe/Berlin")));
    const QStringList notes = BirthNote::Notes(details);
    // The second of the two notes holds the cusp moment; its parts are searched for anywhere,
    // since languages order the signs and times differently.
    QCOMPARE(notes.size(), 2);
    for (const QString &part : parts)
        QVERIFY2(notes.at(1).contains(part),
                 qPrintable(part + QStringLiteral(" missing from ") + notes.at(1)));
}

void TestTranslations::readingInTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, lines);
    const Translations translations(QStringList{language});
    // The name is text only, in any language: its "%1" stays as typed.
    const QStringList reading =
        plainReading(modZelvane::AcceptBirthDetails("Bob %1", "April", "19", "1980")).split(u'\n');
    // Each line is searched for from just after the previous match, so the order is enforced and
    // other lines may lie between: a match at index 3 starts the next search at 4.
    qsizetype from = 0;
    for (const QString &line : lines) {
        const qsizetype at = reading.indexOf(line, from);
        QVERIFY2(at >= 0, qPrintable(line));
        from = at + 1;
    }
}

// Saved in German, opened in English: the file's four lines hold the English month, after the
// German text the user saw.
void TestTranslations::readingFileStaysEnglish()
{
    const modZelvane::BirthDetails details =
        modZelvane::AcceptBirthDetails("Ann", "March", "25", "1980");
    QByteArray content;
    {
        // Only the writing happens inside this block, in German; the parsing below runs after the
        // object is gone.
        const Translations german(QStringList{"de-DE"});
        QTextDocument document;
        ReadingDocument::Fill(document, details);
        // Content joins the RTF of the German document with a block built from the details alone.
        content = ReadingFile::Content(RtfWriter::Write(document), details);
    }
    // The file must end with the block built from the details, unaffected by the German text
    // before it.
    QVERIFY(content.endsWith(ReadingFile::BirthDetailsBlock(details)));
    const ReadingFile::ReadResult read = ReadingFile::Parse(content);
    QVERIFY2(read.entry.has_value(), qPrintable(read.error));
    QCOMPARE(read.entry->name, QStringLiteral("Ann"));
    // Positions are zero-based: monthPosition indexes kMonthNames, the 25th day gives 24, and the
    // year counts from 1900, the first year the command line accepts.
    QCOMPARE(text(modZelvane::kMonthNames[read.entry->monthPosition]), QStringLiteral("March"));
    QCOMPARE(read.entry->dayPosition, 24);
    QCOMPARE(read.entry->yearPosition, 80);
    QVERIFY(content.startsWith("{\\rtf"));
    // The German heading is in the RTF body; the match stops before the umlaut, whose RTF form is
    // not checked.
    QVERIFY(content.contains("Zelvane-Deutung f"));
}

// The program as the user starts it: under C, an English locale and an English first choice
// it prints exactly the same reading (the preview's own document), in English.
void TestTranslations::englishOutputIsTheProgramsOwn()
{
    auto readingUnder = [](const QList<std::pair<QString, QString>> &variables) {
        // The name holds a %1, an ampersand and a non-ASCII letter, so argument substitution,
        // shortcut or markup handling and encoding must all leave it alone.
        return runUnder(variables, {"--reading", "1980-04-20", "--name", "Ann %1 & Zoë"}).out;
    };
    const QByteArray c = readingUnder({{"LANG", "C"}});
    QVERIFY(c.startsWith("Zelvane reading for Ann %1 & Zoë, born April 20, 1980\n"));
    // The child's whole output is plainReading's text plus one final newline, compared after UTF-8
    // decoding.
    QCOMPARE(QString::fromUtf8(c),
             plainReading(modZelvane::AcceptBirthDetails("Ann %1 & Zoë", "April", "20", "1980")) +
                 u'\n');
    // English through LANG, through LC_ALL, and through LANGUAGE ahead of a German LANG must all
    // give identical bytes.
    QCOMPARE(readingUnder({{"LANG", "en_US.UTF-8"}}), c);
    QCOMPARE(readingUnder({{"LC_ALL", "en_GB.UTF-8"}}), c);
    QCOMPARE(readingUnder({{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en:de"}}), c);
    // An unknown first entry in LANGUAGE falls through to German, ahead of the Spanish LANG.
    QVERIFY(readingUnder({{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", "xx:de"}})
                .startsWith("Zelvane-Deutung für Ann %1"));
    QVERIFY(readingUnder({{"LANG", "de_DE.UTF-8"}}).startsWith("Zelvane-Deutung für Ann %1"));
}

// What the command line prints, help, reading and errors, in the user's language; the
// stand-in name too.
void TestTranslations::wholeReadingInEachLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("date");
    for (const char *lang : {"de_DE", "es_ES", "fr_FR", "it_IT", "pt_BR"}) {
        // Five languages times twelve months give 60 rows, each on the tenth of its month.
        for (int month = 1; month <= 12; ++month) {
            // The month is padded to two digits, 4 becoming "04", since the command line rejects a
            // one-digit month, as the date-form row below shows.
            QTest::addRow("%s, month %d", lang, month)
                << QString::fromLatin1(lang) + QStringLiteral(".UTF-8")
                << QStringLiteral("1980-%1-10").arg(month, 2, 10, QLatin1Char('0'));
        }
    }
}

// Every sign's reading in every language, line for line as in English and none of its
// sentences or captioned lines left in English (single words of the symptom lists may be
// the same in both).
void TestTranslations::wholeReadingInEachLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, date);
    const QStringList arguments{"--reading", date, "--name", "Anna"};
    // The English run under C serves only as the reference; its status is not checked.
    const Output english = runUnder({{"LANG", "C"}}, arguments);
    const Output translated = runUnder({{"LANG", lang}}, arguments);
    QCOMPARE(translated.status, 0);
    QVERIFY(translated.err.isEmpty());
    const QStringList englishLines = QString::fromUtf8(english.out).split(u'\n');
    const QStringList lines = QString::fromUtf8(translated.out).split(u'\n');
    // Both outputs must have the same number of lines, so line i of one matches line i of the
    // other.
    QCOMPARE(lines.size(), englishLines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = englishLines.at(i);
        // A line counts as captioned when it holds ": " and as a sentence when it is longer than
        // 40 characters; only those must differ from English.
        if (line.contains(QStringLiteral(": ")) || line.size() > 40)
            QVERIFY2(lines.at(i) != line, qPrintable(line));
    }
}

void TestTranslations::commandLineFollowsTheLocale_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out"); // a part of the output
    QTest::addColumn<QByteArray>("err"); // the whole error output
    const QStringList help{"--help"};
    const QStringList reading{"--reading", "1980-04-20"};
    QTest::newRow("help, C") << "C" << help << 0 << QByteArray("Show this help and end.\n")
                             << QByteArray();
    QTest::newRow("help, German") << "de_DE.UTF-8" << help << 0
                                  << QByteArray("Diese Hilfe anzeigen und beenden.\n")
                                  << QByteArray();
    QTest::newRow("help, Spanish")
        << "es_ES.UTF-8" << help << 0 << QByteArray("--reading <AAAA-MM-DD>") << QByteArray();
    // Without --name the reading addresses the reader with each language's word for you: für Sie,
    // para ti, pour vous, per te, para você.
    QTest::newRow("reading, C") << "C" << reading << 0
                                << QByteArray("Zelvane reading for you, born April 20, 1980\n")
                                << QByteArray();
    QTest::newRow("reading, German")
        << "de_DE.UTF-8" << reading << 0
        << QByteArray("Zelvane-Deutung für Sie, geboren am 20. April 1980\n") << QByteArray();
    QTest::newRow("reading, Spanish")
        << "es_ES.UTF-8" << reading << 0
        << QByteArray("Lectura Zelvane para ti, fecha de nacimiento: 20 de abril de 1980\n")
        << QByteArray();
    QTest::newRow("help, French") << "fr_FR.UTF-8" << help << 0
                                  << QByteArray("Afficher cette aide et quitter.\n")
                                  << QByteArray();
    QTest::newRow("help, Italian") << "it_IT.UTF-8" << help << 0
                                   << QByteArray("Mostra questo aiuto ed esce.\n") << QByteArray();
    QTest::newRow("help, Brazilian Portuguese")
        << "pt_BR.UTF-8" << help << 0 << QByteArray("Exibe esta ajuda e encerra.\n")
        << QByteArray();
    // With its no-break space before the colon.
    QTest::newRow("reading, French")
        << "fr_FR.UTF-8" << reading << 0
        << QByteArray("Lecture Zelvane pour vous, date de naissance\u00a0: 20 avril 1980\n")
        << QByteArray();
    // The first of a month as each language writes it.
    const QStringList firstOfMay{"--reading", "1980-05-01"};
    QTest::newRow("first of the month, C")
        << "C" << firstOfMay << 0 << QByteArray("Zelvane reading for you, born May 1, 1980\n")
        << QByteArray();
    // The first of a month takes an ordinal in French (1er) and in Brazilian Portuguese (1º), and
    // a number with a period in German.
    QTest::newRow("first of the month, French")
        << "fr_FR.UTF-8" << firstOfMay << 0
        << QByteArray("Lecture Zelvane pour vous, date de naissance\u00a0: 1er mai 1980\n")
        << QByteArray();
    QTest::newRow("first of the month, Brazilian Portuguese")
        << "pt_BR.UTF-8" << firstOfMay << 0
        << QByteArray("Leitura Zelvane para você, nascimento em 1º de maio de 1980\n")
        << QByteArray();
    QTest::newRow("first of the month, German")
        << "de_DE.UTF-8" << firstOfMay << 0
        << QByteArray("Zelvane-Deutung für Sie, geboren am 1. Mai 1980\n") << QByteArray();
    // The moment of birth: no article before a date and time written as numbers.
    const QStringList atHalfPastFour{"--reading", "1980-03-20", "--time",
                                     "16:30",     "--zone",     "Europe/Rome"};
    // The local time and its UTC equivalent both appear, one hour apart for CET.
    QTest::newRow("moment of birth, Italian")
        << "it_IT.UTF-8" << atHalfPastFour << 0
        << QByteArray("\nAl momento della nascita, 1980-03-20 16:30 CET (1980-03-20 15:30 "
                      "UTC), il Sole si trovava in Ariete")
        << QByteArray();
    QTest::newRow("moment of birth, Spanish")
        << "es_ES.UTF-8" << atHalfPastFour << 0
        << QByteArray("\nEn el momento del nacimiento, 1980-03-20 16:30 CET (1980-03-20 "
                      "15:30 UTC), el Sol estaba en Aries")
        << QByteArray();
    QTest::newRow("reading, Italian")
        << "it_IT.UTF-8" << reading << 0
        << QByteArray("Lettura Zelvane per te, data di nascita: 20 aprile 1980\n") << QByteArray();
    // Portugal's locale gets the Brazilian catalogue, as in the language-list rows.
    QTest::newRow("reading, Portuguese of Portugal")
        << "pt_PT.UTF-8" << reading << 0
        << QByteArray("Leitura Zelvane para você, nascimento em 20 de abril de 1980\n")
        << QByteArray();
    // Errors exit with status 2, print nothing on standard output, and print a single line on
    // standard error prefixed by the program name.
    QTest::newRow("no such day, Italian")
        << "it_IT.UTF-8" << QStringList{"--reading", "1980-02-30", "--name", "Ann"} << 2
        << QByteArray() << QByteArray("zelvane: Indica un giorno o un mese valido!\n");
    // Nothing is picked on the command line; the parts joined as French writes them.
    QTest::newRow("no such day, French")
        << "fr_FR.UTF-8" << QStringList{"--reading", "2001-02-29"} << 2 << QByteArray()
        << QByteArray("zelvane\u00a0: Veuillez indiquer un jour ou un mois valide\u00a0!\n");
    QTest::newRow("usage, Brazilian Portuguese")
        << "pt_BR.UTF-8" << QStringList{"--name", "Ann"} << 2 << QByteArray()
        << QByteArray("zelvane: --name só pode ser usado com --reading.\n"
                      "Tente “zelvane --help” para mais informações.\n");
    QTest::newRow("no such day, German")
        << "de_DE.UTF-8" << QStringList{"--reading", "1980-02-30", "--name", "Ann"} << 2
        << QByteArray()
        << QByteArray("zelvane: Bitte geben Sie einen gültigen Tag oder Monat an!\n");
    // A one-digit month is rejected, and the message repeats the accepted form and range with the
    // input at the end.
    QTest::newRow("date form, Spanish")
        << "es_ES.UTF-8" << QStringList{"--reading", "1980-4-20"} << 2 << QByteArray()
        << QByteArray("zelvane: la fecha de nacimiento debe tener la forma AAAA-MM-DD, del "
                      "1900-01-01 al 2050-12-31: 1980-4-20\n");
    QTest::newRow("usage, Spanish")
        << "es_ES.UTF-8" << QStringList{"--name", "Ann"} << 2 << QByteArray()
        << QByteArray("zelvane: --name solo se usa junto con --reading.\n"
                      "Prueba «zelvane --help» para más información.\n");
    // Two file arguments are refused, because only one reading file opens at a time.
    QTest::newRow("usage, German")
        << "de_DE.UTF-8" << QStringList{"a.zod", "b.zod"} << 2 << QByteArray()
        << QByteArray("zelvane: Es kann nur eine Deutungsdatei auf einmal geöffnet werden.\n"
                      "Mehr Informationen mit „zelvane --help“.\n");
    // Qt's own words, from Qt's catalogue.
    QTest::newRow("Qt's parser, German")
        << "de_DE.UTF-8" << QStringList{"--bogus"} << 2 << QByteArray()
        << QByteArray("zelvane: Unbekannte Option 'bogus'.\n"
                      "Mehr Informationen mit „zelvane --help“.\n");
}

void TestTranslations::commandLineFollowsTheLocale()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    // Rows whose tag starts with "Qt's" need Qt's German catalogue on disk; without it the test is
    // skipped instead of failing.
    if (QByteArray(QTest::currentDataTag()).startsWith("Qt's") &&
        !QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's translations (qt6-translations-l10n) are not installed");
    // Only LANG is given; runUnder removed the other locale variables.
    const Output output = runUnder({{"LANG", lang}}, arguments);
    QCOMPARE(output.status, status);
    // Standard error must match in full, so an extra warning line fails the row.
    QCOMPARE(output.err, err);
    // An empty expected part means nothing may be printed; otherwise the output must contain it.
    // The actual output serves as the failure message.
    QVERIFY2(out.isEmpty() ? output.out.isEmpty() : output.out.contains(out),
             output.out.constData());
}

// QTEST_GUILESS_MAIN starts only a core application; the program under test runs as its own
// process.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"

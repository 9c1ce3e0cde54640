#include "Controls.h"
#include "FakeDesktop.h"
#include "MainWindowInput.h"
#include "engine/SunSign.h"
#include "format/ReadingFile.h"
#include "language/Translations.h"
#include "windows/LinkLabel.h"
#include "windows/frmAbout.h"
#include "windows/frmExitScreen.h"
#include "windows/frmMain.h"
#include "windows/frmSave.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// The windows in every language the program speaks: no text is cut off by its box, and no
// control of a result page lies over another.
class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void noTextIsClipped_data();
    void noTextIsClipped();
    void windowsSpeakTheLanguage_data();
    void windowsSpeakTheLanguage();

private:
    QTemporaryDir m_home;
};

namespace {
QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// What of a window's shown text does not fit its box, each entry naming the widget.
QStringList clippedTexts(const QWidget *window)
{
    QStringList clipped;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        const QString name = nameOf(widget);
        const bool showsText = qobject_cast<const QLabel *>(widget) ||
                               qobject_cast<const QLineEdit *>(widget) ||
                               qobject_cast<const QAbstractButton *>(widget) ||
                               qobject_cast<const QGroupBox *>(widget);
        const QWidget *parent = widget->parentWidget();
        if (showsText && parent && !parent->rect().contains(widget->geometry()))
            clipped.append(name + QStringLiteral(" leaves its parent"));
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            if (label->text().isEmpty())
                continue;
            const QRect room = label->contentsRect();
            const bool fits = label->wordWrap()
                                  ? label->heightForWidth(label->width()) <= label->height()
                                  : label->sizeHint().width() <= label->width() &&
                                        label->fontMetrics().height() <= room.height();
            if (!fits)
                clipped.append(name + QStringLiteral(": ") + label->text().left(40));
        } else if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
            // The text and the style's margins around it.
            const int textWidth = button->fontMetrics().horizontalAdvance(
                QString(button->text()).remove(QRegularExpression(QStringLiteral("&(?!&)"))));
            if (textWidth + 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin) >
                button->width())
                clipped.append(name + QStringLiteral(": ") + button->text());
        } else if (const auto *box = qobject_cast<const QLineEdit *>(widget)) {
            // The text a box starts with (the form's hints) within its frame.
            if (box->fontMetrics().horizontalAdvance(box->text()) >
                box->width() - 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4)
                clipped.append(name + QStringLiteral(": ") + box->text());
        } else if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            // Every tab whole, none elided or scrolled out of sight.
            for (int i = 0; i < tabs->count(); ++i) {
                const int textWidth = tabs->fontMetrics().horizontalAdvance(
                    QString(tabs->tabText(i)).remove(QRegularExpression(QStringLiteral("&(?!&)"))));
                const QRect tab = tabs->tabRect(i);
                if (tab.right() >= tabs->width() || textWidth > tab.width())
                    clipped.append(name + QStringLiteral(": ") + tabs->tabText(i));
            }
        } else if (const auto *bar = qobject_cast<const QMenuBar *>(widget)) {
            for (const QAction *menu : bar->actions()) {
                if (!bar->rect().contains(bar->actionGeometry(const_cast<QAction *>(menu))))
                    clipped.append(name + QStringLiteral(": ") + menu->text());
            }
        } else if (const auto *frame = qobject_cast<const QGroupBox *>(widget)) {
            if (frame->fontMetrics().horizontalAdvance(frame->title()) > frame->width())
                clipped.append(name + QStringLiteral(": ") + frame->title());
        }
    }
    return clipped;
}

// Which controls of a shown result page lie over one another. The pages are built from their
// row tables; a row placed over another, or a text grown into its neighbour, shows here.
QStringList overlappingControls(const QWidget *window)
{
    QStringList overlapping;
    static const QRegularExpression resultPage(QStringLiteral("^fraTabs\\(\\d\\)$"));
    for (const QWidget *page : window->findChildren<QWidget *>(resultPage)) {
        if (!page->isVisibleTo(window))
            continue;
        const QList<QWidget *> controls = page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                const QWidget *one = controls.at(i);
                const QWidget *other = controls.at(j);
                if (one->isVisibleTo(page) && other->isVisibleTo(page) &&
                    one->geometry().intersects(other->geometry()))
                    overlapping.append(nameOf(one) + QStringLiteral(" overlaps ") + nameOf(other));
            }
        }
    }
    return overlapping;
}

QStringList languageList(const QString &language)
{
    return language.isEmpty() ? QStringList{QStringLiteral("en-US")} : QStringList{language};
}

// A window to look at, and the states of it to look at in turn.
using Window = std::unique_ptr<QWidget>;
struct Scene {
    Window window;
    QList<std::function<void()>> states;
};

enum class WindowKind { About, ExitScreen, MainWindow, Preview };

Scene sceneOf(WindowKind which)
{
    switch (which) {
    case WindowKind::About:
        return {std::make_unique<frmAbout>(), {[] {}}};
    case WindowKind::ExitScreen:
        return {std::make_unique<frmExitScreen>(), {[] {}}};
    case WindowKind::Preview: {
        const Reading reading{
            modZelvane::AcceptBirthDetails("Maximiliane Ottilie", "September", "23", "1980"), {}};
        return {std::make_unique<frmSave>(reading), {[] {}}};
    }
    case WindowKind::MainWindow:
        break;
    }
    auto main = std::make_unique<frmMain>();
    frmMain *w = main.get();
    // The input page, then the three sub-pages of every sign, each on the day after a cut-off:
    // every sign's texts and every cusp note.
    Scene scene{std::move(main), {[] {}}};
    const int dayAfterCutOff[] = {20, 19, 21, 21, 21, 21, 21, 22, 24, 24, 23, 21};
    for (int month = 0; month < 12; ++month) {
        scene.states.append([w, month, day = dayAfterCutOff[month]] {
            auto *cmdBack = w->findChild<QPushButton *>(QStringLiteral("cmdBack"));
            if (cmdBack && cmdBack->isVisible())
                QTest::mouseClick(cmdBack, Qt::LeftButton);
            Named<QLineEdit>(*w, "txtName")->setText(QStringLiteral("Maximiliane Ottilie"));
            Named<QComboBox>(*w, "cboMonth")->setCurrentIndex(month);
            Named<QComboBox>(*w, "cboDate")->setCurrentIndex(day - 1);
            QTest::mouseClick(Named<QPushButton>(*w, "cmdProceed"), Qt::LeftButton);
        });
        for (int tab : {1, 2})
            scene.states.append([w, tab] {
                auto *TS = Named<QTabBar>(*w, "TS");
                QTest::mouseClick(TS, Qt::LeftButton, {}, TS->tabRect(tab).center());
            });
    }
    return scene;
}
} // namespace

void TestLanguages::initTestCase()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_home.path());
}

void TestLanguages::init()
{
    InstallFakeDesktop();
}

void TestLanguages::noTextIsClipped_data()
{
    QTest::addColumn<WindowKind>("window");
    QTest::addColumn<QString>("language");
    const std::pair<const char *, WindowKind> windows[] = {{"about", WindowKind::About},
                                                           {"exit screen", WindowKind::ExitScreen},
                                                           {"main window", WindowKind::MainWindow},
                                                           {"preview", WindowKind::Preview}};
    for (const auto &[name, window] : windows) {
        for (const char *language : {"", "de-DE", "es-ES"}) {
            QTest::addRow("%s, %s", name, *language ? language : "English")
                << window << QString::fromLatin1(language);
        }
    }
}

void TestLanguages::noTextIsClipped()
{
    QFETCH(WindowKind, window);
    QFETCH(QString, language);
    const Translations translations(languageList(language));
    Scene scene = sceneOf(window);
    scene.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(scene.window.get()));
    for (const auto &state : scene.states) {
        state();
        const QStringList clipped = clippedTexts(scene.window.get());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("\n"))));
        const QStringList overlapping = overlappingControls(scene.window.get());
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QStringLiteral("\n"))));
    }
}

// A sample of each window in each language.
void TestLanguages::windowsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts"); // exit, about's link, month, sign, message
    QTest::newRow("English") << QString()
                             << QStringList{"E&xit", "Click here for more details", "November",
                                            "Scorpio", "Please Enter Your Name"};
    QTest::newRow("German") << QStringLiteral("de-DE")
                            << QStringList{"&Beenden", "Weitere Details hier", "November",
                                           "Skorpion", "Bitte geben Sie Ihren Namen ein."};
    QTest::newRow("Spanish") << QStringLiteral("es-ES")
                             << QStringList{"&Salir", "Más detalles aquí", "noviembre", "Escorpio",
                                            "Escribe tu nombre, por favor."};
}

void TestLanguages::windowsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    const Translations translations(languageList(language));
    FakeDesktop &desktop = InstallFakeDesktop();
    frmExitScreen exitScreen;
    QCOMPARE(exitScreen.cmdClose->text(), texts.at(0));
    // The referral sends the user's own text under the same keys in every language; a box
    // still holding its hint counts as empty.
    exitScreen.txtName->setText(QStringLiteral("Ann"));
    exitScreen.txtEmail->setText(QStringLiteral("ann@example.org"));
    exitScreen.txtFriendEmail->setText(QStringLiteral("bo@example.org"));
    exitScreen.txtMessage->setPlainText(QStringLiteral("Hola"));
    QTest::mouseClick(exitScreen.cmdSubmit, Qt::LeftButton);
    QCOMPARE(desktop.messages.size(), 1); // the friend's name is still the hint
    QVERIFY(desktop.openedAddresses.isEmpty());
    exitScreen.txtFriendName->setText(QStringLiteral("Bo"));
    QTest::mouseClick(exitScreen.cmdSubmit, Qt::LeftButton);
    QCOMPARE(desktop.openedAddresses,
             QStringList{"https://www.larkspiresoftwares.com/qvzt-refer-a-friend.php?taf1=Ann&"
                         "taf2=ann%40example.org&taf3=Hola&taf4=Bo&taf5=bo%40example.org&"
                         "taf6=https%3A%2F%2Fzelvane.larkspiresoftwares.com%2F"});
    desktop.messages.clear();
    frmAbout about;
    QCOMPARE(about.lblCoBrand->text(), texts.at(1));

    frmMain w;
    auto *cboMonth = Named<QComboBox>(w, "cboMonth");
    QCOMPARE(cboMonth->itemText(10), texts.at(2));
    QTest::mouseClick(Named<QPushButton>(w, "cmdProceed"), Qt::LeftButton); // no name
    VERIFY_SHOWN_ONLY(desktop, {.text = texts.at(4)});
    // The reading keeps the English month whatever the list shows.
    Proceed(w, QStringLiteral("Ann"), 10, 21, 0);
    QCOMPARE(ResultValue(w, 0)->text(), texts.at(3));
    QCOMPARE(w.reading().details.strBirthMonth, std::string("November"));
    QCOMPARE(w.reading().details.strSunSign, std::string("Scorpio"));
    // The save dialog proposes a name as the user names the sign.
    QCOMPARE(ReadingFile::SuggestedName(w.reading().details), "Ann - " + texts.at(3) + ".zod");
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"

// Every text of every window against what stands behind it, as drawn, in the system's default
// palette and in a dark one set on the application: at least 4.5:1, save the red on white that
// the reading and the about box are drawn in (4.0:1).
#include "Contrast.h"
#include "Controls.h"
#include "DarkPalette.h"
#include "FakeDesktop.h"
#include "MainWindowInput.h"
#include "OffscreenScreen.h"
#include "WindowViews.h"
#include "engine/SunSign.h"
#include "windows/SignPictures.h"
#include "windows/frmAbout.h"
#include "windows/frmExitScreen.h"
#include "windows/frmMain.h"
#include "windows/frmSave.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace {
// The one pair below 4.5:1 the windows keep: pure red with white (about 4.0:1).
bool redWithWhite(QRgb text, QRgb background)
{
    const QRgb red = qRgb(255, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    return (text == red && background == white) || (text == white && background == red);
}

struct Finding {
    QString where;
    QRgb text = 0;
    QRgb background = 0;
    double ratio = 0;
};

QString describe(const Finding &finding)
{
    return QStringLiteral("%1: %2 on %3, %4:1")
        .arg(finding.where, QColor(finding.text).name(), QColor(finding.background).name())
        .arg(finding.ratio, 0, 'f', 2);
}

// One text as drawn: the window is rendered with the text and without it; the pixels that
// change are the text's. Its colour is the commonest of them (the cores of the glyphs; the
// edges blend into the background, each shade on few pixels), its background what stands
// behind that colour's pixels. Nothing changing means the text cannot be seen at all.
std::optional<Finding> measure(QWidget *window, QWidget *widget, QRect area,
                               const std::function<void()> &hide, const std::function<void()> &show)
{
    // Outside the parts its children cover: a frame's title, not the frame's contents.
    QRegion region(area);
    for (QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            region -= child->geometry();
    }
    const QRect rect(widget->mapTo(window, area.topLeft()), area.size());
    const QImage with = window->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
    hide();
    const QImage without = window->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
    show();
    QHash<QRgb, int> counts;
    QHash<QRgb, QRgb> behind;
    const qreal scale = with.devicePixelRatio();
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QRgb drawn = with.pixel(x, y);
            if (drawn == without.pixel(x, y) ||
                !region.contains(area.topLeft() + QPoint(int(x / scale), int(y / scale))))
                continue;
            ++counts[drawn];
            behind.insert(drawn, without.pixel(x, y));
        }
    }
    if (counts.isEmpty())
        return std::nullopt;
    QRgb text = counts.begin().key();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(text))
            text = it.key();
    }
    return Finding{QString(), text, behind.value(text), Contrast(text, behind.value(text))};
}

// Every text the window shows, measured as drawn; a document's runs by their colours.
QList<Finding> textsOf(QWidget *window)
{
    QList<Finding> found;
    const auto add = [&](QWidget *widget, const QString &what, QRect area,
                         const std::function<void()> &hide, const std::function<void()> &show) {
        const QString where = widget->objectName() + what;
        if (auto finding = measure(window, widget, area, hide, show)) {
            finding->where = where;
            found.append(*finding);
        } else {
            found.append({where + QStringLiteral(" (not seen at all)"), 0, 0, 1.0});
        }
    };
    // A label's, a button's or a line's text, hidden by emptying it.
    const auto byText = [&](auto *typed) {
        if (!typed || typed->text().isEmpty())
            return false;
        const QString text = typed->text();
        add(
            typed, {}, typed->rect(), [=] { typed->setText({}); }, [=] { typed->setText(text); });
        return true;
    };
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || widget->visibleRegion().isEmpty())
            continue;
        if (byText(qobject_cast<QLabel *>(widget)) ||
            byText(qobject_cast<QAbstractButton *>(widget)) ||
            byText(qobject_cast<QLineEdit *>(widget)))
            continue;
        // An empty line's hint is read as its text.
        if (auto *line = qobject_cast<QLineEdit *>(widget);
            line && line->text().isEmpty() && !line->placeholderText().isEmpty()) {
            const QString hint = line->placeholderText();
            add(
                line, QStringLiteral(" hint"), line->rect(), [=] { line->setPlaceholderText({}); },
                [=] { line->setPlaceholderText(hint); });
            continue;
        }
        // An editable list's text is its line's, measured as a line.
        if (auto *list = qobject_cast<QComboBox *>(widget);
            list && list->count() > 0 && !list->isEditable()) {
            const int index = list->currentIndex();
            const QString text = list->currentText();
            add(
                list, {}, list->rect(), [=] { list->setItemText(index, {}); },
                [=] { list->setItemText(index, text); });
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(
                    tabs,
                    QStringLiteral(" tab %1%2")
                        .arg(i)
                        .arg(i == tabs->currentIndex() ? " (marked)" : ""),
                    tabs->tabRect(i), [=] { tabs->setTabTextColor(i, Qt::transparent); },
                    [=] { tabs->setTabTextColor(i, QColor()); });
            }
        } else if (auto *frame = qobject_cast<QGroupBox *>(widget);
                   frame && !frame->title().isEmpty()) {
            const QPalette palette = frame->palette();
            QPalette hidden = palette;
            hidden.setColor(QPalette::WindowText, Qt::transparent);
            add(
                frame, QStringLiteral(" title"), frame->rect(), [=] { frame->setPalette(hidden); },
                [=] { frame->setPalette(palette); });
        } else if (auto *box = qobject_cast<QAbstractScrollArea *>(widget)) {
            QTextDocument *document = nullptr;
            if (auto *rich = qobject_cast<QTextEdit *>(box))
                document = rich->document();
            else if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
                document = plain->document();
            if (!document)
                continue;
            // A box paints its base and writes its text in the document's colours, or in its own
            // where the text names none; links are formats of the layout.
            const QRgb base =
                box->viewport()->palette().color(box->viewport()->backgroundRole()).rgb();
            const QRgb plainText = box->palette().color(QPalette::Text).rgb();
            const auto colourOf = [&](const QTextCharFormat &format) {
                return format.hasProperty(QTextFormat::ForegroundBrush)
                           ? format.foreground().color().rgb()
                           : plainText;
            };
            QMap<QRgb, QString> colours; // each colour once, with what is written in it
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                for (auto it = block.begin(); !it.atEnd(); ++it)
                    colours.insert(colourOf(it.fragment().charFormat()), QStringLiteral(" text"));
                for (const QTextLayout::FormatRange &range : block.layout()->formats())
                    colours.insert(colourOf(range.format), QStringLiteral(" link"));
            }
            for (auto it = colours.cbegin(); it != colours.cend(); ++it)
                found.append(
                    {box->objectName() + it.value(), it.key(), base, Contrast(it.key(), base)});
        }
    }
    return found;
}
} // namespace

class TestColours : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyTextReads_data();
    void everyTextReads();
    // On this screen of three device pixels to each of the windows' pixels, the sign picture
    // and the program's icons are drawn for the device's pixels, not enlarged.
    void picturesTakeTheScreensPixels();

private:
    QPalette m_systemPalette;
};

void TestColours::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    m_systemPalette = QApplication::palette();
}

void TestColours::init()
{
    InstallFakeDesktop();
}

void TestColours::cleanup()
{
    QApplication::setPalette(m_systemPalette);
}

void TestColours::everyTextReads_data()
{
    AddViewRows();
}

void TestColours::everyTextReads()
{
    QFETCH(bool, dark);
    QFETCH(View, view);
    if (dark)
        QApplication::setPalette(DarkPalette());

    const std::unique_ptr<QWidget> window = MakeView(view);
    if (view == View::Preview) {
        // Typed below the reading: text of no colour of its own, and a link.
        QTextCursor cursor(Named<QTextEdit>(*window, "RTB")->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        cursor.insertText(QStringLiteral("See www.example.com"), QTextCharFormat());
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    const QList<Finding> texts = textsOf(window.get());
    QVERIFY(texts.size() > 3);
    QStringList unreadable;
    for (const Finding &text : texts) {
        if (text.ratio < 4.5 && !redWithWhite(text.text, text.background))
            unreadable << describe(text);
    }
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(u'\n')));
}

void TestColours::picturesTakeTheScreensPixels()
{
    frmMain main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    Proceed(main, QStringLiteral("Ann Lee"), 2, 24, 80);
    const QPixmap sign = Named<QLabel>(main, "picSunSign")->pixmap();
    QCOMPARE(sign.devicePixelRatio(), 3.0);
    QCOMPARE(sign.size(), QSize(600, 600));
    // Drawn, not enlarged: the very picture drawn 600 pixels square.
    QImage drawn = SignPictures::Picture(1, 600, 1.0).toImage();
    drawn.setDevicePixelRatio(3.0);
    QCOMPARE(sign.toImage(), drawn);

    frmAbout about;
    const QPixmap icon = Named<QLabel>(about, "picIcon")->pixmap();
    QCOMPARE(icon.devicePixelRatio(), 3.0);
    QCOMPARE(icon.size(), QSize(96, 96));
    // The window's icon has its size made for a 2x screen.
    QVERIFY(main.windowIcon().availableSizes().contains(QSize(64, 64)));
}

int main(int argc, char *argv[])
{
    // Drawn three times as large, the strokes of the glyphs cover whole pixels in the text's
    // own colour, at every size the windows use.
    qputenv("QT_SCALE_FACTOR", "3");
    UseOffscreenScreen(2400, 2400); // the windows whole at that scale, none scrolling
    QApplication app(argc, argv);
    TestColours test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_colours.moc"

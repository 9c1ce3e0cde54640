// Pictures of every view of the program's windows (WindowViews.h), in the default and a dark
// palette, in English and German, on one fixed offscreen screen: taken before and after a change
// that must not alter the look, and compared pixel by pixel.
// Usage: view_shots FOLDER          writes one PNG a view into FOLDER
//        view_shots --compare A B   names every picture that differs or is missing; exit 1 if any
// Run under QT_QPA_PLATFORM=offscreen (set here when unset).
#include "Controls.h"
#include "DarkPalette.h"
#include "FakeDesktop.h"
#include "OffscreenScreen.h"
#include "WindowViews.h"
#include "engine/SunSign.h"
#include "language/Translations.h"
#include "windows/frmAbout.h"
#include "windows/frmExitScreen.h"
#include "windows/frmMain.h"
#include "windows/frmSave.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTabBar>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {
const std::pair<const char *, View> kViews[] = {
    {"input", View::InputPage},   {"sign", View::SignPage},   {"health", View::HealthPage},
    {"remedy", View::RemedyPage}, {"preview", View::Preview}, {"exit", View::ExitScreen},
    {"about", View::AboutBox}};

int take(const QString &folder)
{
    QDir().mkpath(folder);
    InstallFakeDesktop();
    const QPalette systemPalette = QApplication::palette();
    int written = 0;
    for (const char *language : {"en-US", "de-DE"}) {
        const Translations translations(QStringList{QString::fromLatin1(language)});
        for (const bool dark : {false, true}) {
            QApplication::setPalette(dark ? DarkPalette() : systemPalette);
            for (const auto &[name, view] : kViews) {
                std::unique_ptr<QWidget> window = MakeView(view);
                window->show();
                if (!QTest::qWaitForWindowExposed(window.get()))
                    return 2;
                const QString file = QStringLiteral("%1/%2-%3-%4.png")
                                         .arg(folder, QString::fromLatin1(language),
                                              dark ? "dark" : "default", QString::fromLatin1(name));
                if (!window->grab().toImage().save(file))
                    return 2;
                ++written;
            }
        }
    }
    std::printf("%d pictures in %s\n", written, qPrintable(folder));
    return 0;
}

int compare(const QString &before, const QString &after)
{
    const QStringList names = QDir(before).entryList({QStringLiteral("*.png")}, QDir::Files);
    int differing = 0;
    for (const QString &name : names) {
        const QImage a = QImage(before + u'/' + name).convertToFormat(QImage::Format_ARGB32);
        const QImage b = QImage(after + u'/' + name).convertToFormat(QImage::Format_ARGB32);
        if (b.isNull()) {
            std::printf("missing: %s\n", qPrintable(name));
            ++differing;
        } else if (a.size() != b.size()) {
            std::printf("size %dx%d -> %dx%d: %s\n", a.width(), a.height(), b.width(), b.height(),
                        qPrintable(name));
            ++differing;
        } else if (a != b) {
            int pixels = 0;
            for (int y = 0; y < a.height(); ++y) {
                for (int x = 0; x < a.width(); ++x)
                    pixels += a.pixel(x, y) != b.pixel(x, y);
            }
            std::printf("%d pixels differ: %s\n", pixels, qPrintable(name));
            ++differing;
        }
    }
    std::printf("%lld pictures compared, %d differ\n", static_cast<long long>(names.size()),
                differing);
    return names.isEmpty() || differing ? 1 : 0;
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    UseOffscreenScreen(1366, 768);
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setCursorFlashTime(0); // the caret drawn the same in every picture
    const QStringList args = QApplication::arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("--compare"))
        return compare(args.at(2), args.at(3));
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: view_shots FOLDER | view_shots --compare BEFORE AFTER\n");
        return 2;
    }
    return take(args.at(1));
}

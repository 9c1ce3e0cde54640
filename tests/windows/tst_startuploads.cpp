// What the start-up sequence loads before its main window first shows. Qt loads every
// image-format plugin and icon engine installed the first time a picture is read by guessing its
// format (a QIcon made from a file name does so); none of that may hold up the first window, while
// the window still shows its icons once it is up. A program of its own: the plugins stay loaded
// for the rest of a process.
#include "FakeDesktop.h"
#include "app/Application.h"

#include <QFile>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {
// The image-format plugins and icon engines mapped into this process now.
QStringList picturePluginsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype slash = line.lastIndexOf('/');
        const QByteArray folder = line.left(slash).mid(line.lastIndexOf('/', slash - 1) + 1);
        if (slash > 0 && (folder == "imageformats" || folder == "iconengines") &&
            !found.contains(QString::fromLocal8Bit(line.mid(slash + 1))))
            found << QString::fromLocal8Bit(line.mid(slash + 1));
    }
    return found;
}

// Notes what is loaded when the main window receives its first show event.
class FirstShow : public QObject {
public:
    std::optional<QStringList> loaded;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !loaded &&
            object->objectName() == QLatin1String("frmMain"))
            loaded = picturePluginsLoaded();
        return false;
    }
};
} // namespace

class TestStartupLoads : public QObject {
    Q_OBJECT
private slots:
    void noPicturePluginBeforeTheMainWindowShows();
};

void TestStartupLoads::noPicturePluginBeforeTheMainWindowShows()
{
    QTemporaryDir home;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    InstallFakeDesktop();
    FirstShow watch;
    qApp->installEventFilter(&watch);
    QVERIFY(picturePluginsLoaded().isEmpty());

    Application startup(home.path());
    startup.start();
    frmMain *main = startup.mainWindow();
    QVERIFY(main && main->isVisible());
    QVERIFY(watch.loaded);
    QVERIFY2(watch.loaded->isEmpty(), qPrintable(watch.loaded->join(u' ')));

    // The icons are there all the same: the program's, and the menu bar's own.
    QCOMPARE(main->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    const auto *extension = main->menuBar()->findChild<QToolButton *>();
    QVERIFY(extension);
    QVERIFY(!extension->icon().pixmap(16, 16).isNull());
    delete main;
}

QTEST_MAIN(TestStartupLoads)
#include "tst_startuploads.moc"

// The program and its desktop entry name each other, so the running window is the launcher's.
#include "app/DesktopIdentity.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QTest>

class TestIdentity : public QObject {
    Q_OBJECT
private slots:
    void windowIsTheLaunchers();
};

void TestIdentity::windowIsTheLaunchers()
{
    const QString entryPath = QStringLiteral(ZELVANE_DESKTOP_ENTRY);
    QFile file(entryPath);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QHash<QString, QString> entry;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            entry.insert(QString::fromUtf8(line.left(equals)),
                         QString::fromUtf8(line.mid(equals + 1)));
    }

    // Wayland's app id: the entry's own name.
    DesktopIdentity::Apply();
    QCOMPARE(QGuiApplication::desktopFileName(), QFileInfo(entryPath).completeBaseName());
    // X11's window class: Qt gives the application's name, which is the executable's, the one
    // the entry starts.
    const QString executable = QFileInfo(QStringLiteral(ZELVANE_BINARY)).fileName();
    QCOMPARE(entry.value(QStringLiteral("Exec")).section(u' ', 0, 0), executable);
    QCOMPARE(entry.value(QStringLiteral("StartupWMClass")), executable);
}

QTEST_MAIN(TestIdentity)
#include "tst_identity.moc"

#include <QTest>

class Test_rtfwriter : public QObject {
    Q_OBJECT
};

QTEST_MAIN(Test_rtfwriter)
#include "tst_rtfwriter.moc"

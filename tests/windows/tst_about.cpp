#include <QTest>

class Test_tst_about : public QObject {
    Q_OBJECT
};

QTEST_MAIN(Test_tst_about)
#include "tst_about.moc"

#include <QTest>

class Test_tst_exitscreen : public QObject {
    Q_OBJECT
};

QTEST_MAIN(Test_tst_exitscreen)
#include "tst_exitscreen.moc"

#include <QTest>

class Test_weblinks : public QObject {
    Q_OBJECT
};

QTEST_MAIN(Test_weblinks)
#include "tst_weblinks.moc"

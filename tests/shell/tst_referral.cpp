/*
 * Declares a Qt Test class with no test functions and builds the test program's entry point around
 * it.
 */
#include <QTest>

class Test_tst_referral : public QObject {
    Q_OBJECT
};

// The moc include below supplies the code that Q_OBJECT needs.
QTEST_MAIN(Test_tst_referral)
#include "tst_referral.moc"

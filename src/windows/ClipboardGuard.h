// Defeats copying out of a text box: every change of its text and every mouse action on it
// (press, release, double click, move) empties the system clipboard.
#pragma once

#include <QObject>

class QAbstractScrollArea;

class ClipboardGuard : public QObject {
    Q_OBJECT
public:
    // Guards a QTextEdit or QPlainTextEdit; the guard lives as long as the box.
    static void protect(QAbstractScrollArea *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

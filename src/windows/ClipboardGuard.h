// Defeats copying out of a text box: every change of its text and every mouse action on it
// (press, release, double click, move) empties the system clipboard when what it holds came
// out of this program. Another program's copy is the user's and is left alone.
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

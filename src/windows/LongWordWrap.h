// Keeps a text box answering whatever is pasted into it. Qt lays out a run of text that offers
// no line break in time that grows with the square of its length (a megabyte of ")", or of
// words joined by no-break spaces, takes half a minute, at every key press), so once the box
// holds a run with no line-break opportunity longer than any real word, it breaks lines
// anywhere, as it would do inside such a run anyway.
#pragma once

#include <QObject>
#include <QTextOption>

class QTextEdit;

class LongWordWrap : public QObject {
    Q_OBJECT
public:
    // Looks at the text the box holds, then at each change of it for the box's life; once the
    // box is emptied it breaks lines as before.
    static void protect(QTextEdit *box);

    // Longer runs than this make the box break lines anywhere.
    static constexpr qsizetype kLongestWord = 1000;

private:
    explicit LongWordWrap(QTextEdit *box);
    void checkChange(int from, int added);

    QTextEdit *m_box;
    QTextOption::WrapMode m_usualMode;
};

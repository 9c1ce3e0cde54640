// A window that takes a reading file dropped on it: a drag that carries one `.zod` file is
// accepted anywhere on the window, and the file's name is given once the drop has ended (a
// message about the file must not hold up the drag's source). Other drags are left alone.
#pragma once

#include <QObject>

class QWidget;

class ReadingDrop : public QObject {
    Q_OBJECT
public:
    // Lets the window take dropped readings; the drop lives as long as the window.
    static ReadingDrop *attach(QWidget *window);

signals:
    void readingDropped(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

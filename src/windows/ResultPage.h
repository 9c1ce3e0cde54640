// What the three pages of the result have in common: captions and values made from the rows of
// their tables (ResultRows.h), in the result's look.
#pragma once

#include "language/EngineText.h"
#include "windows/ResultRows.h"

#include <QWidget>

#include <string_view>

class QLabel;

class ResultPage : public QWidget {
public:
    // The page's name is the one the program gives it ("fraTabs(0)").
    ResultPage(const char *name, QWidget *parent);

protected:
    // A row's caption, in its box.
    template <typename Profile> QLabel *addCaption(const ResultRows::Row<Profile> &row)
    {
        return addCaption(row.captionName, EngineText::FieldText(row.field->caption), row.caption);
    }
    QLabel *addCaption(std::string_view name, const QString &text, const ResultRows::Box &box);
    // A row's value, empty until a reading fills it, in its box.
    template <typename Profile> QLabel *addValue(const ResultRows::Row<Profile> &row)
    {
        return addValue(row.valueName, row.value);
    }
    QLabel *addValue(std::string_view name, const ResultRows::Box &box);
    // A control's name in the row tables, as Qt takes it.
    static QLatin1String controlName(std::string_view name)
    {
        return QLatin1String(name.data(), qsizetype(name.size()));
    }
    // Places a control in a box that has a width.
    static void place(QWidget *widget, const ResultRows::Box &box);
    // Shows a value's text: a value of one line takes its text's width, one that wraps keeps its
    // box.
    static void setValue(QLabel *value, const QString &text);
};

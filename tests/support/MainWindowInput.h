// The main window's input, entered as a user enters it, and its result read back.
#pragma once

#include "Controls.h"
#include "windows/frmMain.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Enters a name and a date by list position and presses the proceed button.
inline void Proceed(frmMain &window, const QString &name, int month, int day, int yearIndex)
{
    Named<QLineEdit>(window, QStringLiteral("txtName"))->setText(name);
    Named<QComboBox>(window, QStringLiteral("cboMonth"))->setCurrentIndex(month);
    Named<QComboBox>(window, QStringLiteral("cboDate"))->setCurrentIndex(day);
    Named<QComboBox>(window, QStringLiteral("cboYear"))->setCurrentIndex(yearIndex);
    QTest::mouseClick(Named<QPushButton>(window, QStringLiteral("cmdProceed")), Qt::LeftButton);
}

// The value of the result numbered so ("lblResult(0)", the sign).
inline QLabel *ResultValue(const frmMain &window, int number)
{
    return Named<QLabel>(window, QStringLiteral("lblResult(%1)").arg(number));
}

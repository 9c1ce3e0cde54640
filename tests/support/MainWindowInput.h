// The main window's input, entered as a user enters it.
#pragma once

#include "windows/frmMain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Enters a name and a date by list position and presses the proceed button.
inline void Proceed(frmMain &window, const QString &name, int month, int day, int yearIndex)
{
    window.txtName->setText(name);
    window.cboMonth->setCurrentIndex(month);
    window.cboDate->setCurrentIndex(day);
    window.cboYear->setCurrentIndex(yearIndex);
    QTest::mouseClick(window.cmdProceed, Qt::LeftButton);
}

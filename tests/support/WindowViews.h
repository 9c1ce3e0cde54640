// The views of the program's windows that the look tests go through, each in the default and a
// dark palette: the main window's pages first, in the order of their tabs.
#pragma once

#include "Controls.h"
#include "document/Reading.h"
#include "engine/SunSign.h"
#include "windows/frmAbout.h"
#include "windows/frmExitScreen.h"
#include "windows/frmMain.h"
#include "windows/frmSave.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <memory>
#include <utility>

enum class View { InputPage, SignPage, HealthPage, RemedyPage, Preview, ExitScreen, AboutBox };

// Adds the columns "dark" (bool) and "view" (View) and a row for every view in both palettes.
inline void AddViewRows()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<View>("view");
    const std::pair<const char *, View> views[] = {{"main window, input page", View::InputPage},
                                                   {"main window, sign page", View::SignPage},
                                                   {"main window, health page", View::HealthPage},
                                                   {"main window, remedy page", View::RemedyPage},
                                                   {"preview", View::Preview},
                                                   {"exit screen", View::ExitScreen},
                                                   {"about box", View::AboutBox}};
    for (const bool dark : {false, true}) {
        for (const auto &[name, view] : views)
            QTest::addRow("%s, %s", dark ? "dark" : "default", name) << dark << view;
    }
}

// The window of a view as the look tests see it: the main window with a name and 21 March 1980
// entered (a cusp day, so the result shows its note), on the page of the view; the preview of
// a reading; the exit screen; the about box.
inline std::unique_ptr<QWidget> MakeView(View view)
{
    if (view <= View::RemedyPage) {
        auto main = std::make_unique<frmMain>();
        Named<QLineEdit>(*main, "txtName")->setText(QStringLiteral("Ann Lee"));
        Named<QComboBox>(*main, "cboMonth")->setCurrentIndex(2);
        Named<QComboBox>(*main, "cboDate")->setCurrentIndex(20);
        Named<QComboBox>(*main, "cboYear")->setCurrentIndex(80);
        if (view != View::InputPage) {
            Named<QPushButton>(*main, "cmdProceed")->click();
            Named<QTabBar>(*main, "TS")->setCurrentIndex(int(view) - int(View::SignPage));
        }
        return main;
    }
    if (view == View::Preview) {
        const Reading reading(modZelvane::AcceptBirthDetails("Ann Lee", "March", "25", "1980"));
        return std::make_unique<frmSave>(reading);
    }
    if (view == View::ExitScreen)
        return std::make_unique<frmExitScreen>();
    return std::make_unique<frmAbout>();
}

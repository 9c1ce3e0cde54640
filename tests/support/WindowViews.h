// The views of the program's windows that the look tests go through, each in the default and a
// dark palette: the main window's pages first, in the order of their tabs.
#pragma once

#include <QTest>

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

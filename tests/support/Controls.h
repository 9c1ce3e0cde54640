// A window's controls found as screen readers find them: by the names the program gives them.
#pragma once

#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

#include <algorithm>

// The control of this type and name in the window. A test that asks for a control the window
// does not have stops there, naming it: every caller expects the control to exist.
template <typename Control> Control *Named(const QObject &window, const QString &name)
{
    Control *found = window.findChild<Control *>(name);
    if (!found) {
        qFatal("%s has no %s named \"%s\"", qPrintable(window.objectName()),
               Control::staticMetaObject.className(), qPrintable(name));
    }
    return found;
}

// The controls of a numbered name ("lblResult(0)", "lblResult(1)", ...), by their numbers.
template <typename Control> QList<Control *> AllNumbered(const QObject &window, const QString &name)
{
    const QRegularExpression numbered(
        QStringLiteral("^%1\\((\\d+)\\)$").arg(QRegularExpression::escape(name)));
    QList<Control *> controls = window.findChildren<Control *>(numbered);
    const auto number = [&numbered](const Control *control) {
        return numbered.match(control->objectName()).captured(1).toInt();
    };
    std::sort(controls.begin(), controls.end(),
              [&](const Control *a, const Control *b) { return number(a) < number(b); });
    return controls;
}

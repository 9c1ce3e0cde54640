// The main window's Print command as a user gives it, with the modal preview it opens.
#pragma once

#include "Controls.h"
#include "windows/frmMain.h"
#include "windows/frmSave.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

// Runs the window's Print command; while its modal preview is open, act on it.
inline void WithPreview(frmMain &w, const std::function<void(frmSave &)> &act)
{
    bool acted = false;
    QTimer::singleShot(0, &w, [&] {
        auto *preview = qobject_cast<frmSave *>(QApplication::activeModalWidget());
        QVERIFY(preview);
        act(*preview);
        acted = true;
        if (preview->isVisible())
            preview->done(QDialog::Rejected); // leave the modal loop without asking
    });
    Named<QAction>(w, QStringLiteral("mnuPrint"))->trigger();
    QVERIFY(acted);
}

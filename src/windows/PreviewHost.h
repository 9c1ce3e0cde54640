// The main window's preview: made once, ahead of the first print when the window is up and
// idle, and shown again for every print.
#pragma once

#include "document/Reading.h"

#include <QObject>

#include <memory>

class frmSave;

class PreviewHost : public QObject {
    Q_OBJECT
public:
    explicit PreviewHost(QObject *parent);
    ~PreviewHost() override;

    // The window showed for the first time: the preview is made ready a little later.
    void windowShown();

    // Shows the reading in the preview, which starts its dialogs in this folder, until the user
    // closes it (modal); the reading takes the text the user saved, if any.
    void print(Reading &reading, const QString &folder);

    // The windows are drawn at another scale: the preview is made afresh when next prepared or
    // opened.
    void rescaled();

signals:
    // The preview saved the reading to this file.
    void readingFileSaved(const QString &path);

private:
    frmSave &preview();
    void prepare();

    std::unique_ptr<frmSave> m_preview;
    bool m_scheduled = false;
    // The preview is prepared this long after the window first shows: the start and the first
    // paint are over, and a user has yet to reach the File menu.
    static constexpr int kPrepareMs = 500;
    // Descriptors left free for what preparing may open (fonts, painting threads).
    static constexpr int kSpareDescriptors = 32;
};

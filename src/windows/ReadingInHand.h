// The reading in hand and its preview: the reading the main window shows (and the preview shows
// and saves), and the preview, made once, ahead of the first print when the window is up and
// idle, and shown again for every print. No widget of its own: the application keeps it for the
// whole run and hands it to its main window; a main window made without one keeps its own.
#pragma once

#include "document/Reading.h"

#include <QObject>

#include <memory>
#include <utility>

class frmSave;

class ReadingInHand : public QObject {
    Q_OBJECT
public:
    explicit ReadingInHand(QObject *parent = nullptr);
    ~ReadingInHand() override;

    // Empty details before the first reading.
    const Reading &reading() const { return m_reading; }
    // This reading is now in hand, in place of the one before.
    void take(Reading reading) { m_reading = std::move(reading); }

    // The window showing the reading showed for the first time: the preview is made ready a
    // little later.
    void windowShown();

    // Shows the reading in the preview, which starts its dialogs in this folder, until the user
    // closes it (modal); the reading takes the text the user saved, if any.
    void print(const QString &folder);

    // The windows are drawn at another scale: the preview is made afresh when next prepared or
    // opened.
    void rescaled();

signals:
    // The preview saved the reading to this file.
    void readingFileSaved(const QString &path);

private:
    frmSave &preview();
    void prepare();

    Reading m_reading;
    std::unique_ptr<frmSave> m_preview;
    bool m_scheduled = false;
    // The preview is prepared this long after the window first shows: the start and the first
    // paint are over, and a user has yet to reach the File menu.
    static constexpr int kPrepareMs = 500;
    // Descriptors left free for what preparing may open (fonts, painting threads).
    static constexpr int kSpareDescriptors = 32;
};

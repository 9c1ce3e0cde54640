// The program's working window: it arranges the input page (InputPage) and the three-page result
// (ResultView) under its menu bar, with the board link along the top and the promotion strip
// along the bottom, and fits them to the screen and the zoom. Its controls are its own; tests
// and screen readers find them by the names the program gives them ("txtName", "lblResult(0)").
#pragma once

#include "document/Reading.h"
#include "engine/SunSign.h"
#include "settings/SettingsStore.h"
#include "windows/ReadingInHand.h"

#include <QMainWindow>
#include <QPointer>

class InputPage;
class PromotionStrip;
class QAction;
class QKeyEvent;
class QStackedWidget;
class QWidget;
class RecentMenu;
class ResultView;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // The window shows, prints and saves the reading in hand: the application's, which outlives
    // the window, or, without one, a reading in hand of the window's own.
    explicit frmMain(ReadingInHand *inHand = nullptr, QWidget *parent = nullptr);
    ~frmMain() override;

    // Shows the reading a reading file holds, as a proceed of its details would; a file that
    // is no reading is refused with a message naming it, and the window stays as it was.
    void openReadingFile(const QString &path);

    // The promotion rotation's choice: which of the two offers is in front.
    void bringOfferToFront(bool fullBrand);

    // The reading the result view shows (empty details before the first one): what the
    // preview shows and saves.
    const Reading &reading() const { return m_inHand->reading(); }

    // The user's settings, the start-up form's store (read and written without waiting), where
    // the recent readings are kept; null when the window runs without one (the list is empty).
    void setSettings(SettingsStore *settings);
    SettingsStore *settings() const { return m_settings; }

signals:
    // The user closed the window (File > Exit, the close box): the program's end begins.
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildMenus();
    // The window's size: the client area at the scale, scrolling within the screen when larger.
    void fitToScreen();
    // View > Zoom In, Zoom Out, Reset: the windows drawn at this zoom, kept for the next start.
    void zoomTo(int percent);
    // The reading of what the input page holds, when it is accepted.
    void cmdProceed_Click();
    // Shows this reading, new in the window: the result in front, at its first page.
    void showReading(Reading reading);
    void cmdPrint_Click();
    void mnuOpen_Click();
    void cmdBack_Click();
    // Gives the cusp note the lines it needs while its reading is shown, the window growing by
    // them, and takes them back on the input page.
    void fitCuspNote();
    void keepOnScreen();
    void rememberReading(const QString &path);
    // The folder the dialogs start in: that of the reading used last, else the home folder.
    QString lastFolder() const;

    QStackedWidget *m_pages;      // "pages": the input page or the result in front
    QWidget *m_client;            // "client": the client area below the menu bar
    InputPage *m_input;           // "fraMain"
    ResultView *m_result;         // "fraResult"
    PromotionStrip *m_offer;      // "fraFullBrand": the offer along the bottom
    QAction *m_zoomIn = nullptr;  // "mnuZoomIn"
    QAction *m_zoomOut = nullptr; // "mnuZoomOut"
    RecentMenu *m_recent;         // Open Recent
    ReadingInHand *m_inHand;      // the reading shown and its preview

    QPointer<SettingsStore> m_settings;
};

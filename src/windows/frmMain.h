// The program's working window: the input page, the three-page result, the menu bar, the board
// link along the top and the promotion strip along the bottom. Its controls are its own; tests
// and screen readers find them by the names the program gives them ("txtName", "lblResult(0)").
#pragma once

#include "document/Reading.h"
#include "engine/SunSign.h"
#include "settings/SettingsStore.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>

class HealthPage;
class PlaceBox;
class PromotionStrip;
class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QWidget;
class RecentMenu;
class RemedyPage;
class SignPage;
class frmSave;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // Fills the result page for a sign and a remedy; names not in their tables leave their
    // part of the page as it was. Does not change the page in front.
    void ShowReading(const QString &signName, const QString &remedyName);

    // Shows the reading a reading file holds, as a proceed of its details would; a file that
    // is no reading is refused with a message naming it, and the window stays as it was.
    void openReadingFile(const QString &path);

    // The promotion rotation's choice: which of the two offers is in front.
    void bringOfferToFront(bool fullBrand);

    // The reading the result page shows (empty details before the first one): what the
    // preview shows and saves.
    const Reading &reading() const { return m_reading; }

    // The user's settings, the start-up form's store (read and written without waiting), where
    // the recent readings are kept; null when the window runs without one (the list is empty).
    void setSettings(SettingsStore *settings);
    SettingsStore *settings() const { return m_settings; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildInputPage();
    void buildResultPage();
    void buildMenus();
    // The input page's captions fitted to their texts (a longer translation, a fallback face).
    void fitInputTexts();
    // The window's size: the client area at the scale, scrolling within the screen when larger.
    void fitToScreen();
    // View > Zoom In, Zoom Out, Reset: the windows drawn at this zoom, kept for the next start.
    void zoomTo(int percent);
    void Form_Load();
    void Form_Unload();
    bool ValidateBirthDate(modZelvane::LeapYearRule leapYears);
    // The reading's details from the input page, its sign that of the Sun at the time and
    // place of birth; or nothing, the user told why and the focus on the field to mend.
    std::optional<modZelvane::BirthDetails> acceptBirth();
    void cmdProceed_Click();
    // The proceed, by the date rule of where the input came from: whether a reading was made.
    bool proceed(modZelvane::LeapYearRule leapYears);
    void cmdPrint_Click();
    void mnuOpen_Click();
    void cmdBack_Click();
    void TS_Click();
    // Ctrl+Tab, Ctrl+PgDn and their reverses on the result page: whether it was one.
    bool switchTab(const QKeyEvent &event);
    void updateCuspNote();
    // Gives the cusp note the lines it needs while its reading is shown, the window growing by
    // them, and takes them back on the input page.
    void fitCuspNote();
    // Pixels the window grew by for the cusp note's lines below the strip.
    int noteRoom() const;
    void keepOnScreen();
    void rememberReading(const QString &path);
    // The folder the dialogs start in: that of the reading used last, else the home folder.
    QString lastFolder() const;
    // The preview, made once and shown again for every print.
    frmSave &preview();
    // Makes the preview ready ahead of the first print, once the window is up and idle.
    void preparePreview();

    // Controls, named as the program names them. Those of the result page (from TS on) are
    // made with the first reading.
    QStackedWidget *m_pages; // fraMain or fraResult in front
    QWidget *m_client;       // the client area below the menu bar
    QWidget *fraMain;
    QWidget *fraResult;
    PromotionStrip *fraFullBrand;
    QLineEdit *txtName;
    QComboBox *cboMonth;
    QComboBox *cboDate;
    QComboBox *cboYear;
    QLineEdit *txtTime; // the time of birth; empty when not known
    PlaceBox *cboPlace; // the place of birth: its time zone
    QPushButton *cmdProceed;
    std::array<QLabel *, 2> Label1{}; // the name's caption and the introduction
    QLabel *Label2 = nullptr;         // the birth day's caption
    QLabel *lblTime = nullptr;        // the time of birth's caption
    QLabel *lblPlace = nullptr;       // the place of birth's caption
    QAction *mnuZoomIn = nullptr;
    QAction *mnuZoomOut = nullptr;
    QAction *mnuZoomReset = nullptr;
    RecentMenu *mnuRecent;
    QTabBar *TS = nullptr;
    QStackedWidget *m_tabPages = nullptr; // one of the three pages in front
    SignPage *m_signPage = nullptr;       // fraTabs(0)
    HealthPage *m_healthPage = nullptr;   // fraTabs(1)
    RemedyPage *m_remedyPage = nullptr;   // fraTabs(2)
    QLabel *lblCusp = nullptr;            // the cusp note of a birth day on a sign's boundary

    Reading m_reading;
    QPointer<SettingsStore> m_settings;
    std::unique_ptr<frmSave> m_preview;
    bool m_previewScheduled = false;
    // The preview is prepared this long after the window first shows: the start and the first
    // paint are over, and a user has yet to reach the File menu.
    static constexpr int kPreparePreviewMs = 500;
    // Descriptors left free for what preparing may open (fonts, painting threads).
    static constexpr int kSpareDescriptors = 32;
};

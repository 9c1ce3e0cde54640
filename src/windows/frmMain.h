// The program's working window: the input page, the three-page result, the menu bar, the board
// link along the top and the promotion strip along the bottom.
#pragma once

#include "document/Reading.h"
#include "shell/SettingsStore.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class LinkLabel;
class PromotionStrip;
class frmSave;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QWidget;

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
    void OpenReadingFile(const QString &path);

    // The promotion rotation's choice: which of the two offers is in front.
    void BringOfferToFront(bool fullBrand);

    // The reading the result page shows (empty details before the first one): what the
    // preview shows and saves.
    const Reading &reading() const { return m_reading; }

    // The user's settings, the start-up form's store (read and written without waiting), where
    // the recent readings are kept; null when the window runs without one (the list is empty).
    void setSettings(SettingsStore *settings) { m_settings = settings; }
    SettingsStore *settings() const { return m_settings; }

    // Controls, named as the program names them. Those of the result page (from TS on) are
    // made with the first reading.
    LinkLabel *Label61;
    QStackedWidget *pages; // fraMain or fraResult in front
    QWidget *fraMain;
    QWidget *fraResult;
    PromotionStrip *fraFullBrand;
    QPushButton *cmdPrint;
    std::array<QLabel *, 2> Label1{};
    QLabel *Label2;
    QLineEdit *txtName;
    QComboBox *cboMonth;
    QComboBox *cboDate;
    QComboBox *cboYear;
    QPushButton *cmdProceed;
    QTabBar *TS = nullptr;
    QPushButton *cmdBack = nullptr;
    QStackedWidget *tabPages = nullptr; // fraTabs(0..2), one in front
    std::array<QWidget *, 3> fraTabs{};
    // The values of the three pages; ResultValue names each one's place.
    std::array<QLabel *, 17> lblResult{};
    std::array<QLabel *, 29> lblCaption{};
    enum ResultValue : int {
        SunSignValue = 0,
        MedicineNameValue = 1,
        HealthValue = 2,
        LatinNameValue = 3, // then the English and the common name
        SymptomsValue = 6,
        SideEffectsValue = 7,
        ElementValue = 8, // then the sign's other fields of one line, in their order
        FamousPersonValue = 16,
    };
    // The place of the value of the sign's field of one line in row `row` of the field table.
    static constexpr int signFieldValue(std::size_t row)
    {
        return row == 0 ? SunSignValue : ElementValue + static_cast<int>(row) - 1;
    }
    std::array<QPlainTextEdit *, 2> txtTraits{};
    QLabel *picSunSign = nullptr;
    QLabel *lblCusp = nullptr;         // the cusp note of a birth day on a sign's boundary
    QLabel *lblHealthNotice = nullptr; // not medical advice
    QAction *mnuOpen;
    QMenu *mnuRecent;
    QAction *mnuPrint;
    QAction *mnuBack;
    QAction *mnuExit;
    QAction *mnuOnline;
    QAction *mnuVisit;
    QAction *mnuUpdate;
    QAction *mnuAbout;

    void cmdProceed_Click();
    void cmdPrint_Click();
    void mnuOpen_Click();
    void cmdBack_Click();
    void TS_Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildInputPage();
    void buildResultPage();
    void buildSignPage();
    void buildHealthPage();
    void buildRemedyPage();
    void buildMenus();
    QLabel *addCaption(int index, QWidget *page, const QString &text, int left, int top);
    QLabel *addValue(int index, QWidget *page, int left, int top);
    void Form_Load();
    void updateCuspNote();
    void Form_Unload();
    bool ValidateBirthDate(modZelvane::LeapYearRule leapYears);
    // The proceed, by the date rule of where the input came from.
    void proceed(modZelvane::LeapYearRule leapYears);
    void fillRecentMenu();
    void rememberReading(const QString &path);
    // The folder the dialogs start in: that of the reading used last, if any.
    QString lastFolder() const;
    // The preview, made once and shown again for every print.
    frmSave &preview();
    // Makes the preview ready ahead of the first print, once the window is up and idle.
    void preparePreview();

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

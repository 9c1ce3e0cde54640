// The real desktop, through Qt.
#pragma once

#include "desktop/Desktop.h"

#include <random>

// Qt's side of the Desktop seam; final, and its only state of its own is the random generator
// below.
class QtDesktop final : public Desktop {
public:
    void openAddress(const QString &address) override;
    bool clipboardHoldsOwnData() override;
    void clearClipboard() override;
    Answer showMessage(QWidget *parent, const QString &text, Icon icon, Buttons buttons,
                       const QString &title) override;
    std::optional<SaveChoice> showSaveDialog(QWidget *parent, const SaveDialog &dialog,
                                             const TakesName &takes) override;
    std::optional<QString> askOpenPath(QWidget *parent, const OpenDialog &dialog) override;
    PrintService printService() override;
    std::unique_ptr<QPrinter> newPrinter() override;
    bool askPrint(QWidget *parent, QPrinter &printer, const QString &pdfPath) override;
    std::optional<PrinterQueue> printerQueue(const QPrinter &printer) override;
    QDate today() override;
    void seedRandom() override;
    double randomUnit() override;
    void exitProcess(int status) override;

private:
    // Seeded once from std::random_device when the desktop object is made, and kept for as long as
    // that object lives.
    std::mt19937 m_generator{std::random_device{}()};
};

// A desktop that records every effect the program sends out and answers from a script.
#pragma once

#include "desktop/Desktop.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QList>
#include <QPrinter>
#include <QQueue>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>
#include <optional>

struct ShownMessage {
    QString text;
    Desktop::Icon icon;
    Desktop::Buttons buttons;
    QString title;
};

// A printer as the print dialog was shown it.
struct ShownPrinter {
    QString docName;
    QString outputFileName;
    QPrinter::PrintRange printRange;
    int copies;
    int fromPage;
    int toPage;
    QString pdfPath; // what Print to File proposes
};

// What the user chooses in the print dialog before Print: copies, and pages (0 for all).
struct PrintChoice {
    int copies = 1;
    int fromPage = 0;
    int toPage = 0;
};

// A message as a test expects it. A field left out is not checked, for a test that is about
// the others only (the initializers let a test leave fields out without a compiler warning).
struct ExpectedMessage {
    std::optional<QString> text = {};
    std::optional<Desktop::Icon> icon = {};
    std::optional<Desktop::Buttons> buttons = {};
    std::optional<QString> title = {};
};

// Fails the test unless the program showed exactly these messages, in this order: one
// ExpectedMessage ({.text = ..., .icon = ...}) or a list of them. The failure lists every
// message shown, so it reads as what the program did.
#define VERIFY_SHOWN_ONLY(desktop, ...)                                                            \
    do {                                                                                           \
        const QString shownInstead = (desktop).unlessShown(__VA_ARGS__);                           \
        QVERIFY2(shownInstead.isEmpty(), qPrintable(shownInstead));                                \
    } while (false)

class FakeDesktop final : public Desktop {
public:
    QStringList openedAddresses;
    // The clipboard as the program sees it: what it holds, and whether that came out of this
    // program. Whatever the program copies (through Qt's clipboard) is its own;
    // anotherProgramCopies() stands for a copy made in another program.
    QString clipboardText;
    bool clipboardOwn = false;
    int clipboardClears = 0; // times the program emptied it
    QList<ShownMessage> messages;
    // Next answers to questions; default Yes (Yes/No) or Save (Save/Discard/Cancel).
    QQueue<Answer> answers;
    QList<SaveDialog> saveDialogs;
    QQueue<std::optional<SaveChoice>> saveChoices; // next save-dialog results; default cancel
    QList<OpenDialog> openDialogs;
    QQueue<std::optional<QString>> openPaths; // next open-dialog results; default cancel
    // The print system's answer when asked whether it answers: Answering unless a test says
    // otherwise (PrinterState::Probe asks the real one). Each question is counted.
    std::function<PrintService()> printServiceAnswer;
    int printServiceAsked = 0;
    // The printers: each writes a PDF to printerOutputFile, standing for the default printer.
    QString printerOutputFile;
    int printersHandedOut = 0;
    QList<ShownPrinter> printDialogs;
    QQueue<std::optional<PrintChoice>> printChoices; // next print-dialog results; default cancel
    // What the print system says next of the queue a job went to; default nothing, as for a
    // file. Each printer asked about is counted.
    QQueue<PrinterQueue> printerQueues;
    int queuesAsked = 0;
    QDate currentDate{2026, 12, 12};
    QQueue<double> draws; // next random draws; default 0
    int seeds = 0;
    QList<int> exitStatuses;
    // Called while a message is shown, e.g. to look at the windows behind it.
    std::function<void(const ShownMessage &)> onMessage;
    std::function<void(const QString &)> onOpen;

    void openAddress(const QString &address) override
    {
        openedAddresses.append(address);
        if (onOpen)
            onOpen(address);
    }
    FakeDesktop()
    {
        if (QClipboard *clipboard = qGuiApp ? QGuiApplication::clipboard() : nullptr) {
            m_ownCopies = QObject::connect(clipboard, &QClipboard::dataChanged, [this, clipboard] {
                clipboardText = clipboard->text();
                clipboardOwn = true;
            });
        }
    }
    ~FakeDesktop() override { QObject::disconnect(m_ownCopies); }
    FakeDesktop(const FakeDesktop &) = delete;
    FakeDesktop &operator=(const FakeDesktop &) = delete;

    // Puts text on the clipboard as another program would: it can be pasted, and it is not ours.
    void anotherProgramCopies(const QString &text)
    {
        if (QClipboard *clipboard = qGuiApp ? QGuiApplication::clipboard() : nullptr) {
            const QSignalBlocker notOurs(clipboard);
            clipboard->setText(text);
        }
        clipboardText = text;
        clipboardOwn = false;
    }
    bool clipboardHoldsOwnData() override { return clipboardOwn; }
    void clearClipboard() override
    {
        ++clipboardClears;
        clipboardText.clear();
        clipboardOwn = false;
    }
    Answer showMessage(QWidget *, const QString &text, Icon icon, Buttons buttons,
                       const QString &title) override
    {
        messages.append({text, icon, buttons, title});
        if (onMessage)
            onMessage(messages.constLast());
        if (buttons == Buttons::Ok)
            return Answer::Ok;
        if (!answers.isEmpty())
            return answers.dequeue();
        return buttons == Buttons::SaveDiscardCancel ? Answer::Save : Answer::Yes;
    }
    // Each choice from `saveChoices` goes to `takes` as the real dialog's Save does; one it
    // declines shows the dialog again, with the type chosen, for the next choice.
    std::optional<SaveChoice> showSaveDialog(QWidget *parent, const SaveDialog &dialog,
                                             const TakesName &takes) override
    {
        SaveDialog shown = dialog;
        for (;;) {
            saveDialogs.append(shown);
            std::optional<SaveChoice> choice =
                saveChoices.isEmpty() ? std::nullopt : saveChoices.dequeue();
            if (!choice || takes(parent, choice->path))
                return choice;
            shown.chosenType = choice->type;
        }
    }
    std::optional<QString> askOpenPath(QWidget *, const OpenDialog &dialog) override
    {
        openDialogs.append(dialog);
        return openPaths.isEmpty() ? std::nullopt : openPaths.dequeue();
    }
    PrintService printService() override
    {
        ++printServiceAsked;
        return printServiceAnswer ? printServiceAnswer() : PrintService::Answering;
    }
    std::unique_ptr<QPrinter> newPrinter() override
    {
        ++printersHandedOut;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printerOutputFile);
        return printer;
    }
    bool askPrint(QWidget *, QPrinter &printer, const QString &pdfPath) override
    {
        printDialogs.append({printer.docName(), printer.outputFileName(), printer.printRange(),
                             printer.copyCount(), printer.fromPage(), printer.toPage(), pdfPath});
        const std::optional<PrintChoice> choice =
            printChoices.isEmpty() ? std::nullopt : printChoices.dequeue();
        if (!choice)
            return false;
        printer.setCopyCount(choice->copies);
        if (choice->fromPage > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(choice->fromPage, choice->toPage);
        }
        return true;
    }
    std::optional<PrinterQueue> printerQueue(const QPrinter &) override
    {
        ++queuesAsked;
        return printerQueues.isEmpty() ? std::nullopt
                                       : std::optional<PrinterQueue>(printerQueues.dequeue());
    }
    QDate today() override { return currentDate; }
    void seedRandom() override { ++seeds; }
    double randomUnit() override { return draws.isEmpty() ? 0.0 : draws.dequeue(); }
    void exitProcess(int status) override { exitStatuses.append(status); }

    // Empty when the messages shown are exactly `expected`; otherwise what was expected and
    // what was shown (VERIFY_SHOWN_ONLY).
    QString unlessShown(const QList<ExpectedMessage> &expected) const
    {
        const auto matches = [](const ExpectedMessage &want, const ShownMessage &shown) {
            return want.text.value_or(shown.text) == shown.text &&
                   want.icon.value_or(shown.icon) == shown.icon &&
                   want.buttons.value_or(shown.buttons) == shown.buttons &&
                   want.title.value_or(shown.title) == shown.title;
        };
        if (std::equal(expected.begin(), expected.end(), messages.begin(), messages.end(), matches))
            return {};
        QString report = QStringLiteral("expected exactly %1 message(s):").arg(expected.size());
        for (const ExpectedMessage &want : expected)
            report += QStringLiteral("\n  ") + describe(want);
        report += QStringLiteral("\nshown %1:").arg(messages.size());
        for (const ShownMessage &shown : messages)
            report += QStringLiteral("\n  ") +
                      describe({shown.text, shown.icon, shown.buttons, shown.title});
        return report;
    }
    QString unlessShown(const ExpectedMessage &only) const { return unlessShown(QList{only}); }

private:
    // "text" (icon, buttons, "title"), "any" for a field not checked; line breaks escaped, so
    // each message stays on its line.
    static QString describe(const ExpectedMessage &message)
    {
        const auto quoted = [](std::optional<QString> text) {
            if (!text)
                return QStringLiteral("any");
            text->replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
            return QString(u'"' + *text + u'"');
        };
        const auto icon = [](Desktop::Icon icon) {
            switch (icon) {
            case Desktop::Icon::Error:
                return "Error";
            case Desktop::Icon::Information:
                return "Information";
            case Desktop::Icon::Warning:
                return "Warning";
            }
            return "?";
        };
        const auto buttons = [](Desktop::Buttons buttons) {
            switch (buttons) {
            case Desktop::Buttons::Ok:
                return "Ok";
            case Desktop::Buttons::YesNo:
                return "YesNo";
            case Desktop::Buttons::YesNoDefaultNo:
                return "YesNoDefaultNo";
            case Desktop::Buttons::SaveDiscardCancel:
                return "SaveDiscardCancel";
            }
            return "?";
        };
        return QStringLiteral("%1 (%2, %3, %4)")
            .arg(quoted(message.text), QLatin1String(message.icon ? icon(*message.icon) : "any"),
                 QLatin1String(message.buttons ? buttons(*message.buttons) : "any"),
                 quoted(message.title));
    }

    QMetaObject::Connection m_ownCopies;
};

// Installs a fresh fake for the life of a test and hands it out.
inline FakeDesktop &InstallFakeDesktop()
{
    auto fake = std::make_unique<FakeDesktop>();
    FakeDesktop &ref = *fake;
    Desktop::install(std::move(fake));
    return ref;
}

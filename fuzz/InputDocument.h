// Rich text documents from fuzz input, for the targets on the RTF writer and reader.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QGuiApplication>
#include <QString>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdio>

// A document that loads no resources (images, style sheets), so HTML cannot reach the files.
class SealedDocument : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl &) override { return QVariant(); }
};

// Fonts need a GUI application; the offscreen platform needs no display. Call once, from
// LLVMFuzzerInitialize.
inline void StartGuiApplication()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The HTML parser's complaints about broken markup are expected here, and slow the run.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg && type != QtInfoMsg && type != QtWarningMsg)
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    });
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv); // lives as long as the process
}

// The first byte chooses plain text or HTML, and whether the rest is UTF-8 or raw UTF-16 (lone
// surrogates too); the document has the default font the writer's tests use.
inline void FillFromInput(QTextDocument &document, const std::uint8_t *data, std::size_t size)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSizeF(11);
    document.setDefaultFont(font);
    if (size == 0)
        return;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QString text = (data[0] & 2) ? QString(reinterpret_cast<const QChar *>(bytes.constData()),
                                                 bytes.size() / 2)
                                       : QString::fromUtf8(bytes);
    if (data[0] & 1)
        document.setHtml(text);
    else
        document.setPlainText(text);
}

// RTF built to make a reader, or the document it fills, slow, large or too tall: each kind packs
// as much of one thing into every byte as RTF allows. For the reader's tests and the benchmarks.
#pragma once

#include "format/RtfReader.h"

#include <QByteArray>

#include <limits>

enum class HostileKind {
    Fonts,      // a font table of distinct faces filling half the text, each used in turn
    KeptFaces,  // as many faces as a document takes, used in turn (they hash alike in Qt)
    Colours,    // a colour table of distinct colours filling half the text, each used in turn
    Looks,      // runs of distinct looks: sizes, colours, bold, italic and underline in turn
    Paragraphs, // empty paragraphs in the smallest size, as many as a document takes
    EmptyRuns,  // runs without text, four bytes each
    Runs,       // one-letter runs, bold and not in turn, in one word
    Lines,      // line breaks in one paragraph
    Tall,       // empty paragraphs in the largest size
    Tabs,       // tab characters in the default size, each moved on to the next tab stop
    Scripts,    // one-letter runs cycling the faces a document takes, none of them installed,
                // each letter of the next of twenty scripts
    Accents,    // one letter carrying as many combining accents as fit
    LinkFields, // link fields, each showing its web address
    MostTabs,   // tabs in the default size in one paragraph, as many as the page check takes
    MostLines,  // line breaks in the default size in one paragraph, as many as taken
};

inline constexpr HostileKind kHostileKinds[] = {
    HostileKind::Fonts,      HostileKind::KeptFaces, HostileKind::Colours,  HostileKind::Looks,
    HostileKind::Paragraphs, HostileKind::EmptyRuns, HostileKind::Runs,     HostileKind::Lines,
    HostileKind::Tall,       HostileKind::Tabs,      HostileKind::Scripts,  HostileKind::Accents,
    HostileKind::LinkFields, HostileKind::MostTabs,  HostileKind::MostLines};

inline const char *HostileName(HostileKind kind)
{
    switch (kind) {
    case HostileKind::Fonts:
        return "fonts";
    case HostileKind::KeptFaces:
        return "kept faces";
    case HostileKind::Colours:
        return "colours";
    case HostileKind::Looks:
        return "looks";
    case HostileKind::Paragraphs:
        return "paragraphs";
    case HostileKind::EmptyRuns:
        return "empty runs";
    case HostileKind::Runs:
        return "runs";
    case HostileKind::Lines:
        return "lines";
    case HostileKind::Tall:
        return "tall";
    case HostileKind::Tabs:
        return "tabs";
    case HostileKind::Scripts:
        return "scripts";
    case HostileKind::Accents:
        return "accents";
    case HostileKind::LinkFields:
        return "link fields";
    case HostileKind::MostTabs:
        return "most tabs";
    case HostileKind::MostLines:
        return "most lines";
    }
    return "";
}

// RTF of that kind, as long as fits in `size` bytes.
inline QByteArray HostileRtf(HostileKind kind, qsizetype size)
{
    const QByteArray head("{\\rtf1\\ansi\\deff0");
    QByteArray table;
    QByteArray body;
    const auto fits = [&](qsizetype more) {
        return head.size() + table.size() + body.size() + more + 1 <= size;
    };
    // Runs (or other pieces) numbered from 0, as long as they fit.
    const auto pieces = [&](auto piece, int most = std::numeric_limits<int>::max()) {
        for (int number = 0; number < most && fits(piece(number).size()); ++number)
            body += piece(number);
    };
    // The reader counts a line in the default size 18 points high (the paragraph's end too), a
    // tab in it 6 (three tab stops to its 360-point line), 720 points a page.
    constexpr int kMostPoints = RtfReader::kMaxPages * 720 - 18;
    const auto number = [](int value) { return QByteArray::number(value); };
    switch (kind) {
    case HostileKind::Fonts:
    case HostileKind::KeptFaces:
    case HostileKind::Scripts: {
        table = "{\\fonttbl{\\f0 Sans;}";
        int fonts = 0;
        while (kind == HostileKind::Fonts ? table.size() < size / 2
                                          : fonts < RtfReader::kMaxFaces) {
            ++fonts;
            table += "{\\f" + number(fonts) + " F" + number(fonts) + ";}";
        }
        table += '}';
        if (kind != HostileKind::Scripts) {
            pieces([&](int run) { return "{\\f" + number(1 + run % fonts) + " a}"; });
            break;
        }
        // A letter of Latin, Greek, Cyrillic, Armenian, Hebrew, Arabic, Syriac, Thaana,
        // Devanagari, Bengali, Gurmukhi, Tamil, Telugu, Thai, Lao, Tibetan, Georgian, Hangul,
        // Hiragana and Han: 5,120 pairs of face and script, 71 of each (run `face * 20 +
        // script`).
        static const int letters[] = {0x61,  0x3b1, 0x431,  0x561,  0x5d0,  0x628, 0x710,
                                      0x780, 0x915, 0x995,  0xa15,  0xb95,  0xc15, 0xe01,
                                      0xe81, 0xf40, 0x10d0, 0xac00, 0x3042, 0x4e00};
        pieces([&](int run) {
            return "{\\f" + number(1 + run / 20 % fonts) + "\\u" + number(letters[run % 20]) + "?}";
        });
        break;
    }
    case HostileKind::Colours: {
        // Half the text for the table, half for the runs.
        table = "{\\colortbl;";
        int colours = 0;
        while (table.size() < size / 2) {
            ++colours;
            table += "\\red" + number(colours & 0xFF) + "\\green" + number((colours >> 8) & 0xFF) +
                     "\\blue" + number((colours >> 16) & 0xFF) + ';';
        }
        table += '}';
        pieces([&](int run) { return "{\\cf" + number(1 + run % colours) + " a}"; });
        break;
    }
    case HostileKind::Looks: {
        // Sizes up to 20 points, 16 colours and the eight styles: 5,120 looks.
        static const char *const styles[] = {"",       "\\b",     "\\i",     "\\ul",
                                             "\\b\\i", "\\b\\ul", "\\i\\ul", "\\b\\i\\ul"};
        table = "{\\colortbl;";
        for (int colour = 1; colour <= 16; ++colour)
            table += "\\red" + number(colour * 15) + "\\green0\\blue0;";
        table += '}';
        pieces([&](int look) {
            return "{\\fs" + number(1 + look / 128 % 40) + "\\cf" + number(1 + look / 8 % 16) +
                   styles[look % 8] + " a}";
        });
        break;
    }
    case HostileKind::Paragraphs: {
        // Two bytes each; the reader counts a line as 12 points at least (the first one, in the
        // default size, as 18), 720 a page.
        const int most = RtfReader::kMaxPages * 720 / 12 - 1;
        body = "\\fs1 ";
        for (int paragraph = 0; paragraph < most && fits(2); ++paragraph)
            body += "\\\n";
        break;
    }
    case HostileKind::EmptyRuns:
        pieces([](int) { return QByteArray("{\\f}"); });
        break;
    case HostileKind::Runs:
        pieces([](int) { return QByteArray("a{\\b a}"); });
        break;
    case HostileKind::Lines:
        body = " ";
        pieces([](int) { return QByteArray("\\line"); });
        break;
    case HostileKind::Tall:
        body = "\\fs32767 ";
        pieces([](int) { return QByteArray("\\\n"); });
        break;
    case HostileKind::Tabs:
    case HostileKind::MostTabs:
        pieces([](int) { return QByteArray("\t"); },
               kind == HostileKind::MostTabs ? kMostPoints / 6 : std::numeric_limits<int>::max());
        break;
    case HostileKind::MostLines:
        pieces([](int) { return QByteArray("\\line"); }, kMostPoints / 18);
        break;
    case HostileKind::Accents:
        // An acute accent after another, five bytes each.
        body = "\\uc0 a";
        pieces([](int) { return QByteArray("\\u769"); });
        break;
    case HostileKind::LinkFields:
        // As a word processor writes a link: the address it opens, and the text it shows, here
        // the address again.
        table = "{\\colortbl;\\red0\\green0\\blue255;}";
        pieces([&](int link) {
            const QByteArray address = "www.example.org/" + number(link);
            return "{\\field{\\*\\fldinst{HYPERLINK \"http://" + address +
                   "\"}}{\\fldrslt{\\ul\\cf1 " + address + "}}} ";
        });
        break;
    }
    return head + table + body + '}';
}

#include "format/RtfReader.h"

#include "format/CodePage1252.h"

#include <QColor>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace RtfReader {

namespace {
// Why a text is refused, shown to the user after "could not be read:".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(RtfReader)
};

// The writer's numbers are signed 16-bit values; larger ones are cut to this.
constexpr int kLargestNumber = 32767;
// Digits beyond these add nothing to a number the reader can use.
constexpr int kLargestParsed = 1'000'000'000;

// How a character run looks, in the RTF's own numbers: the font is a font-table number (-1 for
// the default font), the colour an index into the colour table (0: automatic).
struct Look {
    int font = -1;
    int colour = 0;
    int halfPoints = 24; // RTF's default size, 12 points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Look &) const = default;
};

enum class Destination { Body, FontTable, ColourTable, Skipped };

// What a group inherits from the group around it and gives back when it ends. Each opened group
// copies the one around it: aligned, a copy never straddles a cache line (deep nesting reads a
// third faster).
struct alignas(32) GroupState {
    Destination destination = Destination::Body;
    Look look;
    Qt::Alignment alignment; // empty: left, the document's own
    int unicodeSkip = 1;     // \ucN: characters after \uN that stand in for it
};

// A run of body text in one look, ending where the next one starts: groups and words that leave
// the look as it was do not end it. Never empty: nothing stands in the document for a group or
// a look without text.
struct Run {
    Look look;
    qsizetype end = 0; // in Content::text
};

struct Paragraph {
    Qt::Alignment alignment;
    Look markLook;        // the look at the paragraph's end, which the paragraph mark takes
    qsizetype runEnd = 0; // in Content::runs
};

struct FontEntry {
    int number = 0;
    QString name;
};

// Everything the RTF says, before any of it goes into the document.
struct Content {
    QString text;
    std::vector<Run> runs;
    std::vector<Paragraph> paragraphs;
    std::vector<FontEntry> fonts; // in table order
    std::vector<QRgb> colours;    // the table's entries, the automatic colour first
    int defaultFont = 0;          // \deffN
};

enum class Word {
    Par,
    Pard,
    Plain,
    Left,
    Centre,
    Right,
    Justify,
    Bold,
    Italic,
    Underline,
    NoUnderline,
    Font,
    Size,
    Colour,
    Tab,
    Line,
    Unicode,
    UnicodeSkip,
    Binary,
    DefaultFont,
    FontTable,
    ColourTable,
    Red,
    Green,
    Blue,
    Skipped
};

// The words this reader knows, sorted by name for the binary search.
constexpr std::pair<std::string_view, Word> kWords[] = {
    {"annotation", Word::Skipped},
    {"atnauthor", Word::Skipped},
    {"atnid", Word::Skipped},
    {"b", Word::Bold},
    {"bin", Word::Binary},
    {"bkmkend", Word::Skipped},
    {"bkmkstart", Word::Skipped},
    {"blue", Word::Blue},
    {"cf", Word::Colour},
    {"colorschememapping", Word::Skipped},
    {"colortbl", Word::ColourTable},
    {"datastore", Word::Skipped},
    {"deff", Word::DefaultFont},
    {"f", Word::Font},
    {"filetbl", Word::Skipped},
    {"fldinst", Word::Skipped},
    {"fonttbl", Word::FontTable},
    {"footer", Word::Skipped},
    {"footerf", Word::Skipped},
    {"footerl", Word::Skipped},
    {"footerr", Word::Skipped},
    {"footnote", Word::Skipped},
    {"fs", Word::Size},
    {"generator", Word::Skipped},
    {"green", Word::Green},
    {"header", Word::Skipped},
    {"headerf", Word::Skipped},
    {"headerl", Word::Skipped},
    {"headerr", Word::Skipped},
    {"i", Word::Italic},
    {"info", Word::Skipped},
    {"latentstyles", Word::Skipped},
    {"line", Word::Line},
    {"listoverridetable", Word::Skipped},
    {"listtable", Word::Skipped},
    {"listtext", Word::Skipped},
    {"nonshppict", Word::Skipped},
    {"object", Word::Skipped},
    {"par", Word::Par},
    {"pard", Word::Pard},
    {"pict", Word::Skipped},
    {"plain", Word::Plain},
    {"pntext", Word::Skipped},
    {"qc", Word::Centre},
    {"qj", Word::Justify},
    {"ql", Word::Left},
    {"qr", Word::Right},
    {"red", Word::Red},
    {"rsidtbl", Word::Skipped},
    {"stylesheet", Word::Skipped},
    {"tab", Word::Tab},
    {"themedata", Word::Skipped},
    {"u", Word::Unicode},
    {"uc", Word::UnicodeSkip},
    {"ul", Word::Underline},
    {"ulnone", Word::NoUnderline},
};
static_assert(std::is_sorted(std::begin(kWords), std::end(kWords)));

std::optional<Word> wordOf(std::string_view name)
{
    const auto found =
        std::lower_bound(std::begin(kWords), std::end(kWords), name,
                         [](const auto &entry, std::string_view key) { return entry.first < key; });
    if (found == std::end(kWords) || found->first != name)
        return std::nullopt;
    return found->second;
}

bool isLetter(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

bool isDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

int hexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// Characters that carry no text, as the writer leaves them out: controls (a tab is text), the
// document's frame markers and other non-characters, and image places.
bool carriesText(QChar ch)
{
    return ch == u'\t' || (ch.category() != QChar::Other_Control && !ch.isNonCharacter() &&
                           ch != QChar::ObjectReplacementCharacter);
}

// How tall the text would be laid out, in points, told generously so that it is never much
// less: lines half full on a page 5 inches wide (the preview's), characters an em wide, a tab
// as wide as the stops Qt moves it to (or an em, when wider), each line 1.5 times the largest
// size in it and at least 12 points high.
class Height {
public:
    void addTab(int halfPoints)
    {
        addPending();
        const double size = halfPoints / 2.0;
        m_points += kSpacing * size * std::min(1.0, 2 * std::max(size, kTabStop) / kPageWidth);
        m_tallest = std::max(m_tallest, halfPoints);
    }
    void addCharacter(int halfPoints)
    {
        if (halfPoints != m_pendingSize)
            addPending();
        m_pendingSize = halfPoints;
        ++m_pending; // counted, then added by the run: most characters share their size
    }
    // At a line break or paragraph end; the next line starts in this size.
    void endLine(int halfPoints)
    {
        addPending();
        m_points += kSpacing * std::max(std::max(m_tallest, halfPoints) / 2.0, kSmallest);
        m_tallest = halfPoints;
    }
    bool tooTall()
    {
        addPending();
        return m_points > kMaxPages * kPageHeight;
    }

private:
    void addPending()
    {
        const double size = m_pendingSize / 2.0;
        // A character wider than the page still takes just one line.
        m_points += m_pending * kSpacing * size * std::min(1.0, 2 * size / kPageWidth);
        m_tallest = std::max(m_tallest, m_pending > 0 ? m_pendingSize : 0);
        m_pending = 0;
    }

    static constexpr double kPageWidth = 360;
    // Qt's tab stops, 80 pixels apart at 96 dots per inch, scaled to the device's resolution.
    static constexpr double kTabStop = 60;
    static constexpr double kPageHeight = 720; // 10 inches
    static constexpr double kSpacing = 1.5;
    static constexpr double kSmallest = 8;
    double m_points = 0;
    int m_tallest = 24;     // half-points
    qint64 m_pending = 0;   // characters not yet added, all in this size
    int m_pendingSize = 24; // half-points
};

// One pass over the bytes; groups are kept on a stack of their own, never on the call stack.
class Parser {
public:
    explicit Parser(QByteArrayView rtf) : m_rtf(rtf) {}

    // Empty when the whole RTF was read, otherwise why not.
    QString parse()
    {
        if (!m_rtf.startsWith("{\\rtf"))
            return Texts::tr("it is not RTF");
        while (m_pos < m_rtf.size()) {
            const char ch = m_rtf[m_pos];
            if (m_groups.empty() && m_pos > 0) {
                // Only line ends and padding may follow the outermost group.
                if (ch != '\r' && ch != '\n' && ch != ' ' && ch != '\t' && ch != '\0')
                    return Texts::tr("it goes on after its last group is closed");
                ++m_pos;
            } else if (ch == '{') {
                if (m_groups.size() >= kMaxNesting)
                    return Texts::tr("it is nested deeper than %1 groups").arg(kMaxNesting);
                openGroup();
                ++m_pos;
            } else if (ch == '}') {
                closeGroup();
                ++m_pos;
            } else if (ch == '\\') {
                control();
            } else {
                ++m_pos;
                if (ch != '\r' && ch != '\n') // line ends in RTF are no text
                    character(CodePage1252::ToUnicode(static_cast<unsigned char>(ch)));
            }
        }
        if (!m_groups.empty())
            return Texts::tr("it ends before all its groups are closed");
        if (m_height.tooTall()) {
            tooLong = true;
            return Texts::tr("it could fill more than %1 pages").arg(kMaxPages);
        }
        return QString();
    }

    Content content;
    bool tooLong = false;      // refused as longer than kMaxPages
    bool marksDropped = false; // marks beyond kMaxMarks on a letter were left out

private:
    GroupState &state() { return m_groups.back(); }

    void openGroup()
    {
        m_skipLeft = 0;
        if (m_groups.empty())
            m_groups.push_back(GroupState());
        else
            m_groups.emplace_back(state());
    }

    void closeGroup()
    {
        m_skipLeft = 0;
        if (m_groups.size() == 1) {
            endRun();
            // Text after the last paragraph end is a paragraph of its own.
            const qsizetype runs = static_cast<qsizetype>(content.runs.size());
            if (runs > (content.paragraphs.empty() ? 0 : content.paragraphs.back().runEnd))
                endParagraph();
        }
        if (state().destination == Destination::FontTable)
            m_fontName.clear();
        m_groups.pop_back();
    }

    void control()
    {
        const qsizetype start = m_pos + 1;
        if (start >= m_rtf.size()) {
            ++m_pos; // cut off; the open groups report it
            return;
        }
        const char first = m_rtf[start];
        if (isLetter(first)) {
            controlWord(start);
            return;
        }
        m_pos = start + 1;
        if (first == '\\' || first == '{' || first == '}') {
            character(QLatin1Char(first));
        } else if (first == '\'') {
            const int high = m_pos < m_rtf.size() ? hexValue(m_rtf[m_pos]) : -1;
            const int low = m_pos + 1 < m_rtf.size() ? hexValue(m_rtf[m_pos + 1]) : -1;
            if (high >= 0 && low >= 0) {
                m_pos += 2;
                character(CodePage1252::ToUnicode(static_cast<unsigned char>(high * 16 + low)));
            }
        } else if (first == '*') {
            // A destination that readers may skip: this one reads none of them.
            state().destination = Destination::Skipped;
        } else if (first == '\r' || first == '\n') {
            if (!skipsUnit())
                word(Word::Par, false, 0);
        } else {
            skipsUnit(); // other control symbols are skipped
        }
    }

    void controlWord(qsizetype start)
    {
        qsizetype end = start;
        while (end < m_rtf.size() && isLetter(m_rtf[end]))
            ++end;
        const std::string_view name(m_rtf.data() + start, static_cast<std::size_t>(end - start));
        m_pos = end;
        bool negative = false;
        if (m_pos + 1 < m_rtf.size() && m_rtf[m_pos] == '-' && isDigit(m_rtf[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        bool hasNumber = false;
        qint64 magnitude = 0;
        while (m_pos < m_rtf.size() && isDigit(m_rtf[m_pos])) {
            hasNumber = true;
            magnitude = std::min<qint64>(magnitude * 10 + (m_rtf[m_pos] - '0'), kLargestParsed);
            ++m_pos;
        }
        const int number = static_cast<int>(negative ? -magnitude : magnitude);
        if (m_pos < m_rtf.size() && m_rtf[m_pos] == ' ')
            ++m_pos; // the space that ends a control word is no text
        const std::optional<Word> known = wordOf(name);
        if (known == Word::Binary) {
            // Raw bytes follow, which may hold anything, braces too.
            m_pos += std::min<qsizetype>(std::max(number, 0), m_rtf.size() - m_pos);
            skipsUnit();
        } else if (!skipsUnit() && known) {
            word(*known, hasNumber, number);
        }
    }

    // Inside the characters that stand in for a \uN character, every character and control
    // counts as one and is not read.
    bool skipsUnit()
    {
        if (m_skipLeft == 0)
            return false;
        --m_skipLeft;
        return true;
    }

    void word(Word word, bool hasNumber, int number)
    {
        GroupState &current = state();
        const int value = hasNumber ? number : 1; // a bare \b is \b1
        Look &look = current.look;
        switch (word) {
        case Word::FontTable:
            current.destination = Destination::FontTable;
            return;
        case Word::ColourTable:
            current.destination = Destination::ColourTable;
            content.colours.clear(); // a second table stands for the first
            return;
        case Word::Skipped:
            current.destination = Destination::Skipped;
            return;
        case Word::DefaultFont:
            content.defaultFont = number;
            return;
        case Word::UnicodeSkip:
            current.unicodeSkip = std::max(number, 0);
            return;
        case Word::Unicode:
            if (hasNumber) {
                character(QChar(static_cast<char16_t>(number & 0xFFFF)));
                m_skipLeft = current.unicodeSkip;
            }
            return;
        case Word::Tab:
            character(QLatin1Char('\t'));
            return;
        case Word::Line:
            character(QChar::LineSeparator);
            return;
        default:
            break;
        }
        if (current.destination == Destination::FontTable) {
            if (word == Word::Font)
                m_tableFont = number;
            return;
        }
        if (current.destination == Destination::ColourTable) {
            const int component = std::clamp(number, 0, 255);
            if (word == Word::Red)
                m_colour.setRed(component);
            else if (word == Word::Green)
                m_colour.setGreen(component);
            else if (word == Word::Blue)
                m_colour.setBlue(component);
            return;
        }
        if (current.destination != Destination::Body)
            return;
        switch (word) {
        case Word::Par:
            endRun();
            endParagraph();
            break;
        case Word::Pard:
            current.alignment = {};
            break;
        case Word::Left:
            current.alignment = {};
            break;
        case Word::Centre:
            current.alignment = Qt::AlignHCenter;
            break;
        case Word::Right:
            current.alignment = Qt::AlignRight;
            break;
        case Word::Justify:
            current.alignment = Qt::AlignJustify;
            break;
        case Word::Plain:
            look = Look();
            break;
        case Word::Bold:
            look.bold = value != 0;
            break;
        case Word::Italic:
            look.italic = value != 0;
            break;
        case Word::Underline:
            look.underline = value != 0;
            break;
        case Word::NoUnderline:
            look.underline = false;
            break;
        case Word::Font:
            look.font = number;
            break;
        case Word::Size:
            if (number > 0)
                look.halfPoints = std::min(number, kLargestNumber);
            break;
        case Word::Colour:
            look.colour = std::max(number, 0);
            break;
        default:
            break;
        }
    }

    void character(QChar ch)
    {
        if (skipsUnit())
            return;
        switch (state().destination) {
        case Destination::Body:
            if (!carriesText(ch) || ch == QChar::ParagraphSeparator)
                return;
            if (!keepsMark(ch))
                return;
            if (m_runOpen && !(m_runLook == state().look))
                endRun();
            m_runOpen = true;
            m_runLook = state().look;
            content.text.append(ch);
            if (ch == QChar::LineSeparator)
                m_height.endLine(state().look.halfPoints);
            else if (ch == u'\t')
                m_height.addTab(state().look.halfPoints);
            else
                m_height.addCharacter(state().look.halfPoints);
            return;
        case Destination::FontTable:
            if (ch == u';') {
                if (m_tableFont)
                    content.fonts.push_back({*m_tableFont, m_fontName});
                m_tableFont.reset();
                m_fontName.clear();
            } else if (carriesText(ch)) {
                m_fontName.append(ch);
            }
            return;
        case Destination::ColourTable:
            if (ch == u';') {
                content.colours.push_back(m_colour.rgb());
                m_colour = QColor(0, 0, 0);
            }
            return;
        case Destination::Skipped:
            return;
        }
    }

    // Whether the character goes into the text: a combining mark after kMaxMarks others on the
    // same letter does not (nor the first half of one outside the first plane, taken back).
    bool keepsMark(QChar ch)
    {
        char32_t code = ch.unicode();
        const bool pair =
            ch.isLowSurrogate() && !content.text.isEmpty() && content.text.back().isHighSurrogate();
        if (pair)
            code = QChar::surrogateToUcs4(content.text.back(), ch);
        if (!QChar::isMark(code)) {
            // A first half is no letter yet: it may start a mark.
            if (!ch.isHighSurrogate())
                m_marks = 0;
            return true;
        }
        if (m_marks < kMaxMarks) {
            ++m_marks;
            return true;
        }
        marksDropped = true;
        if (pair) {
            content.text.chop(1);
            // The first half may have opened the run: a run is never empty.
            if (content.text.size() == (content.runs.empty() ? 0 : content.runs.back().end))
                m_runOpen = false;
        }
        return false;
    }

    void endRun()
    {
        if (m_runOpen)
            content.runs.push_back({m_runLook, content.text.size()});
        m_runOpen = false;
    }

    void endParagraph()
    {
        m_height.endLine(state().look.halfPoints);
        content.paragraphs.push_back(
            {state().alignment, state().look, static_cast<qsizetype>(content.runs.size())});
    }

    QByteArrayView m_rtf;
    qsizetype m_pos = 0;
    std::vector<GroupState> m_groups;
    int m_skipLeft = 0; // characters still to skip after \uN
    int m_marks = 0;    // combining marks on the last letter, as far as kept
    bool m_runOpen = false;
    Look m_runLook;
    std::optional<int> m_tableFont; // the font-table entry being read
    QString m_fontName;
    QColor m_colour{0, 0, 0}; // the colour-table entry being read
    Height m_height;
};

} // namespace

namespace {

// A look in the document's terms: the face as an index into Tables' faces (0: the document's
// default font, which takes the RTF's default face) and the colour as one into its colours (0:
// automatic).
struct Resolved {
    int face = 0;
    int colour = 0;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Resolved &) const = default;
};

size_t qHash(const Resolved &look, size_t seed = 0)
{
    return qHashMulti(seed, look.face, look.colour, look.halfPoints, look.bold, look.italic,
                      look.underline);
}

// The font and colour tables as the document takes them: a face or colour the table names
// twice is one, and beyond the caps (RtfReader.h) further ones map onto kept ones.
class Tables {
public:
    Tables(const Content &content, Faces faces) : m_content(content), m_keep(faces)
    {
        readFonts();
        readColours();
    }

    Resolved resolve(const Look &look) const
    {
        Resolved resolved;
        resolved.face = m_faceOfNumber.value(look.font < 0 ? m_content.defaultFont : look.font);
        if (look.colour < static_cast<int>(m_colourOfEntry.size()))
            resolved.colour = m_colourOfEntry[static_cast<std::size_t>(look.colour)];
        resolved.halfPoints = look.halfPoints;
        resolved.bold = look.bold;
        resolved.italic = look.italic;
        resolved.underline = look.underline;
        return resolved;
    }

    const QString &defaultFace() const { return m_defaultFace; }
    bool hasDefaultFace() const { return m_hasDefaultFace; }
    const QString &face(int index) const { return m_faces[static_cast<std::size_t>(index)]; }
    QRgb colour(int index) const { return m_colours[static_cast<std::size_t>(index)]; }
    // Faces or colours of the tables were left out.
    bool capped() const { return m_capped; }

private:
    void readFonts()
    {
        m_faces.push_back(QString()); // the default font: runs name no face
        const auto isDefault = [&](const FontEntry &entry) {
            return entry.number == m_content.defaultFont;
        };
        if (const auto found =
                std::find_if(m_content.fonts.begin(), m_content.fonts.end(), isDefault);
            found != m_content.fonts.end()) {
            m_defaultFace = found->name;
            m_hasDefaultFace = true;
        }
        // A face named like the default one, or not named, is the default face.
        QHash<QString, int> faceOfName{{QString(), 0}, {m_defaultFace, 0}};
        int named = 0; // other faces, kept or not installed
        for (const FontEntry &entry : m_content.fonts) {
            if (isDefault(entry) || m_faceOfNumber.contains(entry.number))
                continue;
            auto found = faceOfName.constFind(entry.name);
            if (found == faceOfName.cend()) {
                if (named == kMaxFaces) {
                    m_capped = true; // the default face, as for a number the table lacks
                    m_faceOfNumber.insert(entry.number, 0);
                    continue;
                }
                ++named;
                // A face not installed shows in the default face.
                const bool shown = installed(entry.name);
                found = faceOfName.insert(entry.name, shown ? static_cast<int>(m_faces.size()) : 0);
                if (shown)
                    m_faces.push_back(entry.name);
            }
            m_faceOfNumber.insert(entry.number, *found);
        }
    }

    bool installed(const QString &face) const
    {
        return m_keep == Faces::AsNamed ||
               !qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ||
               QFontDatabase::hasFamily(face);
    }

    void readColours()
    {
        m_colours.push_back(QRgb()); // the automatic colour, which no run sets
        m_colourOfEntry.push_back(0);
        QHash<QRgb, int> colourOfRgb; // kept colours, and those beyond the cap
        for (std::size_t i = 1; i < m_content.colours.size(); ++i) {
            const QRgb rgb = m_content.colours[i];
            auto found = colourOfRgb.constFind(rgb);
            if (found == colourOfRgb.cend()) {
                int index = static_cast<int>(m_colours.size());
                if (m_colours.size() > kMaxColours) {
                    m_capped = true;
                    index = nearestKept(rgb);
                } else {
                    m_colours.push_back(rgb);
                }
                found = colourOfRgb.insert(rgb, index);
            }
            m_colourOfEntry.push_back(*found);
        }
    }

    // The kept colour closest to this one (the first of those as close).
    int nearestKept(QRgb rgb) const
    {
        int best = 1;
        int bestDistance = std::numeric_limits<int>::max();
        for (int i = 1; i < static_cast<int>(m_colours.size()); ++i) {
            const QRgb kept = m_colours[static_cast<std::size_t>(i)];
            const int red = qRed(kept) - qRed(rgb);
            const int green = qGreen(kept) - qGreen(rgb);
            const int blue = qBlue(kept) - qBlue(rgb);
            const int distance = red * red + green * green + blue * blue;
            if (distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        return best;
    }

    const Content &m_content;
    Faces m_keep;
    std::vector<QString> m_faces;
    QHash<int, int> m_faceOfNumber; // font number to index in m_faces; 0 for the default
    QString m_defaultFace;
    bool m_hasDefaultFace = false;
    std::vector<QRgb> m_colours;
    std::vector<int> m_colourOfEntry; // colour-table index to index in m_colours
    bool m_capped = false;
};

// The looks the document is given, at most kMaxLooks: a look beyond them takes the look of the
// text before it.
class Looks {
public:
    Resolved keep(const Resolved &look)
    {
        if (m_kept.contains(look) || m_kept.size() < kMaxLooks) {
            m_kept.insert(look);
            m_last = look;
        } else {
            m_capped = true;
        }
        return m_last;
    }
    bool capped() const { return m_capped; }

private:
    QSet<Resolved> m_kept;
    Resolved m_last;
    bool m_capped = false;
};

QTextCharFormat charFormat(const Resolved &look, const Tables &tables)
{
    QTextCharFormat format;
    if (look.face != 0)
        format.setFontFamilies({tables.face(look.face)});
    // All of the look but the default face and the automatic colour, so that the style of the
    // document's default font adds nothing to it.
    format.setFontPointSize(look.halfPoints / 2.0);
    format.setFontWeight(look.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(look.italic);
    format.setFontUnderline(look.underline);
    if (look.colour != 0)
        format.setForeground(QColor::fromRgb(tables.colour(look.colour)));
    return format;
}

// Fills the document in one edit; whether the text held more than it takes.
bool build(const Content &content, QTextDocument &document, Faces faces)
{
    const Tables tables(content, faces);
    Looks looks;
    if (tables.hasDefaultFace()) {
        QFont font = document.defaultFont();
        font.setFamily(tables.defaultFace());
        document.setDefaultFont(font);
    }
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    // The format of the last look used: neighbouring runs often share it.
    std::optional<Resolved> lastLook;
    QTextCharFormat lastFormat;
    const auto formatOf = [&](const Resolved &resolved) {
        if (!(lastLook == resolved)) {
            lastLook = resolved;
            lastFormat = charFormat(resolved, tables);
        }
        return lastFormat;
    };
    std::optional<Resolved> runLook; // the last run's
    int changes = 0;                 // of look from one run to the next
    bool changesCapped = false;
    qsizetype textStart = 0;
    std::size_t run = 0;
    for (std::size_t p = 0; p < content.paragraphs.size(); ++p) {
        const Paragraph &paragraph = content.paragraphs[p];
        QTextBlockFormat blockFormat;
        if (paragraph.alignment)
            blockFormat.setAlignment(paragraph.alignment);
        // The mark takes the look at the paragraph's end: an empty paragraph shows its size,
        // and text typed there continues in it.
        const QTextCharFormat markFormat = formatOf(looks.keep(tables.resolve(paragraph.markLook)));
        if (p == 0) {
            cursor.setBlockFormat(blockFormat);
            cursor.setBlockCharFormat(markFormat);
        } else {
            cursor.insertBlock(blockFormat, markFormat);
        }
        for (; run < static_cast<std::size_t>(paragraph.runEnd); ++run) {
            const Run &current = content.runs[run];
            Resolved look = looks.keep(tables.resolve(current.look));
            if (runLook && !(look == *runLook)) {
                if (changes == kMaxLookChanges) {
                    look = *runLook;
                    changesCapped = true;
                } else {
                    ++changes;
                }
            }
            runLook = look;
            cursor.insertText(content.text.sliced(textStart, current.end - textStart),
                              formatOf(look));
            textStart = current.end;
        }
    }
    cursor.endEditBlock();
    return tables.capped() || looks.capped() || changesCapped;
}

} // namespace

Result Read(QByteArrayView rtf, QTextDocument &document, Faces faces)
{
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false); // the text read is where undo starts
    document.clear();
    Parser parser(rtf);
    QString error = parser.parse();
    const bool capped = error.isEmpty()
                            ? build(parser.content, document, faces) || parser.marksDropped
                            : parser.tooLong;
    document.setUndoRedoEnabled(undo);
    document.setModified(false);
    return {error.isEmpty(), error, capped};
}

Result Check(QByteArrayView rtf)
{
    Parser parser(rtf);
    const QString error = parser.parse();
    return {error.isEmpty(), error, parser.tooLong};
}

} // namespace RtfReader

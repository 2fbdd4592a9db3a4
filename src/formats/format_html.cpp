#include "formats/format_html.h"

#include "common/output.h"
#include "core/pass.h"
#include "formats/format_html_assets.h"
#include "report/report.h"

#include <algorithm>
#include <cstddef>

namespace {

// text with the characters that HTML gives a meaning written as their
// references, so that it reads as text inside an element or an attribute.
void writeEscaped(const char* text)
{
    for (const char* at = text; *at != '\0'; ++at) {
        switch (*at) {
        case '&':
            writeText("&amp;");
            break;
        case '<':
            writeText("&lt;");
            break;
        case '>':
            writeText("&gt;");
            break;
        case '"':
            writeText("&quot;");
            break;
        default:
            writeBytes(at, 1);
        }
    }
}

// A line of the document's fixed markup.
void markupLine(const char* markup)
{
    writeText(markup);
    endLine();
}

// "1 compare" or "4 compares": value, then the noun, in the plural unless
// value is 1.
void writeCount(long long value, const char* one, const char* many)
{
    writeInteger(value);
    writeText(" ");
    writeText(value == 1 ? one : many);
}

// What the page shows of a list: its keys in their style, each with the tag
// it has where it now stands.
class Keys {
public:
    Keys(const PageText& text, const int* row, const int* tags)
        : style_(text.keys), row_(row), tags_(tags)
    {
    }

    [[nodiscard]] KeyText at(int k) const
    {
        return keyText(row_[k], tags_ == nullptr ? 0 : tags_[k], style_);
    }

    void write(int k) const
    {
        const KeyText key = at(k);
        writeBytes(key.text, static_cast<std::size_t>(key.length));
    }

    // "12 numbers" or "1 letter".
    void writeCountOf(int N) const
    {
        if (style_.letters) {
            writeCount(N, "letter", "letters");
        } else {
            writeCount(N, "number", "numbers");
        }
    }

    // The list as the transcript lists it: each key then ", ".
    void writeList(int N) const
    {
        for (int k = 0; k < N; ++k) {
            write(k);
            writeText(", ");
        }
    }

private:
    KeyStyle style_;
    const int* row_;
    const int* tags_;
};

// "5", "5 and 3", "5, 3 and 3": keys from..to-1, at least one.
void writeKeyList(const Keys& keys, int from, int to)
{
    for (int k = from; k < to; ++k) {
        if (k > from) {
            writeText(k == to - 1 ? " and " : ", ");
        }
        keys.write(k);
    }
}

// What pass p did, in words, from the list as it left it: where its key
// went, past which keys, what stopped it, and what it cost.
void writePassSentence(const Pass& p, const Keys& keys)
{
    writeText("pass ");
    writeInteger(p.i);
    writeText(": ");
    keys.write(p.j);
    if (p.j == p.i) {
        writeText(" stayed in place after ");
        keys.write(p.j - 1);
    } else {
        writeText(" moved left past ");
        writeKeyList(keys, p.j + 1, p.i + 1);
        if (p.j == 0) {
            writeText(" to the front");
        } else {
            writeText(" and stopped after ");
            keys.write(p.j - 1);
        }
    }
    writeText(": ");
    writeCount(p.compares, "compare", "compares");
    writeText(", ");
    writeCount(p.swaps, "swap", "swaps");
}

// The start row's sentence: how many keys, and which one pass 1 takes.
void writeStartSentence(const Keys& keys, int N)
{
    writeText("start: ");
    keys.writeCountOf(N);
    if (N == 1) {
        writeText(" as given, sorted already");
        return;
    }
    writeText(" as given; pass 1 inserts ");
    keys.write(1);
    writeText(" next");
}

// "12 numbers sorted into descending order: 45 compares, 43 swaps, 35
// inversions", the picture's heading.
void writeSummary(const PassRecord& record, const Keys& keys)
{
    keys.writeCountOf(record.N);
    writeText(" sorted into ");
    writeText(orderWord(record.order));
    writeText(" order: ");
    writeCount(record.compares, "compare", "compares");
    writeText(", ");
    writeCount(record.swaps, "swap", "swaps");
    writeText(", ");
    writeCount(record.inversions, "inversion", "inversions");
}

// The head, with the style sheet and the width of a position: that of a
// cell of the text table, the widest key or position and its two marks, in
// character widths of the table's monospace face, less the mark's column.
void writeHead(const PassRecord& record, const Keys& keys, int cellWidth)
{
    markupLine("<!DOCTYPE html>");
    markupLine("<html lang=\"en\">");
    markupLine("<head>");
    markupLine("<meta charset=\"utf-8\">");
    // Nothing but the page itself may load: no script, style, font or
    // picture from anywhere else, even if one were ever written into it.
    markupLine("<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
               "style-src 'unsafe-inline'; script-src 'unsafe-inline'\">");
    markupLine(R"(<meta name="viewport" content="width=device-width, initial-scale=1">)");
    writeText("<title>Insertion sort of ");
    keys.writeCountOf(record.N);
    writeText(" into ");
    writeText(orderWord(record.order));
    writeText(" order, pass by pass</title>");
    endLine();
    writeText("<style>");
    writeText(pageStyle);
    writeText(".position { width: ");
    writeInteger(cellWidth - 1);
    writeText("ch; }");
    endLine();
    markupLine("</style>");
    markupLine("</head>");
}

// The list as the transcript lists it, under the transcript's heading.
void writeList(const char* heading, const Keys& keys, int N, const char* id)
{
    writeText("<p class=\"label\">");
    writeText(heading);
    writeText("</p>");
    endLine();
    writeText(R"(<p class="list" id=")");
    writeText(id);
    writeText("\">");
    keys.writeList(N);
    writeText("</p>");
    endLine();
}

void writeControls()
{
    markupLine(R"(<div class="controls" id="controls" hidden>)");
    markupLine(R"(<button type="button" id="start">Start</button>)");
    markupLine(R"(<button type="button" id="back">Back</button>)");
    markupLine(R"(<button type="button" id="next">Next</button>)");
    markupLine(R"(<button type="button" id="end">End</button>)");
    markupLine(R"(<button type="button" id="play">Play</button>)");
    markupLine("<span class=\"keys\">Keys: \u2192, Space or n next; \u2190 or b back; "
               "Home, End; p plays and pauses</span>");
    markupLine("</div>");
    markupLine(R"(<p class="status" id="status" role="status" aria-live="polite"></p>)");
}

void writeCaption(const PassRecord& record, const Keys& keys)
{
    writeText("<caption><span class=\"heading\">");
    writeSummary(record, keys);
    writeText("</span>");
    endLine();
    markupLine("<span class=\"legend\">Pass i inserts a[i] at a[j]: "
               "<span class=\"legend-key\">[k] the key</span>, "
               "<span class=\"legend-moved\">k&gt; moved one place right</span>, "
               "<span class=\"legend-still\">k stayed</span></span></caption>");
}

void writeHeaderRow(int N)
{
    writeText("<thead><tr><th scope=\"col\">i</th><th scope=\"col\">j</th>"
              "<th scope=\"col\">compares</th><th scope=\"col\">swaps</th>");
    for (int k = 0; k < N; ++k) {
        writeText(R"(<th scope="col" class="position">)");
        writeInteger(k);
        writeText("</th>");
    }
    writeText("</tr></thead>");
    endLine();
}

// count spaces, count from 0 to keyTextRoom.
void writeSpaces(int count)
{
    constexpr char spaces[keyTextRoom + 1] = "                ";
    writeBytes(spaces, static_cast<std::size_t>(count));
}

// Key k as a cell of the text table, width characters: the key right
// aligned, then its mark ("&gt;" for the text table's >, or a space); the
// key of the pass with "[" before it and "]" for its mark.
void writeCell(const Keys& keys, int k, CellLook look, int width)
{
    const KeyText key = keys.at(k);
    const bool isKey = look == CellLook::Key;
    writeSpaces(width - 1 - key.length - (isKey ? 1 : 0));
    writeText(isKey ? "[" : "");
    writeBytes(key.text, static_cast<std::size_t>(key.length));
    writeText(isKey ? "]" : look == CellLook::Moved ? "&gt;" : " ");
}

// Cells from..to-1 of one look, as one <td> that spans their columns: a
// table of 1,000 numbers has a million cells, far more elements than a
// browser lays out in good time, while a row of a few runs costs it little.
// Writes nothing for an empty run.
void writeRun(const Keys& keys, int from, int to, const char* look, CellLook cells, int width)
{
    if (from >= to) {
        return;
    }
    writeText("<td class=\"");
    writeText(look);
    writeText("\" colspan=\"");
    writeInteger(to - from);
    writeText("\">");
    for (int k = from; k < to; ++k) {
        writeCell(keys, k, cells, width);
    }
    writeText("</td>");
}

void writeStartRow(const Keys& keys, int N, int width)
{
    writeText(R"(<tr id="pass-0" class="start-row" data-say=")");
    writeStartSentence(keys, N);
    writeText(R"("><th scope="row">start</th><td></td><td></td><td></td>)");
    writeRun(keys, 0, N, "start", CellLook::Still, width);
    writeText("</tr>");
    endLine();
}

// The row of pass p, from the list as that pass left it: the still cells
// before the key, the key in brackets where it landed, the keys it moved
// one place right marked >, the still cells after them.
void writePassRow(const Pass& p, const Keys& keys, int N, int width)
{
    writeText("<tr id=\"pass-");
    writeInteger(p.i);
    writeText(R"(" class="pass-row" data-say=")");
    writePassSentence(p, keys);
    writeText(R"("><th scope="row">)");
    writeInteger(p.i);
    writeText("</th><td>");
    writeInteger(p.j);
    writeText("</td><td>");
    writeInteger(p.compares);
    writeText("</td><td>");
    writeInteger(p.swaps);
    writeText("</td>");
    writeRun(keys, 0, p.j, "still", CellLook::Still, width);
    writeRun(keys, p.j, p.j + 1, "key", CellLook::Key, width);
    writeRun(keys, p.j + 1, p.i + 1, "moved", CellLook::Moved, width);
    writeRun(keys, p.i + 1, N, "still", CellLook::Still, width);
    writeText("</tr>");
    endLine();
}

void writeTotalsRow(const PassRecord& record)
{
    writeText(R"(<tfoot><tr class="totals-row"><th scope="row">total</th><td></td><td>)");
    writeInteger(record.compares);
    writeText("</td><td>");
    writeInteger(record.swaps);
    writeText("</td><td colspan=\"");
    writeInteger(record.N);
    writeText("\"></td></tr></tfoot>");
    endLine();
}

} // namespace

bool writePassHtml(const PassRecord& record, const PageText& text)
{
    const int N = record.N;
    if (N < 1 || N > maxPageNumbers) {
        return false;
    }
    // The tags as they stand after each pass; in static storage, so that a
    // run's stack stays small whatever N.
    static int rowTags[maxPageNumbers];
    const int* const tags = text.tags == nullptr ? nullptr : rowTags;
    if (tags != nullptr) {
        std::copy(text.tags, text.tags + N, rowTags);
    }
    const Keys start(text, record.start, text.tags);
    const int width = tableWidths(record.start, N, text.keys, text.tags).value + 2;

    beginDocument();
    writeHead(record, start, width);
    markupLine("<body>");
    writeText("<h1>Insertion sort into ");
    writeText(orderWord(record.order));
    writeText(" order, pass by pass</h1>");
    endLine();
    if (text.inputLine != nullptr) {
        writeText("<p class=\"input\">");
        writeEscaped(text.inputLine);
        writeText("</p>");
        endLine();
    }
    writeList("Our original list of numbers (unsorted):", start, N, "original");
    writeControls();

    markupLine("<div class=\"scroll\">");
    markupLine("<table id=\"passes\">");
    writeCaption(record, start);
    writeHeaderRow(N);
    markupLine("<tbody>");
    writeStartRow(start, N, width);
    RowReplay replay(record);
    const int* row = record.start;
    for (int i = 1; i < N && !outputLost(); ++i) {
        const Pass& p = record.passes[i];
        replay.advance(i);
        row = replay.row();
        if (tags != nullptr) {
            followPass(rowTags, p.i, p.j);
        }
        writePassRow(p, Keys(text, row, tags), N, width);
    }
    markupLine("</tbody>");
    writeTotalsRow(record);
    markupLine("</table>");
    markupLine("</div>");

    // The sorted list, the results block in the transcript's words, its
    // verdict on the sort included, and with tags whether equal keys kept
    // their order, read off the tags the passes moved.
    writeList("Our Insertion Sorted numbers:", Keys(text, row, tags), N, "sorted");
    writeText("<pre class=\"results\">");
    reportResults(row, N, record.order);
    writeLine("Inversions (pairs out of order) = ", record.inversions);
    if (tags != nullptr) {
        writeText(tagsInInputOrder(row, tags, N) ? "Equal keys in input order: yes"
                                                 : "Equal keys in input order: no");
        endLine();
    }
    markupLine("</pre>");

    writeText("<script>");
    writeText(pageScript);
    writeText("</script>");
    endLine();
    markupLine("</body>");
    markupLine("</html>");
    endDocument();
    return !outputLost();
}

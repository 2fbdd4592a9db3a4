#include "formats/format_html.h"

#include "common/decimal.h"
#include "common/output.h"
#include "core/pass.h"
#include "core/pass_replay.h"
#include "formats/format_html_assets.h"
#include "report/report.h"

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
    writeText(plural(value, one, many));
}

void writeWords(const HeadingWords& words)
{
    writeBytes(words.text(), words.length());
}

// What the page shows of a list: the keys of the row the replay holds, each
// with the tag it has where it now stands.
class Keys {
public:
    explicit Keys(const RowReplay& replay) : replay_(replay)
    {
    }

    [[nodiscard]] KeyText at(int k) const
    {
        return replay_.keyAt(k);
    }

    void write(int k) const
    {
        const KeyText key = at(k);
        writeBytes(key.text, static_cast<std::size_t>(key.length));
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
    const RowReplay& replay_;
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
void writeStartSentence(const PassRecord& record, const Keys& keys)
{
    const int N = record.N;
    writeText("start: ");
    writeWords(HeadingWords::keysOf(record));
    if (N == 1) {
        writeText(" as given, sorted already");
        return;
    }
    writeText(" as given; pass 1 inserts ");
    keys.write(1);
    writeText(" next");
}

// The head, with the style sheet and the width of a position: that of a
// cell of the text table, the widest key or position and its two marks, in
// character widths of the table's monospace face, less the mark's column.
void writeHead(const PassRecord& record, int cellWidth)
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
    writeText("<title>");
    writeWords(HeadingWords::titleOf(record));
    writeText("</title>");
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

void writeCaption(const PassRecord& record)
{
    writeText("<caption><span class=\"heading\">");
    writeWords(HeadingWords::of(record, Sheet::Trace));
    writeText("</span>");
    endLine();
    writeText(R"(<span class="legend">)");
    writeText(legendLead);
    writeText(R"(<span class="legend-key">[k] the key</span>, <span class="legend-moved">k&gt; )");
    writeText(legendMoved);
    writeText(R"(</span>, <span class="legend-still">k )");
    writeText(legendStill);
    writeText("</span></span></caption>");
    endLine();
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

void writeStartRow(const PassRecord& record, const Keys& keys, int width)
{
    const int N = record.N;
    writeText(R"(<tr id="pass-0" class="start-row" data-say=")");
    writeStartSentence(record, keys);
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

bool writePassHtml(const PassRecord& record)
{
    const int N = record.N;
    if (N < 1 || N > maxPageNumbers) {
        return false;
    }
    RowReplay replay(record);
    const Keys keys(replay);
    const int width = tableWidths(record.start, N, record.keys, record.tags).value + 2;

    beginDocument();
    writeHead(record, width);
    markupLine("<body>");
    writeText("<h1>Insertion sort into ");
    writeText(orderWord(record.order));
    writeText(" order, pass by pass</h1>");
    endLine();
    if (record.inputLine != nullptr) {
        writeText("<p class=\"input\">");
        writeEscaped(record.inputLine);
        writeText("</p>");
        endLine();
    }
    writeList("Our original list of numbers (unsorted):", keys, N, "original");
    writeControls();

    markupLine("<div class=\"scroll\">");
    markupLine("<table id=\"passes\">");
    writeCaption(record);
    writeHeaderRow(N);
    markupLine("<tbody>");
    writeStartRow(record, keys, width);
    for (int i = 1; i < N && !outputLost(); ++i) {
        replay.forward();
        writePassRow(replay.shownPass(), keys, N, width);
    }
    markupLine("</tbody>");
    writeTotalsRow(record);
    markupLine("</table>");
    markupLine("</div>");

    // The sorted list and the transcript's ending, its verdict on the sort
    // included.
    writeList("Our Insertion Sorted numbers:", keys, N, "sorted");
    writeText("<pre class=\"results\">");
    writeResults(record, replay.row(), replay.tags());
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

#include "formats/format_html.h"

#include "common/decimal.h"
#include "common/output.h"
#include "core/pass.h"
#include "core/pass_replay.h"
#include "formats/format_html_assets.h"
#include "lesson/pass_lesson.h"
#include "report/report.h"
#include "table/explain.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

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
    Keys(const RowReplay& replay, int N) : replay_(replay), N_(N)
    {
    }

    [[nodiscard]] int count() const
    {
        return N_;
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
    int N_;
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

// "5", "5 and 3", "5, 3 and 3": the keys of a gap's chain from..to, h
// apart, at least one.
void writeChainList(const Keys& keys, int from, int to, int h)
{
    for (int k = from; k <= to; k += h) {
        if (k > from) {
            writeText(k + h > to ? " and " : ", ");
        }
        keys.write(k);
    }
}

// What pass p did, in words, from the list as it left it: where its key
// went, past which keys, what stopped it, and what it cost. Shell sort's
// pass names its gap, and its key passes the keys of its chain, one gap
// apart; the sentinel pass says where it brought the first key.
void writePassSentence(const Pass& p, const Keys& keys)
{
    if (p.kind == PassKind::sentinel) {
        writeText("the sentinel pass: ");
        keys.write(0);
        writeText(" brought to a[0] by exchanges: ");
        writeCount(p.compares, "compare", "compares");
        writeText(", ");
        writeCount(p.swaps, "swap", "swaps");
        return;
    }
    const int h = p.h;
    writeText("pass ");
    writeInteger(p.i);
    if (h > 1) {
        writeText(" at gap ");
        writeInteger(h);
    }
    writeText(": ");
    keys.write(p.j);
    if (p.j == p.i) {
        writeText(" stayed in place after ");
        keys.write(p.j - h);
    } else {
        writeText(h > 1 ? " moved left one gap past each of " : " moved left past ");
        if (h > 1) {
            writeChainList(keys, p.j + h, p.i, h);
        } else {
            writeKeyList(keys, p.j + 1, p.i + 1);
        }
        if (p.j < h) {
            writeText(h > 1 ? " to the front of its chain" : " to the front");
        } else {
            writeText(" and stopped after ");
            keys.write(p.j - h);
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
    const Pass& first = record.passes[1];
    if (first.kind == PassKind::sentinel) {
        writeText(" as given; the sentinel pass comes first");
        return;
    }
    // As the pass's own sentence names it: by its i, and its gap.
    writeText(" as given; pass ");
    writeInteger(first.i);
    if (first.h > 1) {
        writeText(" at gap ");
        writeInteger(first.h);
    }
    writeText(" inserts ");
    keys.write(first.i);
    writeText(" next");
}

// The most numbers whose page has a cell for each: past it a row's cells
// of one look merge into one, since a table of 1,000 numbers would have a
// million cells, far more elements than a browser lays out in good time.
constexpr int mostSingleCells = 100;

// How many characters value takes in decimal.
int widthOf(long long value)
{
    return decimalText(value).length;
}

int widthOf(const char* text)
{
    return static_cast<int>(std::strlen(text));
}

// The widths of the table in characters of its monospace face: the four
// columns before the list's cells (i, j, compares, swaps), and for Shell
// sort h before them, each the widest of its heading and what stands under
// it ("start" and "total" under i), and a position's cell, that of a cell
// of the text table: the widest key or position and its two marks.
struct PageWidths {
    static constexpr int most = 5;
    int left[most];
    int count;
    int cell;
};

PageWidths pageWidths(const PassRecord& record, int cell)
{
    const int lastPass = widthOf(record.N - 1);
    PageWidths widths{{}, 0, cell};
    if (record.variant == Variant::shell) {
        widths.left[widths.count++] = std::max(widthOf(headingOf(Column::H)), lastPass);
    }
    widths.left[widths.count++] = std::max(widthOf("start"), lastPass);
    widths.left[widths.count++] = std::max(widthOf(headingOf(Column::J)), lastPass);
    widths.left[widths.count++] =
        std::max(widthOf(headingOf(Column::Compares)), widthOf(record.compares));
    widths.left[widths.count++] =
        std::max(widthOf(headingOf(Column::Swaps)), widthOf(record.swaps));
    return widths;
}

// The sizes that depend on the list. --fit is the type size at which the
// table fills its box (100cqi wide): a character of a monospace face is at
// most 0.61 of its size, and the four first columns add 0.8 of it each in
// padding, 3.7 with a little to spare; the page's style sheet bounds it.
// The four first columns stay at the box's left as it scrolls, each at the
// sum of the widths and paddings before it.
void writeSizes(const PageWidths& widths, int N)
{
    int characters = N * widths.cell;
    for (int c = 0; c < widths.count; ++c) {
        characters += widths.left[c];
    }
    writeText("#passes { --fit: calc(100cqi / (");
    writeInteger(characters);
    writeText(" * 0.61 + 3.7)); }");
    endLine();
    int before = 0;
    int column = 0;
    for (int c = 0; c < widths.count; ++c) {
        const int width = widths.left[c];
        writeText("#passes tr > :nth-child(");
        writeInteger(column + 1);
        writeText(") { width: ");
        writeInteger(width);
        writeText("ch; left: calc(");
        writeInteger(before);
        writeText("ch + ");
        writeInteger(column);
        writeText(" * 0.8em); }");
        endLine();
        before += width;
        ++column;
    }
    // Shell sort's fifth column, h before the four, stands over the box too,
    // and the bar follows it.
    if (widths.count == PageWidths::most) {
        markupLine("#passes tr > :nth-child(5) { position: sticky; z-index: 1; "
                   "border-right: 2px solid #000000; }");
        markupLine("#passes tr > :nth-child(4) { border-right: none; }");
    }
    // A cell scrolled to stays clear of the columns that stand over the box.
    writeText("#passes td { scroll-margin-left: calc(");
    writeInteger(before);
    writeText("ch + ");
    writeText(widths.count == PageWidths::most ? "4.2" : "3.4");
    writeText("em); }");
    endLine();
    writeText(".position { width: ");
    writeInteger(widths.cell - 1);
    writeText("ch; }");
    endLine();
}

// The head, with the style sheets: the page's, the sizes of this list's
// table, and for a browser without a script the rules that show what the
// markup hides until its pass; with explain, those of the sentences too.
void writeHead(const PassRecord& record, const PageWidths& widths, bool explain)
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
    writeSizes(widths, record.N);
    writeText(explain ? explainStyle : "");
    markupLine("</style>");
    writeText("<noscript><style>");
    writeText(noScriptStyle);
    writeText(explain ? explainNoScriptStyle : "");
    markupLine("</style></noscript>");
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

// The algorithm the steps run, a line an item, numbered as the terminal's
// lesson numbers them, each with a margin that the script marks ">" for the
// running line.
void writeCode(Order order)
{
    markupLine(R"(<ol class="code" id="code" aria-label="The algorithm">)");
    for (int line = 1; line <= algorithmLines; ++line) {
        writeText(R"(<li><span class="mark" aria-hidden="true"> </span> )");
        writeInteger(line);
        writeText("  ");
        writeEscaped(algorithmLine(line, order));
        writeText("</li>");
        endLine();
    }
    markupLine("</ol>");
}

// The bar that stays at the top of the window: the lesson's buttons, the
// practice's, and the status line, which each of them fills in; with
// explain, the algorithm under it. The practice plays the shift sort alone:
// another variant's page has no Practise button.
void writeBar(Order order, bool explain, bool practice)
{
    markupLine(R"(<div class="bar" id="bar">)");
    markupLine(R"(<div class="controls" id="controls" hidden>)");
    markupLine(R"(<button type="button" id="start">Start</button>)");
    markupLine(R"(<button type="button" id="back">Back</button>)");
    markupLine(R"(<button type="button" id="next">Next</button>)");
    markupLine(R"(<button type="button" id="end">End</button>)");
    markupLine(R"(<button type="button" id="play">Play</button>)");
    if (practice) {
        markupLine(R"(<button type="button" id="practise">Practise</button>)");
    }
    markupLine("<span class=\"keys\">Keys: \u2192, Space or n next; \u2190 or b back; "
               "Home, End; p plays and pauses</span>");
    markupLine("</div>");
    markupLine(R"(<div class="controls" id="practice" role="group" aria-label="Practice" )"
               R"(tabindex="-1" hidden>)");
    markupLine(R"(<button type="button" id="pass-it">Pass it</button>)");
    markupLine(R"(<button type="button" id="drop-it">Drop it</button>)");
    markupLine(R"(<button type="button" id="leave">Leave</button>)");
    markupLine("<span class=\"keys\">The key [k] faces the underlined neighbour: "
               "h or \u2190 passes it; d, \u2193 or Enter drops it here; Esc leaves</span>");
    markupLine("</div>");
    markupLine(R"(<p class="status" id="status" role="status" aria-live="polite"></p>)");
    if (explain) {
        writeCode(order);
    }
    markupLine("</div>");
}

// The picture's heading, its totals (from the ": " after the order on)
// hidden until the last pass, when the page shows more than the start row.
void writeCaption(const PassRecord& record)
{
    const HeadingWords words = HeadingWords::of(record, Sheet::None);
    const char* const totals = std::strstr(words.text(), ": ");
    const std::size_t before =
        totals == nullptr ? words.length() : static_cast<std::size_t>(totals - words.text());
    writeText("<caption><span class=\"heading\">");
    writeBytes(words.text(), before);
    writeText(record.N > 1 ? R"(<span class="at-end" hidden>)" : "<span>");
    writeBytes(words.text() + before, words.length() - before);
    writeText("</span></span>");
    endLine();
    writeText(R"(<span class="legend">)");
    writeText(legendLeadOf(record.variant));
    writeText(R"(<span class="legend-key">[k] the key</span>, <span class="legend-moved">k&gt; )");
    writeText(legendMovedOf(record.variant));
    writeText(R"(</span>, <span class="legend-still">k )");
    writeText(legendStill);
    writeText("</span></span></caption>");
    endLine();
}

void writeHeaderRow(int N, bool gap)
{
    writeText(gap ? "<thead><tr><th scope=\"col\">h</th>" : "<thead><tr>");
    writeText("<th scope=\"col\">i</th><th scope=\"col\">j</th>"
              "<th scope=\"col\">compares</th><th scope=\"col\">swaps</th>");
    for (int k = 0; k < N; ++k) {
        writeText(R"(<th scope="col" class="position">)");
        writeInteger(k);
        writeText("</th>");
    }
    writeText("</tr></thead>");
    endLine();
}

// The text of one cell or a run of them, put together before it is
// written, so that a cell costs one copy into the output block rather
// than one for each of its pieces: the tag, its look, the key, its mark.
class CellText {
public:
    void add(const char* bytes, std::size_t length)
    {
        std::memcpy(text_ + length_, bytes, length);
        length_ += length;
    }
    void add(const char* words)
    {
        add(words, std::strlen(words));
    }
    void addSpaces(int count)
    {
        std::memset(text_ + length_, ' ', static_cast<std::size_t>(count));
        length_ += static_cast<std::size_t>(count);
    }
    // Out to the document, and empty again.
    void flush()
    {
        writeBytes(text_, length_);
        length_ = 0;
    }
    // Whether one more cell and its tags surely fit.
    [[nodiscard]] bool roomForACell() const
    {
        return length_ + cellRoom <= room;
    }

private:
    // A cell's tags, its look, its colspan, a key of keyTextRoom and its mark.
    static constexpr std::size_t cellRoom = 96 + keyTextRoom;
    static constexpr std::size_t room = 64 * cellRoom;
    char text_[room] = {};
    std::size_t length_ = 0;
};

// Key k as a cell of the text table, width characters: the key right
// aligned, then its mark ("&gt;" for the text table's >, or a space); the
// key of the pass with "[" before it and "]" for its mark.
void addCell(CellText& cell, const Keys& keys, int k, CellLook look, int width)
{
    const KeyText key = keys.at(k);
    const bool isKey = look == CellLook::Key;
    cell.addSpaces(width - 1 - key.length - (isKey ? 1 : 0));
    cell.add(isKey ? "[" : "");
    cell.add(key.text, static_cast<std::size_t>(key.length));
    cell.add(isKey ? "]" : look == CellLook::Moved ? "&gt;" : " ");
}

void addCellTag(CellText& cell, const char* look, int span)
{
    cell.add("<td class=\"");
    cell.add(look);
    if (span > 1) {
        const DecimalText digits = decimalText(span);
        cell.add("\" colspan=\"");
        cell.add(digits.text, static_cast<std::size_t>(digits.length));
    }
    cell.add("\">");
}

// Cells from..to-1 of one look: a <td> each, under its position's header,
// or past mostSingleCells numbers one <td> that spans their columns.
// Writes nothing for an empty run.
void writeRun(const Keys& keys, int from, int to, const char* look, CellLook cells, int width)
{
    if (from >= to) {
        return;
    }
    const bool merged = keys.count() > mostSingleCells;
    CellText text;
    addCellTag(text, look, merged ? to - from : 1);
    for (int k = from; k < to; ++k) {
        if (!text.roomForACell()) {
            text.flush();
        }
        if (k > from && !merged) {
            text.add("</td>");
            addCellTag(text, look, 1);
        }
        addCell(text, keys, k, cells, width);
    }
    text.add("</td>");
    text.flush();
}

void writeStartRow(const PassRecord& record, const Keys& keys, int width)
{
    const int N = record.N;
    writeText(R"(<tr id="pass-0" class="start-row" data-say=")");
    writeStartSentence(record, keys);
    writeText(record.variant == Variant::shell ? R"("><td></td><th scope="row">start</th>)"
                                               : R"("><th scope="row">start</th>)");
    writeText("<td></td><td></td><td></td>");
    writeRun(keys, 0, N, "start", CellLook::Still, width);
    writeText("</tr>");
    endLine();
}

// The row of pass p, from the list as that pass left it: the still cells
// before the key, the key in brackets where it landed, the keys it moved
// one place right marked >, the still cells after them. Hidden in the
// markup, as the page opens at the start row: a browser then lays out
// none of the rows it would hide at once.
// Cells 0..N-1 of the row the replay holds, a run of <td> for each stretch
// of one look: for a row whose moved keys are no one span, a gap's or the
// sentinel pass's.
void writeLookedRuns(const RowReplay& replay, const Keys& keys, int N, int width)
{
    int from = 0;
    while (from < N) {
        const CellLook look = replay.cell(from, Sheet::None).look;
        int to = from + 1;
        while (to < N && replay.cell(to, Sheet::None).look == look) {
            ++to;
        }
        const char* const name = look == CellLook::Key     ? "key"
                                 : look == CellLook::Moved ? "moved"
                                                           : "still";
        writeRun(keys, from, to, name, look, width);
        from = to;
    }
}

void writePassRow(const RowReplay& replay, const Keys& keys, int N, int width, bool gap)
{
    const Pass& p = replay.shownPass();
    writeText("<tr id=\"pass-");
    writeInteger(replay.pass());
    writeText(R"(" class="pass-row" hidden data-say=")");
    writePassSentence(p, keys);
    writeText("\">");
    if (gap) {
        writeText("<td>");
        writeInteger(p.h);
        writeText("</td>");
    }
    writeText(R"(<th scope="row">)");
    if (p.kind == PassKind::sentinel) {
        writeText("s");
    } else {
        writeInteger(p.i);
    }
    writeText("</th><td>");
    writeInteger(p.j);
    writeText("</td><td>");
    writeInteger(p.compares);
    writeText("</td><td>");
    writeInteger(p.swaps);
    writeText("</td>");
    if (p.h == 1 && p.kind == PassKind::insert) {
        writeRun(keys, 0, p.j, "still", CellLook::Still, width);
        writeRun(keys, p.j, p.j + 1, "key", CellLook::Key, width);
        writeRun(keys, p.j + 1, p.i + 1, "moved", CellLook::Moved, width);
        writeRun(keys, p.i + 1, N, "still", CellLook::Still, width);
    } else {
        writeLookedRuns(replay, keys, N, width);
    }
    writeText("</tr>");
    endLine();
}

// The steps of pass p as the terminal's lesson tells them, from the list
// before[0..] as it stood before p and its tags: "|" between steps, each the
// line of the algorithm it runs, one digit, then its sentence, whose keys,
// numbers and words hold neither "|" nor a character HTML gives a meaning.
// A step costs its sentence and two bytes, and O(1) time.
void writeSteps(const int* before, const int* beforeTags, const Pass& p, const ExplainStyle& style)
{
    const PassLesson lesson(before, beforeTags, p, style);
    PassLesson::Walk walk(lesson);
    const char* separator = "";
    for (LessonStep step{}; walk.next(step);) {
        writeText(separator);
        separator = "|";
        writeInteger(step.line);
        writeBytes(step.said.text(), step.said.length());
    }
}

// The row under the row of the replay's pass: one cell across the table
// with the sentences the transcript's --explain writes under that row, and
// in data-steps the lesson's steps of the pass, which the script narrates.
// Steps back to the list before the pass and forward again, which costs
// what the pass moved.
void writeSaidRow(RowReplay& replay, const ExplainStyle& style, int N)
{
    const Pass p = replay.shownPass();
    replay.back();
    writeText(R"(<tr class="said-row" data-steps=")");
    writeSteps(replay.row(), replay.tags(), p, style);
    replay.forward();
    writeText(R"("><td colspan=")");
    writeInteger(N + 4);
    // As high as its lines until it is laid out: p.compares and the landing.
    writeText(R"html("><div class="said" style="contain-intrinsic-block-size: auto calc()html");
    writeInteger(p.compares + 1);
    writeText(R"html( * 1.25em)">)html");
    writePassSentences(replay.row(), replay.tags(), p, style);
    writeText("</div></td></tr>");
    endLine();
}

void writeTotalsRow(const PassRecord& record)
{
    writeText(record.N > 1 ? R"(<tfoot><tr class="totals-row at-end" hidden>)"
                           : R"(<tfoot><tr class="totals-row">)");
    writeText(record.variant == Variant::shell ? R"(<td></td><th scope="row">total</th>)"
                                               : R"(<th scope="row">total</th>)");
    writeText("<td></td><td>");
    writeInteger(record.compares);
    writeText("</td><td>");
    writeInteger(record.swaps);
    writeText("</td><td colspan=\"");
    writeInteger(record.N);
    writeText("\"></td></tr></tfoot>");
    endLine();
}

// What the practice needs to check a decision: the keys as given, in
// decimal (a letter as its code), and the order and kind of key, whose
// words its hints use.
void writeTableStart(const PassRecord& record)
{
    writeText(R"(<table id="passes" data-order=")");
    writeText(orderWord(record.order));
    writeText(record.keys.letters ? R"(" data-kind="letters" data-keys=")"
                                  : R"(" data-kind="numbers" data-keys=")");
    for (int k = 0; k < record.N; ++k) {
        if (k > 0) {
            writeText(" ");
        }
        writeInteger(record.start[k]);
    }
    writeText("\">");
    endLine();
}

// The script, its pieces that step pass by pass or, with explain, step by
// step inside a pass.
void writeScript(bool explain)
{
    writeText("<script>");
    writeText(scriptOpen);
    writeText(explain ? explainRows : plainRows);
    writeText(scriptToSay);
    writeText(explain ? explainSay : plainSay);
    writeText(scriptToPlay);
    writeText(explain ? explainPlay : plainPlay);
    writeText(scriptToKeys);
    writeText(explain ? explainKeys : plainKeys);
    writeText(scriptToButtons);
    writeText(explain ? explainButtons : plainButtons);
    writeText(scriptClose);
    writeText("</script>");
    endLine();
}

} // namespace

bool writePassHtml(const PassRecord& record, bool explain)
{
    const int N = record.N;
    if (N < 1 || N > maxPageNumbers) {
        return false;
    }
    RowReplay replay(record);
    const Keys keys(replay, N);
    const int width = tableWidths(record.start, N, record.keys, record.tags).value + 2;
    // The sentences follow the shift sort, the one sort a page shows.
    const ExplainStyle style{record.order, record.keys, 0, Variant::shift};

    beginDocument();
    writeHead(record, pageWidths(record, width), explain);
    markupLine("<body>");
    writeText("<h1>Insertion sort ");
    if (record.variant != Variant::shift) {
        writeText(variantPhrase(record.variant));
        writeText(" ");
    }
    writeText("into ");
    writeText(orderWord(record.order));
    writeText(" order, pass by pass</h1>");
    endLine();
    if (record.inputLine != nullptr) {
        writeText("<p class=\"input\">");
        writeEscaped(record.inputLine);
        writeText("</p>");
        endLine();
    }
    // The transcript's headings, in the words of its keys.
    writeList(originalListHeading(record.keys), keys, N, "original");
    writeBar(record.order, explain, record.variant == Variant::shift);

    markupLine(R"(<div class="scroll" id="table-box">)");
    writeTableStart(record);
    writeCaption(record);
    const bool gap = record.variant == Variant::shell;
    writeHeaderRow(N, gap);
    markupLine("<tbody>");
    writeStartRow(record, keys, width);
    for (int k = 1; k <= record.passCount && !outputLost(); ++k) {
        replay.forward();
        writePassRow(replay, keys, N, width, gap);
        if (explain) {
            writeSaidRow(replay, style, N);
        }
    }
    markupLine("</tbody>");
    writeTotalsRow(record);
    markupLine("</table>");
    markupLine("</div>");

    // The sorted list and the transcript's ending, its verdict on the sort
    // included: hidden, as the totals are, until the last pass.
    markupLine(N > 1 ? R"(<div class="at-end" id="outcome" hidden>)" : R"(<div id="outcome">)");
    writeList(sortedListHeading(record.keys), keys, N, "sorted");
    writeText("<pre class=\"results\">");
    writeResults(record, replay.row(), replay.tags());
    markupLine("</pre>");
    markupLine("</div>");

    writeScript(explain);
    markupLine("</body>");
    markupLine("</html>");
    endDocument();
    return !outputLost();
}

#pragma once

// The style sheets and the script of the lesson page (src/format_html.h),
// kept here as they are written into the page, so that they read as CSS and
// JavaScript. All are fixed text: the page's numbers are in its markup, and
// the sizes that depend on them are written after pageStyle.

// Text colours, against white and against the current row's #fff8d6, all at
// least 4.5:1: black 21:1, the key's red #d40000 5.5:1 and 5.2:1, the still
// cells' grey #666666 5.7:1 and 5.4:1. The key differs by weight as well,
// the neighbour the practice's key faces by a bar under it, and the current
// row by its border, so none is told by colour alone. The bar of buttons
// and the status line stays at the top of the window, so that they are in
// view at every pass; the table scrolls sideways in its own box, its first
// four columns kept at the box's left, and the page itself never does.
constexpr const char* pageStyle = R"css(
html { color: #000000; background: #ffffff; }
body { font-family: system-ui, sans-serif; font-size: 1.25rem; line-height: 1.4;
       margin: 0.5rem 1.5rem 1rem; }
h1 { font-size: 1.5rem; margin: 0 0 0.25rem; }
.label { margin: 0.5rem 0 0; }
.list, pre, table { font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; }
.list { margin: 0; overflow-wrap: anywhere; }
.bar { position: sticky; top: 0; z-index: 3; background: #ffffff; padding-top: 0.4rem;
       margin-top: 0.25rem; border-bottom: 2px solid #000000; }
.controls { display: flex; flex-wrap: wrap; gap: 0.4rem 0.5rem; align-items: center; }
.controls[hidden] { display: none; }
.controls:focus { outline: none; }
.controls:focus-visible { outline: 3px solid #1a4fa0; outline-offset: 4px; }
button { font: inherit; color: #000000; background: #ffffff; border: 2px solid #000000;
         border-radius: 0.3rem; padding: 0.1rem 0.8rem; cursor: pointer; }
button:focus-visible { outline: 3px solid #1a4fa0; outline-offset: 2px; }
.keys { font-size: 0.9rem; }
.status { min-height: 1.4em; margin: 0.2rem 0 0.3rem; font-weight: bold; }
.scroll { overflow-x: auto; container-type: inline-size; margin-top: 0.5rem; }
/* The table's type fits it to its box (--fit, written with the list's
   sizes), but no smaller than 10px, where a row is still 14px high, nor 12px
   on a phone: past that the box scrolls. Never narrower than its columns'
   widths, on which the offsets of the first four depend. */
table { border-collapse: separate; border-spacing: 0; line-height: 1.25;
        font-size: clamp(10px, var(--fit), 1.25rem); width: max-content; }
caption { text-align: left; padding-bottom: 0.3rem; font-family: system-ui, sans-serif;
          font-size: 1rem; line-height: 1.3; }
caption > span { display: block; position: sticky; left: 0; max-width: 100cqi; }
th, td { text-align: right; padding: 0.1em 0.4em; white-space: pre; background: #ffffff; }
#passes tr > :nth-child(-n+4) { position: sticky; z-index: 1; }
#passes tr { scroll-margin-top: calc(var(--bar, 0px) + 0.5rem); scroll-margin-bottom: 0.5rem; }
#passes td { scroll-margin-top: calc(var(--bar, 0px) + 0.5rem); scroll-margin-bottom: 0.5rem; }
/* The cells are laid out as the text table lays them, a fixed number of
   characters each, marks included; a position leaves the mark's column. */
.position, .start, .key, .moved, .still, .lifted, .facing { padding: 0.1em 0; }
.position { padding-right: 1ch; }
#passes tr > :nth-child(4) { border-right: 2px solid #000000; }
thead th { border-bottom: 2px solid #000000; font-weight: normal; }
tfoot td, tfoot th { border-top: 2px solid #000000; }
th[scope="row"] { font-weight: normal; }
.key, .legend-key, .lifted { color: #d40000; font-weight: bold; }
.raised { position: relative; top: -0.3em; }
.facing { font-weight: bold; box-shadow: inset 0 -3px 0 #000000; }
.moved, .legend-moved, .start, .facing { color: #000000; }
.still, .legend-still { color: #666666; }
tr.current > * { background: #fff8d6; }
tr.current > :first-child { box-shadow: inset 6px 0 0 #000000; }
pre { font-size: 1.1rem; white-space: pre-wrap; overflow-wrap: anywhere; }
@media (max-width: 40rem) {
  body { font-size: 1rem; margin: 0.5rem 0.75rem 1rem; }
  h1 { font-size: 1.25rem; }
  .keys { font-size: 0.8rem; }
  table { font-size: clamp(12px, var(--fit), 1.25rem); }
}
@media print {
  body { font-size: 11pt; margin: 0; }
  h1 { font-size: 14pt; }
  pre { font-size: 10pt; }
  .bar, #passes tr.practice-row { display: none; }
  #passes tr[hidden] { display: table-row; }
  span.at-end[hidden] { display: inline; }
  div.at-end[hidden] { display: block; }
  tr.current > * { background: none; }
  tr.current > :first-child { box-shadow: none; }
  .scroll { overflow: visible; }
}
)css";

// Without a script the page shows every row and every result, as the
// print sheet prints them: what the markup hides waits for the script's
// passes.
constexpr const char* noScriptStyle = R"css(
#passes tr[hidden] { display: table-row; }
span.at-end[hidden] { display: inline; }
div.at-end[hidden] { display: block; }
)css";

// Steps through the rows of #passes: the rows after the one on show are
// hidden, as are the totals, the sorted list and the results until the
// last pass; the one on show is marked current and its sentence goes to
// the status line. The address holds the pass (#pass=k) and is rewritten in
// place, so that the history does not fill with steps. Keys with Ctrl, Alt
// or Meta, and Space or Enter on a button, are left to the browser.
//
// The practice (#practice, or the Practise button) has the learner make
// every decision of the sort: the key of pass i, lifted, faces its left
// neighbour, and passes it (h, Left) or drops in front of it (Enter, d,
// Down). Each decision is one compare of the sort, checked against the
// order: a wrong one is not carried out, counts as a mistake and gets a
// hint in the order's words; a key that has passed every neighbour lands
// in a[0] with no decision. A finished pass shows its row, the last one the
// results and the score. Esc leaves for the lesson at the last pass done.
// The script is written in pieces, so that a page with --explain can put
// its own in place of the five that step pass by pass (plainRows, plainSay,
// plainPlay, plainKeys, plainButtons); a page without it is these pieces
// in turn.
constexpr const char* scriptOpen = R"js(
"use strict";
(function () {
  const table = document.getElementById("passes");
)js";
constexpr const char* plainRows = R"js(  const rows = Array.from(table.tBodies[0].rows);
)js";
constexpr const char* scriptToSay =
    R"js(  const atEnd = Array.from(document.querySelectorAll(".at-end"));
  const bar = document.getElementById("bar");
  const status = document.getElementById("status");
  const controls = document.getElementById("controls");
  const practice = document.getElementById("practice");
  const playButton = document.getElementById("play");
  // The practice plays the shift sort; a variant's page has no Practise button.
  const practiseButton = document.getElementById("practise");
  const last = rows.length - 1;
  let shown = 0;
  let timer = null;

  function passInAddress() {
    const match = /^#pass=([0-9]{1,7})$/.exec(window.location.hash);
    return match ? Math.min(Number(match[1]), last) : 0;
  }

  function setHidden(element, hidden) {
    if (element.hidden !== hidden) {
      element.hidden = hidden;
    }
  }

  // The rows up to k and, at the last pass, what the sort came to; only
  // the rows between the old pass and the new change, so that a step costs
  // what it shows, however long the table.
  function reveal(k) {
    for (let r = Math.min(shown, k) + 1; r <= Math.max(shown, k); r++) {
      setHidden(rows[r], r > k);
    }
    atEnd.forEach((element) => setHidden(element, k !== last));
    rows[shown].classList.remove("current");
    rows[k].classList.add("current");
    shown = k;
  }

  // The cell a learner looks at in a row: its key, else its first cell;
  // brought into view clear of the bar and of the columns kept at the left.
  function bringIntoView(row) {
    const cell = row.querySelector(".key, .lifted") || row.cells[0];
    cell.scrollIntoView({ block: "nearest", inline: "nearest" });
  }

  // The status line, and the height of the bar it is in, which a row
  // brought into view keeps clear of.
  function say(text) {
    status.textContent = text;
    document.documentElement.style.setProperty("--bar", bar.offsetHeight + "px");
  }

  function show(k, writeAddress) {
    reveal(Math.max(0, Math.min(last, k)));
)js";
constexpr const char* plainSay = R"js(    say(rows[shown].dataset.say);
)js";
constexpr const char* scriptToPlay = R"js(    if (writeAddress) {
      window.history.replaceState(null, "", "#pass=" + shown);
    }
    bringIntoView(rows[shown]);
  }

  function pause() {
    if (timer !== null) {
      window.clearInterval(timer);
      timer = null;
      playButton.textContent = "Play";
    }
  }

  function step(k) {
    pause();
    show(k, true);
  }

  // One pass a second, from the start once the end is on show; it stops
  // by itself at the end.
  function togglePlay() {
    if (timer !== null) {
      pause();
      return;
    }
    if (shown === last) {
      show(0, true);
    }
    playButton.textContent = "Pause";
    timer = window.setInterval(function () {
)js";
constexpr const char* plainPlay = R"js(      show(shown + 1, true);
)js";
constexpr const char* scriptToKeys = R"js(      if (shown === last) {
        pause();
      }
    }, 1000);
  }

  // The practice. The keys as given, their texts as the list shows them
  // (with their tags), and the order's words for its hints.
  const values = table.dataset.keys.split(" ").map(Number);
  const texts = document.getElementById("original").textContent.split(", ").slice(0, -1);
  const descending = table.dataset.order === "descending";
  const letters = table.dataset.kind === "letters";
  const words = letters
    ? (descending ? ["comes after", "does not come after"] : ["comes before", "does not come before"])
    : (descending ? ["is greater than", "is not greater than"] : ["is smaller than", "is not smaller than"]);
  const passButton = document.getElementById("pass-it");
  const dropButton = document.getElementById("drop-it");
  let attempt = null;

  function counted(n, noun) {
    return n + " " + noun + (n === 1 ? "" : "s");
  }

  function goesBefore(a, b) {
    return descending ? a > b : a < b;
  }

  // The list as it stands in pass i with its key lifted at slot: a row of
  // the table, the neighbour faced underlined, the keys passed marked >.
  function drawAttempt() {
    const { i, slot, keys } = attempt;
    const cells = [String(i), String(slot), String(attempt.compares), ""];
    const row = document.createElement("tr");
    row.className = "practice-row current";
    row.id = "practice-row";
    cells.forEach((text, c) => {
      const cell = document.createElement(c === 0 ? "th" : "td");
      if (c === 0) {
        cell.scope = "row";
      }
      cell.textContent = text;
      row.appendChild(cell);
    });
    keys.forEach(({ text }, k) => {
      const cell = document.createElement("td");
      if (k === slot) {
        const raised = document.createElement("span");
        raised.className = "raised";
        raised.textContent = "[" + attempt.key.text + "]";
        cell.className = "lifted";
        cell.appendChild(raised);
      } else {
        cell.className = k === slot - 1 ? "facing" : k > slot && k <= i ? "moved" : "still";
        cell.textContent = text + (k > slot && k <= i ? ">" : " ");
      }
      row.appendChild(cell);
    });
    if (attempt.row !== null) {
      attempt.row.remove();
    }
    attempt.row = row;
    rows[i - 1].after(row);
    bringIntoView(row);
  }

  function prompt() {
    const { i, slot, keys, key } = attempt;
    return "pass " + i + " of " + last + ": key " + key.text + " faces a[" + (slot - 1) + "] = " +
      keys[slot - 1].text;
  }

  // The terminal's score line: the decisions, the mistakes, and either that
  // none was wrong or how many of them passed an equal key.
  function score() {
    const { decisions, mistakes, equalMistakes } = attempt;
    let line = "You made " + counted(decisions, "decision") + " with " + counted(mistakes, "mistake");
    if (mistakes === 0 && decisions > 0) {
      return line + ": every compare right.";
    }
    if (equalMistakes > 0) {
      return line + ", " + equalMistakes + " of them passing an equal key.";
    }
    return line + ".";
  }

  // Pass i begins with its key lifted out of a[i]; a pass past the last
  // ends the practice with the results and the score.
  function beginPass(i, said) {
    if (i > last) {
      passButton.hidden = true;
      dropButton.hidden = true;
      document.getElementById("leave").focus();
      say((said === "" ? "" : said + ". ") + score());
      bringIntoView(rows[shown]);
      return;
    }
    attempt.i = i;
    attempt.slot = i;
    attempt.compares = 0;
    attempt.key = attempt.keys[i];
    rows[shown].classList.remove("current");
    say((said === "" ? "" : said + "; ") + prompt());
    drawAttempt();
  }

  // The key drops at its slot: the pass's row, which the list now is.
  function endPass() {
    attempt.keys[attempt.slot] = attempt.key;
    attempt.row.remove();
    attempt.row = null;
    reveal(attempt.i);
    beginPass(attempt.i + 1, rows[shown].dataset.say);
  }

  function decide(passes) {
    if (attempt === null || attempt.i > last || passButton.hidden) {
      return;
    }
    const { keys, slot, key } = attempt;
    const neighbour = keys[slot - 1];
    const right = goesBefore(key.value, neighbour.value);
    const at = " a[" + (slot - 1) + "] = " + neighbour.text;
    if (passes !== right) {
      attempt.mistakes += 1;
      if (right) {
        say(key.text + " " + words[0] + at + ", so it passes it");
      } else if (key.value === neighbour.value) {
        attempt.equalMistakes += 1;
        say(key.text + " equals" + at + ": passing it would put equal keys out of their input order");
      } else {
        say(key.text + " " + words[1] + at + ": it stops here");
      }
      bringIntoView(attempt.row);
      return;
    }
    attempt.decisions += 1;
    attempt.compares += 1;
    if (!passes) {
      endPass();
      return;
    }
    keys[slot] = neighbour;
    attempt.slot -= 1;
    if (attempt.slot === 0) {
      endPass();
      return;
    }
    say(prompt());
    drawAttempt();
  }

  function beginPractice() {
    if (practiseButton === null) {
      return;
    }
    pause();
    leavePractice(false);
    controls.hidden = true;
    practice.hidden = false;
    passButton.hidden = false;
    dropButton.hidden = false;
    window.history.replaceState(null, "", "#practice");
    reveal(0);
    attempt = {
      keys: values.map((value, k) => ({ value: value, text: texts[k] })),
      decisions: 0, mistakes: 0, equalMistakes: 0, row: null, i: 0, slot: 0, compares: 0, key: null,
    };
    practice.focus();
    beginPass(1, "");
  }

  // Back to the lesson, at the last pass the practice finished.
  function leavePractice(writeAddress) {
    if (attempt === null) {
      return;
    }
    if (attempt.row !== null) {
      attempt.row.remove();
    }
    attempt = null;
    practice.hidden = true;
    controls.hidden = false;
    show(shown, writeAddress);
    if (writeAddress) {
      practiseButton.focus();
    }
  }

  const lessonKeys = {
)js";
constexpr const char* plainKeys = R"js(    ArrowRight: () => step(shown + 1),
    " ": () => step(shown + 1),
    n: () => step(shown + 1),
    Enter: () => step(shown + 1),
    ArrowLeft: () => step(shown - 1),
    b: () => step(shown - 1),
)js";
constexpr const char* scriptToButtons = R"js(    Home: () => step(0),
    g: () => step(0),
    End: () => step(last),
    G: () => step(last),
    p: togglePlay,
  };
  const practiceKeys = {
    h: () => decide(true),
    ArrowLeft: () => decide(true),
    d: () => decide(false),
    ArrowDown: () => decide(false),
    Enter: () => decide(false),
    Escape: () => leavePractice(true),
  };

  document.addEventListener("keydown", function (event) {
    if (event.ctrlKey || event.altKey || event.metaKey) {
      return;
    }
    const onButton = event.target instanceof HTMLButtonElement;
    if (onButton && (event.key === " " || event.key === "Enter")) {
      return;
    }
    const actions = attempt === null ? lessonKeys : practiceKeys;
    const action = Object.prototype.hasOwnProperty.call(actions, event.key)
      ? actions[event.key] : null;
    if (action !== null) {
      event.preventDefault();
      action();
    }
  });

  document.getElementById("start").addEventListener("click", () => step(0));
)js";
constexpr const char* plainButtons =
    R"js(  document.getElementById("back").addEventListener("click", () => step(shown - 1));
  document.getElementById("next").addEventListener("click", () => step(shown + 1));
)js";
constexpr const char* scriptClose =
    R"js(  document.getElementById("end").addEventListener("click", () => step(last));
  playButton.addEventListener("click", togglePlay);
  if (practiseButton !== null) {
    practiseButton.addEventListener("click", beginPractice);
  }
  passButton.addEventListener("click", () => decide(true));
  dropButton.addEventListener("click", () => decide(false));
  document.getElementById("leave").addEventListener("click", () => leavePractice(true));

  function followAddress() {
    pause();
    if (window.location.hash === "#practice" && practiseButton !== null) {
      beginPractice();
    } else {
      leavePractice(false);
      show(passInAddress(), false);
    }
  }
  window.addEventListener("hashchange", followAddress);

  window.addEventListener("resize", () => say(status.textContent));

  controls.hidden = false;
  // The markup hides every row but the start row; a row shown all the same
  // is hidden here, once, before the page opens where the address says.
  shown = last;
  reveal(0);
  followAddress();
})();
)js";

// With --explain: the panel of the algorithm in the bar, its running line
// marked by ">" in its margin, a bar at its left and bold type as well as
// its background; and under each pass row the row of its sentences, which
// shows and hides with its pass row (the row before it), and in a practice
// not at all, since it would tell the decisions. The sentences take the
// table's width but never widen it, and are laid out only when they come
// into view (content-visibility), so that End, which shows them all, lays
// out the few in the window, not the half a million lines of a page of
// 1,000 numbers: each says how high it will be, a line a sentence.
constexpr const char* explainStyle = R"css(
.code { list-style: none; margin: 0.1rem 0 0.4rem; padding: 0; font-size: 0.95rem;
        font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; }
.code li { white-space: pre; padding: 0 0.3rem; border-left: 4px solid #ffffff; }
.code li.running { font-weight: bold; background: #fff8d6; border-left-color: #000000; }
#passes tr[hidden] + tr.said-row { display: none; }
#passes:has(#practice-row) tr.said-row { display: none; }
#passes tr.said-row > td { position: static; width: auto; text-align: left; padding: 0 0 0.3em; }
.said { contain: inline-size; white-space: pre-wrap; font-size: 0.9em; line-height: 1.25;
        content-visibility: auto; }
@media print {
  #passes tr[hidden] + tr.said-row { display: table-row; }
  .said { content-visibility: visible; }
}
)css";

// Without a script, every pass row shows its sentences too.
constexpr const char* explainNoScriptStyle =
    R"css(#passes tr[hidden] + tr.said-row { display: table-row; }
)css";

// The pass rows of a page with --explain, each followed by the row of its
// sentences; and the steps inside a pass. Each pass's steps come from the
// data-steps of its sentences' row, written by the page's writer: "|"
// between steps, each the number of the line of the algorithm it runs, then
// what it did. The script only shows them: nothing is worked out here.
//
// Where the lesson stands: the row on show (shown), and, while a pass is
// under way, partial, the step of pass shown + 1 on show. Next from a row
// takes the next pass's first step; its last step shows its row (the
// sentence of a row on show is its pass's last step); Back undoes one step,
// over a row as well. Playing takes a step a second.
constexpr const char* explainRows = R"js(  const rows = Array.from(table.tBodies[0].rows).filter(
    (row) => !row.classList.contains("said-row"));
  const codeLines = Array.from(document.getElementById("code").children);
  const parsed = new Map();
  let partial = null;

  function stepsOf(k) {
    if (!parsed.has(k)) {
      parsed.set(k, rows[k].nextElementSibling.dataset.steps.split("|").map(
        (step) => ({ line: Number(step[0]), said: step.slice(1) })));
    }
    return parsed.get(k);
  }

  // The line of the algorithm being run (0 for none): ">" in its margin,
  // and aria-current for a screen reader.
  function markLine(line) {
    codeLines.forEach((item, n) => {
      const running = n + 1 === line;
      item.classList.toggle("running", running);
      item.firstElementChild.textContent = running ? ">" : " ";
      if (running) {
        item.setAttribute("aria-current", "step");
      } else {
        item.removeAttribute("aria-current");
      }
    });
  }

  function narrate(k, s) {
    const step = stepsOf(k)[s];
    say(step.said);
    markLine(step.line);
  }

  function narrateRow() {
    partial = null;
    if (shown === 0) {
      say(rows[0].dataset.say);
      markLine(0);
    } else {
      narrate(shown, stepsOf(shown).length - 1);
    }
  }

  function forward() {
    if (partial === null) {
      if (shown === last) {
        return;
      }
      partial = { pass: shown + 1, step: 0 };
    } else {
      partial.step += 1;
    }
    if (partial.step === stepsOf(partial.pass).length - 1) {
      show(partial.pass, true);
    } else {
      narrate(partial.pass, partial.step);
    }
  }

  function backward() {
    if (partial !== null && partial.step === 0) {
      show(shown, true);
    } else if (partial !== null) {
      partial.step -= 1;
      narrate(partial.pass, partial.step);
    } else if (shown > 0) {
      const pass = shown;
      show(pass - 1, true);
      partial = { pass: pass, step: stepsOf(pass).length - 2 };
      narrate(pass, partial.step);
    }
  }

  function next() {
    pause();
    forward();
  }

  function back() {
    pause();
    backward();
  }
)js";
constexpr const char* explainSay = R"js(    narrateRow();
)js";
constexpr const char* explainPlay = R"js(      forward();
)js";
constexpr const char* explainKeys = R"js(    ArrowRight: next,
    " ": next,
    n: next,
    Enter: next,
    ArrowLeft: back,
    b: back,
)js";
constexpr const char* explainButtons =
    R"js(  document.getElementById("back").addEventListener("click", back);
  document.getElementById("next").addEventListener("click", next);
)js";

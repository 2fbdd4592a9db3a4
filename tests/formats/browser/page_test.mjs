// The lesson page of insertion-sort-trace --format=html in a real browser:
// headless Chromium, driven through its DevTools protocol by puppeteer-core.
// The tests press the keys and click the buttons as a user does and read
// what is visible, setting it beside the text table that the same program
// writes for the same numbers.
//
// Run by CTest (through tests/page_browser.sh, which skips when there is no
// browser) as: node page_test.mjs TRACE_BINARY CHROMIUM GROUP

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";

import puppeteer from "puppeteer-core";

const [trace, chromium, group] = process.argv.slice(2);
const readmeList = [5, 12, 3, 3, 9, 1, 7, 10, 2, 8, 11, 6];
const title = "Pass i inserts a[i] at a[j]: [k] is that key, k> moved one place right";

let browser = null;
let folder = "";
let pages = 0;

before(async () => {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), "insertion-sort-page-"));
  const args = [
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
  ];
  // Chromium will not start as root inside its sandbox; nobody else needs
  // it turned off.
  if (process.getuid?.() === 0) {
    args.push("--no-sandbox");
  }
  browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args,
    userDataDir: path.join(folder, "profile"),
  });
});

after(async () => {
  if (browser !== null) {
    await browser.close();
  }
  fs.rmSync(folder, { recursive: true, force: true });
});

// The program's output for these numbers and options.
function traceOf(numbers, ...options) {
  return execFileSync(trace, [...options, "--", ...numbers.map(String)], { encoding: "utf8" });
}

// The text table: each row the part left of the bar, as texts; the cells
// after it as written, every cell the same number of characters; and each
// cell's look, from its marks.
function textTable(numbers, ...options) {
  const lines = traceOf(numbers, "--color=never", ...options).split("\n");
  const start = lines.indexOf(title);
  const end = lines.indexOf("", start);
  return lines.slice(start + 1, end).map((line) => {
    const bar = line.indexOf("|");
    const left = line.slice(0, bar).trim().split(/ +/).filter((t) => t !== "");
    const text = line.slice(bar + 1);
    const cells = [...text.matchAll(/\[([^\]\s]+)\]|([^\s>[\]]+)(>?)/g)].map((m) =>
      m[1] !== undefined ? [m[1], "key"] : [m[2], m[3] === ">" ? "moved" : "still"],
    );
    return { left, text, cells, letters: options.includes("--letters") };
  });
}

function counted(n, noun) {
  return `${n} ${noun}${n === 1 ? "" : "s"}`;
}

function spoken(values) {
  return values.length === 1
    ? values[0]
    : `${values.slice(0, -1).join(", ")} and ${values[values.length - 1]}`;
}

// What the status line must say at pass k, worked out from the text table.
function sentence(table, k) {
  const N = table[1].cells.length;
  if (k === 0) {
    const first = table[1].cells;
    const noun = table[1].letters ? "letter" : "number";
    return N === 1
      ? `start: 1 ${noun} as given, sorted already`
      : `start: ${counted(N, noun)} as given; pass 1 inserts ${first[1][0]} next`;
  }
  const { left, cells } = table[1 + k];
  const j = Number(left[1]);
  const key = cells[j][0];
  const moved = cells.filter(([, look]) => look === "moved").map(([text]) => text);
  let done = `stayed in place after ${cells[j - 1]?.[0]}`;
  if (moved.length > 0) {
    done = `moved left past ${spoken(moved)} ` +
      (j === 0 ? "to the front" : `and stopped after ${cells[j - 1][0]}`);
  }
  return `pass ${k}: ${key} ${done}: ${counted(Number(left[2]), "compare")}, ` +
    `${counted(Number(left[3]), "swap")}`;
}

// What the end of the sort gives away, each as it reads on the page: the
// sorted list under its heading, the lines of the results block that hold
// its counts, and the caption's totals.
function endTexts(numbers, ...options) {
  const lines = traceOf(numbers, "-q", ...options).split("\n");
  const sortedAt = lines.findIndex((line) => line.startsWith("Our Insertion Sorted "));
  const count = (label) => Number(lines.find((line) => line.startsWith(label)).slice(label.length));
  const compares = count("Number of compares = ");
  const swaps = count("Number of swaps = ");
  const inversions = count("Inversions (pairs out of order) = ");
  // A list given in its order gives nothing away by its sorted list.
  const sorted = lines[sortedAt + 1].trim();
  return [
    lines[sortedAt],
    ...(sorted === lines[sortedAt - 2].trim() ? [] : [sorted]),
    `Number of compares = ${compares}`,
    `Number of swaps = ${swaps}`,
    `Inversions (pairs out of order) = ${inversions}`,
    `${counted(compares, "compare")}, ${counted(swaps, "swap")}, ${counted(inversions, "inversion")}`,
  ];
}

// The rows that the page must show at pass k: the start row and the rows
// of passes 1 to k, each its left part and then its cells, [text, look]:
// a cell a position up to a hundred numbers, past that runs of one look,
// the key a run of its own; the text is the text table's, character for
// character.
function expectedRows(table, k) {
  const N = table[1].cells.length;
  const width = (table[0].text.length + 1) / N;
  const runs = (text, looks) => {
    const found = [];
    const padded = text.padEnd(N * width);
    looks.forEach((look, c) => {
      const chunk = padded.slice(c * width, (c + 1) * width);
      const last = found[found.length - 1];
      if (N > 100 && last !== undefined && last[1] === look && look !== "key") {
        last[0] += chunk;
      } else {
        found.push([chunk, look]);
      }
    });
    return found;
  };
  const rows = [["start", "", "", "", ...runs(table[1].text, Array(N).fill("start"))]];
  for (let i = 1; i <= k; i++) {
    const { left, text, cells } = table[1 + i];
    rows.push([...left, ...runs(text, cells.map(([, look]) => look))]);
  }
  return rows;
}

// The page of these numbers, written to a file of its own.
function pageFile(numbers, options = []) {
  pages += 1;
  const file = path.join(folder, `page-${pages}.html`);
  const out = fs.openSync(file, "w");
  try {
    execFileSync(trace, ["--format=html", ...options, "--", ...numbers.map(String)],
      { stdio: ["ignore", out, "inherit"] });
  } finally {
    fs.closeSync(out);
  }
  return file;
}

// A new tab on the page of these numbers, at the address's fragment, in a
// window of the size given. Every address the tab asks for is kept in
// tab.requests.
async function open(numbers, fragment = "",
  { script = true, options = [], width = 1200, height = 900 } = {}) {
  const file = pageFile(numbers, options);
  const tab = await browser.newPage();
  await tab.setJavaScriptEnabled(script);
  await tab.setViewport({ width, height });
  tab.requests = [];
  tab.on("request", (request) => tab.requests.push(request.url()));
  tab.file = pathToFileURL(file).href;
  const errors = [];
  tab.on("pageerror", (error) => errors.push(error.message));
  tab.on("console", (message) => {
    if (message.type() === "error") {
      errors.push(message.text());
    }
  });
  tab.scriptErrors = errors;
  tab.scriptOn = script;
  await tab.goto(pathToFileURL(file).href + fragment, { waitUntil: "load" });
  return tab;
}

// Resolves once the page has stopped changing: the same status line,
// rows, address and scroll positions over three frames in a row, so that a
// reading is of the last redraw, not of the first that matches.
async function settled(tab) {
  if (!tab.scriptOn) {
    return;
  }
  await tab.waitForFunction(() => {
    const box = document.getElementById("table-box");
    const state = [document.getElementById("status").textContent, window.location.hash,
      window.scrollX, window.scrollY, box.scrollLeft, box.scrollTop,
      [...document.querySelectorAll("#passes tr")].filter((r) => !r.hidden).length].join("|");
    window.lastStates = [...(window.lastStates ?? []), state].slice(-3);
    return window.lastStates.length === 3 && window.lastStates.every((s) => s === state);
  }, { polling: "raf", timeout: 10000 });
}

// What a user sees: the visible rows of the table (but the practice's
// row), their cells as text (with the class of an array cell), the status
// line, the address, which row is marked current, and what the sort came
// to where it shows.
async function seen(tab) {
  await settled(tab);
  return tab.evaluate(() => {
    const visible = (element) => element.checkVisibility();
    const looks = ["start", "key", "moved", "still"];
    const cell = (c) => {
      const look = looks.find((name) => c.classList.contains(name));
      return look === undefined ? c.textContent : [c.textContent, look];
    };
    const body = [...document.querySelectorAll("#passes > tbody > tr:not(.practice-row)")];
    const totals = document.querySelector("#passes > tfoot > tr");
    return {
      rows: body.filter(visible).map((row) => [...row.cells].map(cell)),
      ids: body.filter(visible).map((row) => row.id),
      totals: visible(totals) ? [...totals.cells].map((c) => c.textContent) : null,
      status: document.getElementById("status").textContent,
      statusShown: visible(document.getElementById("status")),
      controlsShown: visible(document.getElementById("controls")),
      current: [...document.querySelectorAll("#passes tr.current")].map((row) => row.id),
      hash: window.location.hash,
      history: window.history.length,
      play: document.getElementById("play").textContent,
      outcomeShown: visible(document.getElementById("outcome")),
      captionTotalsShown: visible(document.querySelector("caption .heading > span")),
      text: document.body.innerText,
      practiceShown: visible(document.getElementById("practice")),
      practiceRow: (() => {
        const row = document.querySelector("#passes tr.practice-row");
        return row !== null && visible(row)
          ? [...row.cells].map((c) => [c.textContent, c.className]) : null;
      })(),
      focus: document.activeElement.id,
    };
  });
}

// The page at pass k is the text table's first k + 1 rows, its sentence,
// and the totals only at the last pass.
async function assertAtPass(tab, table, k, where = "") {
  const now = await seen(tab);
  const N = table[1].cells.length;
  assert.deepEqual(now.rows, expectedRows(table, k), `rows at pass ${k} ${where}`);
  assert.equal(now.status, sentence(table, k), `status at pass ${k} ${where}`);
  assert.deepEqual(now.current, [`pass-${k}`], where);
  const totals = table[table.length - 1].left;
  assert.deepEqual(now.totals, k === N - 1 ? ["total", "", ...totals, ""] : null, where);
  assert.equal(now.outcomeShown, k === N - 1, `the sorted list and results ${where}`);
  assert.equal(now.captionTotalsShown, k === N - 1, `the caption's totals ${where}`);
  return now;
}

async function press(tab, key, modifier = null) {
  if (modifier !== null) {
    await tab.keyboard.down(modifier);
  }
  await tab.keyboard.press(key);
  if (modifier !== null) {
    await tab.keyboard.up(modifier);
  }
}

// A small generator of repeatable numbers below a bound (xorshift32).
function random(seed) {
  let state = seed | 0;
  return (below) => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return (state >>> 0) % below;
  };
}

// How the page lies in its window now: whether the page or the table's
// box scrolls sideways, the lowest cell shown, and whether the bar, the
// status line, every button shown and the current row are in the window,
// the row clear of the bar, its i, j, compares and swaps inside the box and
// its key between them and the box's right edge.
async function layout(tab) {
  await settled(tab);
  return tab.evaluate(() => {
    const page = document.documentElement;
    const box = document.getElementById("table-box");
    const edges = box.getBoundingClientRect();
    const bar = document.getElementById("bar").getBoundingClientRect();
    const inWindow = (r) => r.width > 0 && r.top >= -0.5 && r.left >= -0.5 &&
      r.bottom <= innerHeight + 0.5 && r.right <= innerWidth + 0.5;
    const current = document.querySelector("#passes tr.current");
    const cells = [...current.cells];
    const row = current.getBoundingClientRect();
    const key = current.querySelector(".key, .lifted");
    const shown = [...document.querySelectorAll("#passes tr")].filter((r) => r.checkVisibility());
    const inBox = (r) => r.left >= edges.left - 0.5 && r.right <= edges.right + 0.5;
    return {
      pageScrolls: page.scrollWidth > page.clientWidth,
      boxScrolls: box.scrollWidth > box.clientWidth,
      lowestCell: Math.min(...shown.flatMap((r) =>
        [...r.cells].map((c) => c.getBoundingClientRect().height))),
      barInView: inWindow(bar),
      statusInView: inWindow(document.getElementById("status").getBoundingClientRect()),
      buttonsInView: [...document.querySelectorAll("#bar button")]
        .filter((b) => b.checkVisibility()).every((b) => inWindow(b.getBoundingClientRect())),
      rowInView: row.top >= bar.bottom - 0.5 && row.bottom <= innerHeight + 0.5,
      leftInBox: cells.slice(0, 4).every((c) => inBox(c.getBoundingClientRect())),
      keyInBox: key === null || (inBox(key.getBoundingClientRect()) &&
        key.getBoundingClientRect().left >= cells[3].getBoundingClientRect().right - 0.5),
      fontSize: parseFloat(getComputedStyle(document.getElementById("passes")).fontSize),
    };
  });
}

// The page in view as a class needs it at this pass: no sideways scroll of
// the page, the bar with its buttons and status line and the current row
// with its first columns and its key in the window, no cell below 14px.
function assertInView(shape, where) {
  assert.equal(shape.pageScrolls, false, `the page scrolls sideways ${where}`);
  assert.ok(shape.lowestCell >= 14, `a cell of ${shape.lowestCell}px ${where}`);
  for (const name of ["barInView", "statusInView", "buttonsInView", "rowInView", "leftInBox",
    "keyInBox"]) {
    assert.equal(shape[name], true, `${name} ${where}`);
  }
}

// The words of a practice's hints, in the order's words: what a key that
// goes first does to its neighbour, and what one that does not.
function hintWords(letters, descending) {
  if (letters) {
    return descending ? ["comes after", "does not come after"] : ["comes before", "does not come before"];
  }
  return descending ? ["is greater than", "is not greater than"] : ["is smaller than", "is not smaller than"];
}

// Makes every decision of a practice opened on the table's list, each by
// act(tab, passes), wrong first where wrong(i, slot) says so, and checks
// the page after each from the text table alone: the key of pass i lifted
// at its slot facing its left neighbour, the prompt, a wrong decision's
// hint with nothing carried out, each finished pass's row, and at the end
// the score. The keys that pass i moves past are those of slots j to i - 1
// of the row before, and it drops at j, its row's j. Returns the mistakes.
async function practise(tab, table, { letters, descending, act, wrong, check = async () => {} }) {
  const N = table[1].cells.length;
  const words = hintWords(letters, descending);
  const bare = (text) => text.replace(letters ? /[0-9]+$/ : /[a-z]+$/, "");
  let mistakes = 0;
  let equalMistakes = 0;
  let said = "";
  for (let i = 1; i < N; i++) {
    const before = table[i].cells.map(([text]) => text);
    const key = before[i];
    const j = Number(table[1 + i].left[1]);
    for (let slot = i; slot > 0 && slot >= j; slot--) {
      const right = slot > j;
      const neighbour = before[slot - 1];
      const prompt = `pass ${i} of ${N - 1}: key ${key} faces a[${slot - 1}] = ${neighbour}`;
      const where = `pass ${i}, slot ${slot} of ${before}`;
      let now = await seen(tab);
      assert.equal(now.status, slot === i && said !== "" ? `${said}; ${prompt}` : prompt, where);
      const looks = now.practiceRow.slice(4).map(([, look]) => look);
      assert.equal(looks.indexOf("lifted"), slot, where);
      assert.equal(now.practiceRow[4 + slot][0], `[${key}]`, where);
      assert.deepEqual(now.practiceRow[4 + slot - 1], [`${neighbour} `, "facing"], where);
      assert.deepEqual(now.practiceRow.slice(0, 2).map(([text]) => text), [String(i), String(slot)]);
      assert.deepEqual(now.ids, table.slice(1, 1 + i).map((_, k) => `pass-${k}`), where);
      await check(i, slot);
      if (wrong(i, slot)) {
        const row = now.practiceRow;
        await act(tab, !right);
        mistakes += 1;
        now = await seen(tab);
        const at = `a[${slot - 1}] = ${neighbour}`;
        let hint = `${key} ${words[0]} ${at}, so it passes it`;
        equalMistakes += !right && bare(key) === bare(neighbour) ? 1 : 0;
        if (!right) {
          hint = bare(key) === bare(neighbour)
            ? `${key} equals ${at}: passing it would put equal keys out of their input order`
            : `${key} ${words[1]} ${at}: it stops here`;
        }
        assert.equal(now.status, hint, `the hint at ${where}`);
        assert.deepEqual(now.practiceRow, row, `a wrong decision carried out at ${where}`);
      }
      await act(tab, right);
    }
    said = sentence(table, i);
    const now = await seen(tab);
    assert.deepEqual(now.rows, expectedRows(table, i), `rows after pass ${i}`);
    assert.equal(now.practiceRow?.[0]?.[0] ?? null, i < N - 1 ? String(i + 1) : null,
      `pass ${i} done, the next one's key lifted`);
  }
  const now = await seen(tab);
  const decisions = Number(table[table.length - 1].left[0]);
  let score = `You made ${counted(decisions, "decision")} with ${counted(mistakes, "mistake")}`;
  if (mistakes === 0 && decisions > 0) {
    score += ": every compare right.";
  } else if (equalMistakes > 0) {
    score += `, ${equalMistakes} of them passing an equal key.`;
  } else {
    score += ".";
  }
  assert.equal(now.status, said === "" ? score : `${said}. ${score}`);
  assert.deepEqual(now.rows, expectedRows(table, N - 1));
  assert.equal(now.outcomeShown, true);
  assert.equal(now.captionTotalsShown, true);
  return mistakes;
}

// Decisions by their keys, each drawn from its keys: h or Left passes,
// Enter, d or Down drops.
function byKeys(next) {
  return (tab, passes) => {
    const keys = passes ? ["h", "ArrowLeft"] : ["Enter", "d", "ArrowDown"];
    return press(tab, keys[next(keys.length)]);
  };
}

function byButtons(tab, passes) {
  return tab.click(passes ? "#pass-it" : "#drop-it");
}

// Lists to practise on, with their options: drawn at random, with equal
// keys among them, in both orders, as numbers, letters and tags.
function practiceLists(seed) {
  const next = random(seed);
  const draw = (n, below, offset) => Array.from({ length: n }, () => next(below) + offset);
  return [
    [draw(9, 7, -3), []],
    [draw(12, 100, 0), ["--ascending"]],
    [[draw(10, 6, 65).map((c) => String.fromCharCode(c)).join("")], ["--letters"]],
    [[draw(9, 5, 97).map((c) => String.fromCharCode(c)).join("")], ["--letters", "--tags", "--ascending"]],
    [draw(8, 3, 0), ["--tags"]],
    [Array.from({ length: 7 }, (_, k) => k), []],
    [[1, 2], []],
  ];
}


// --explain: the steps of the shift sort's lesson worked out from the text
// table alone, for pass k: the list before it (row k - 1), its key and
// where it landed (row k) say every compare and move. Each step is the
// line of the algorithm it runs and its sentence, as the terminal says it.
function lessonSteps(table, k, descending) {
  const { left, cells } = table[1 + k];
  const before = table[k].cells.map(([text]) => text);
  const [i, j, compares, swaps] = left.map(Number);
  const key = before[i];
  const letters = table[1].letters;
  const words = letters
    ? (descending ? ["comes after", "does not come after"] : ["comes before", "does not come before"])
    : (descending ? ["is greater", "is not greater"] : ["is smaller", "is not smaller"]);
  const compare = (slot, goes) => `compare ${key} with a[${slot}] = ${before[slot]}: ${key} ` +
    `${goes ? words[0] : words[1]}${letters ? ` ${before[slot]}` : ""}${goes ? "" : ", so it stops"}`;
  const steps = [[2, `pass ${i}: the key is a[${i}] = ${key}`]];
  for (let slot = i - 1; slot >= j; slot--) {
    steps.push([3, compare(slot, true)]);
    steps.push([4, `${before[slot]} moves right to a[${slot + 1}], j = ${slot}`]);
  }
  if (j > 0) {
    steps.push([3, compare(j - 1, false)]);
  }
  assert.equal(cells[j][0], key, `pass ${k}'s key`);
  const cost = `${counted(compares, "compare")}, ${counted(swaps, "swap")}`;
  steps.push([5, `${key} ${j === i ? "stays in" : "drops into"} a[${j}]: ${cost}`]);
  return steps;
}

// Every state of an explained page from the start row to the end, in
// order: the pass rows on show, the status line and the marked line.
function explainedStates(table, descending) {
  const states = [{ done: 0, status: sentence(table, 0), line: 0 }];
  for (let k = 1; k < table.length - 2; k++) {
    const steps = lessonSteps(table, k, descending);
    steps.forEach(([line, said], s) => {
      states.push({ done: s === steps.length - 1 ? k : k - 1, status: said, line });
    });
  }
  return states;
}

// What an explained page shows: the pass rows on show, the rows of
// sentences on show (each as its pass and its lines: their text, as a row
// out of view is laid out only when it comes into view), the status line, the
// marked line of the algorithm (0 for none) by its marker, its
// aria-current and its weight, and whether the sorted list shows.
async function explainedSeen(tab) {
  await settled(tab);
  return tab.evaluate(() => {
    const visible = (element) => element.checkVisibility();
    const rows = [...document.querySelectorAll("#passes > tbody > tr")].filter(visible);
    const lines = [...document.querySelectorAll("#code > li")];
    const marked = (find) => lines.flatMap((li, n) => (find(li) ? [n + 1] : []));
    return {
      passes: rows.filter((row) => row.id !== "").map((row) => row.id),
      said: rows.filter((row) => row.classList.contains("said-row")).map((row) =>
        [row.previousElementSibling.id,
          row.querySelector(".said").textContent.trimEnd().split("\n")]),
      status: document.getElementById("status").textContent,
      byMarker: marked((li) => li.firstElementChild.textContent === ">"),
      byAria: marked((li) => li.getAttribute("aria-current") === "step"),
      bold: marked((li) => Number(getComputedStyle(li).fontWeight) >= 700),
      unmarked: lines.filter((li) => li.firstElementChild.textContent === " ").length,
      code: lines.map((li) => li.textContent),
      codeShown: lines.every(visible),
      outcomeShown: visible(document.getElementById("outcome")),
      hash: window.location.hash,
    };
  });
}

// The transcript's --explain lines under each pass row.
function explainedLines(numbers, ...options) {
  const lines = traceOf(numbers, "--color=never", "--explain", ...options).split("\n");
  const found = [];
  for (const line of lines.slice(lines.indexOf(title) + 3)) {
    if (/^  \S/.test(line)) {
      found[found.length - 1].push(line);
    } else if (line.includes("|") && line.split("|")[0].trim().split(/ +/).length === 4) {
      found.push([]);
    } else {
      break;
    }
  }
  return found;
}

async function assertExplained(tab, state, lines, where) {
  const now = await explainedSeen(tab);
  const passes = Array.from({ length: state.done + 1 }, (_, k) => `pass-${k}`);
  assert.deepEqual(now.passes, passes, `the rows ${where}`);
  assert.deepEqual(now.said, lines.slice(0, state.done).map((said, k) => [`pass-${k + 1}`, said]),
    `the sentences under the rows ${where}`);
  assert.equal(now.status, state.status, `the status line ${where}`);
  const marked = state.line === 0 ? [] : [state.line];
  assert.deepEqual(now.byMarker, marked, `the marker ${where}`);
  assert.deepEqual(now.byAria, marked, `aria-current ${where}`);
  assert.deepEqual(now.bold, marked, `the bold line ${where}`);
  assert.equal(now.unmarked, 5 - marked.length, where);
  return now;
}

// A few lists at random, in both orders, with letters and with tags.
function explainedLists(seed) {
  const next = random(seed);
  const numbers = (n, below) => Array.from({ length: n }, () => next(below) - below / 2);
  const letters = Array.from({ length: 7 }, () => String.fromCharCode(65 + next(6))).join("");
  return [
    [numbers(7, 40), []],
    [numbers(7, 40), ["--ascending"]],
    [numbers(6, 6), ["--tags"]],
    [[letters], ["--letters", "--tags", "--ascending"]],
    [[letters.toLowerCase()], ["--letters"]],
  ];
}

const groups = {
  Stepping: {
    "opens at the start row with the buttons shown": async () => {
      const table = textTable(readmeList);
      const tab = await open(readmeList);
      const now = await assertAtPass(tab, table, 0);
      assert.equal(now.controlsShown, true);
      assert.equal(now.statusShown, true);
      assert.equal(now.hash, "");
      assert.deepEqual(tab.scriptErrors, []);
    },

    "every key forward, back, to the start and to the end": async () => {
      const table = textTable(readmeList);
      const tab = await open(readmeList);
      const steps = [
        ["ArrowRight", 1], ["Space", 2], ["n", 3], ["Enter", 4],
        ["ArrowLeft", 3], ["b", 2], ["End", 11], ["ArrowRight", 11],
        ["Home", 0], ["ArrowLeft", 0], ["G", 11], ["g", 0],
      ];
      const { history } = await seen(tab);
      for (const [key, k] of steps) {
        await press(tab, key);
        const now = await assertAtPass(tab, table, k, `after ${key}`);
        assert.equal(now.hash, `#pass=${k}`, `address after ${key}`);
        assert.equal(now.history, history, `no history entry for ${key}`);
      }
      assert.deepEqual(tab.scriptErrors, []);
    },

    "keys with Ctrl, Alt or Meta and unknown keys change nothing": async () => {
      const table = textTable(readmeList);
      const tab = await open(readmeList, "#pass=3");
      for (const [key, modifier] of [
        ["ArrowRight", "Control"], ["n", "Alt"], ["b", "Meta"], ["End", "Control"],
        ["x", null], ["q", null], ["5", null],
      ]) {
        await press(tab, key, modifier);
        const now = await assertAtPass(tab, table, 3, `after ${modifier} ${key}`);
        assert.equal(now.hash, "#pass=3");
      }
    },

    "the buttons, clicked and reached with Tab": async () => {
      const table = textTable(readmeList);
      const tab = await open(readmeList);
      for (const [id, k] of [
        ["next", 1], ["next", 2], ["back", 1], ["end", 11], ["start", 0], ["next", 1],
      ]) {
        await tab.click(`#${id}`);
        const now = await assertAtPass(tab, table, k, `after clicking ${id}`);
        assert.equal(now.hash, `#pass=${k}`);
      }
      await tab.evaluate(() => document.activeElement.blur());
      const reached = [];
      for (let n = 0; n < 6; n++) {
        await press(tab, "Tab");
        reached.push(await tab.evaluate(() =>
          `${document.activeElement.tagName} ${document.activeElement.id}`));
      }
      assert.deepEqual(reached, ["BUTTON start", "BUTTON back", "BUTTON next", "BUTTON end",
        "BUTTON play", "BUTTON practise"]);
      // Space and Enter on a focused button press that button, once.
      await tab.focus("#next");
      await press(tab, "Space");
      await assertAtPass(tab, table, 2, "after Space on Next");
      await press(tab, "Enter");
      await assertAtPass(tab, table, 3, "after Enter on Next");
      await tab.focus("#back");
      await press(tab, "Enter");
      await assertAtPass(tab, table, 2, "after Enter on Back");
    },

    "p plays a pass a second and pauses": async () => {
      const table = textTable(readmeList);
      const tab = await open(readmeList);
      await press(tab, "p");
      assert.equal((await seen(tab)).play, "Pause");
      const status = () => tab.evaluate(() => document.getElementById("status").textContent);
      await tab.waitForFunction((text) => document.getElementById("status").textContent === text,
        { timeout: 3000 }, sentence(table, 1));
      const first = Date.now();
      await tab.waitForFunction((text) => document.getElementById("status").textContent === text,
        { timeout: 3000 }, sentence(table, 2));
      const apart = Date.now() - first;
      assert.ok(apart > 700 && apart < 2500, `${apart} ms between passes`);
      await press(tab, "p");
      const paused = await status();
      const k = paused === sentence(table, 2) ? 2 : 3;
      await new Promise((resolve) => setTimeout(resolve, 1500));
      const now = await assertAtPass(tab, table, k, "paused");
      assert.equal(now.play, "Play");
      assert.equal(now.hash, `#pass=${k}`);
      // A step pauses the play as well.
      await tab.click("#play");
      await press(tab, "ArrowLeft");
      await new Promise((resolve) => setTimeout(resolve, 1500));
      await assertAtPass(tab, table, k - 1, "after a step while playing");
    },

    "play stops at the end, and from the end starts again": async () => {
      const numbers = [1, 2, 3];
      const table = textTable(numbers);
      const tab = await open(numbers);
      await press(tab, "p");
      await tab.waitForFunction(() => document.getElementById("play").textContent === "Play",
        { timeout: 4000 });
      await assertAtPass(tab, table, 2, "played to the end");
      await new Promise((resolve) => setTimeout(resolve, 1200));
      await assertAtPass(tab, table, 2, "still at the end");
      await press(tab, "p");
      await assertAtPass(tab, table, 0, "play from the end");
      assert.equal((await seen(tab)).play, "Pause");
      await press(tab, "p");
    },

    "a page of 1,000 numbers steps in a few seconds at most": async () => {
      const next = random(1000);
      const numbers = Array.from({ length: 1000 }, () => next(20000) - 10000);
      const tab = await open(numbers);
      const timed = async (key) => {
        const started = Date.now();
        await press(tab, key);
        await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
        return Date.now() - started;
      };
      const times = [await timed("End"), await timed("Home"), await timed("ArrowRight")];
      const now = await seen(tab);
      assert.deepEqual(now.ids, ["pass-0", "pass-1"]);
      assert.ok(Math.max(...times) < 5000, `steps took ${times} ms`);
    },
  },

  Address: {
    "#pass=k opens at pass k": async () => {
      const table = textTable(readmeList);
      for (let k = 0; k < readmeList.length; k++) {
        const tab = await open(readmeList, `#pass=${k}`);
        await assertAtPass(tab, table, k, `opened at #pass=${k}`);
        await tab.close();
      }
    },

    "an address past the end opens at the end, one of no meaning at the start": async () => {
      const table = textTable(readmeList);
      for (const [fragment, k] of [["#pass=99", 11], ["#pass=12", 11], ["#pass=x", 0],
        ["#pass=-3", 0], ["#pass=", 0], ["#top", 0], ["#pass=99999999999", 0]]) {
        const tab = await open(readmeList, fragment);
        await assertAtPass(tab, table, k, `opened at ${fragment}`);
        await tab.close();
      }
    },

    "the address follows the lesson and a reload stays there": async () => {
      const table = textTable(readmeList);
      const tab = await open(readmeList);
      const { history } = await seen(tab);
      for (let n = 0; n < 5; n++) {
        await press(tab, "ArrowRight");
      }
      assert.equal((await seen(tab)).hash, "#pass=5");
      assert.equal((await seen(tab)).history, history, "stepping added to the history");
      await tab.reload({ waitUntil: "load" });
      await assertAtPass(tab, table, 5, "after a reload");
      // A fragment typed into the address moves the lesson there.
      await tab.evaluate(() => { window.location.hash = "#pass=8"; });
      await tab.waitForFunction(() => document.querySelector("#passes tr.current").id === "pass-8");
      await assertAtPass(tab, table, 8, "after the address changed");
    },
  },

  Rows: {
    "every pass's rows and status line are the text table's": async () => {
      const next = random(20261221);
      const cases = [
        [readmeList, []], [[7], []], [[2, 1], []], [[1, 2], []], [[4, 4, 4, 4, 4], []],
        [[-3, 0, -2147483648, 2147483647, -1, 5, -10, -2147483648], []],
        [Array.from({ length: 12 }, (_, k) => k + 1), []],
        [Array.from({ length: 30 }, () => next(2000) - 1000), []],
        [readmeList, ["--ascending"]],
        [["EASYQUESTION"], ["--letters", "--tags", "--ascending"]],
        [[3, 1, 3, 2, 1, 3, 3], ["--tags"]],
      ];
      for (const [numbers, options] of cases) {
        const table = textTable(numbers, ...options);
        const tab = await open(numbers, "", { options });
        const N = table[1].cells.length;
        const header = await tab.evaluate(() =>
          [...document.querySelectorAll("#passes > thead th")].map((th) => th.textContent));
        assert.deepEqual(header, ["i", "j", "compares", "swaps",
          ...table[0].cells.map(([t]) => t)]);
        await assertAtPass(tab, table, 0, `of ${numbers}`);
        for (let k = 1; k < N; k++) {
          await press(tab, "ArrowRight");
          await assertAtPass(tab, table, k, `of ${numbers}`);
        }
        assert.deepEqual(tab.scriptErrors, []);
        await tab.close();
      }
    },
  },

  Reveal: {
    "nothing before its pass: the end's figures only at the last pass, all at End": async () => {
      const cases = [
        [readmeList, []], [[1, 2], []], [[2, 1], []], [[4, 4, 4], []], [readmeList, ["--ascending"]],
        [["EASYQUESTION"], ["--letters", "--tags"]], [[], ["--input=random", "-n", "30", "--seed", "8"]],
      ];
      for (const [numbers, options] of cases) {
        const table = textTable(numbers, ...options);
        const N = table[1].cells.length;
        const away = endTexts(numbers, ...options);
        const tab = await open(numbers, "", { options });
        const atStart = await assertAtPass(tab, table, 0, `of ${numbers} ${options}`);
        assert.deepEqual(atStart.ids, ["pass-0"]);
        const given = traceOf(numbers, "-q", ...options).split("\n");
        assert.ok(atStart.text.includes(given[given.findIndex((line) => line.startsWith("Our original list of ")) + 1].trim()),
          "the list as given shows from the start");
        for (const text of away) {
          assert.ok(!atStart.text.includes(text), `"${text}" shows at the start of ${numbers}`);
        }
        // Every pass but the last shows its rows and none of the end.
        for (let k = 1; k < N - 1; k++) {
          await press(tab, "ArrowRight");
          const now = await assertAtPass(tab, table, k, `of ${numbers}`);
          for (const text of away) {
            assert.ok(!now.text.includes(text), `"${text}" shows at pass ${k} of ${numbers}`);
          }
        }
        await press(tab, "End");
        const atEnd = await assertAtPass(tab, table, N - 1, `at End of ${numbers}`);
        for (const text of away) {
          assert.ok(atEnd.text.includes(text), `"${text}" missing at End of ${numbers}`);
        }
        // Back from the end, the end's figures go again.
        await press(tab, "Home");
        const again = await assertAtPass(tab, table, 0, `Home after End of ${numbers}`);
        assert.ok(!again.text.includes(away[1]));
        assert.deepEqual(tab.scriptErrors, []);
        await tab.close();
      }
    },

    "a page of one number shows all at once": async () => {
      const table = textTable([7]);
      const tab = await open([7]);
      const now = await assertAtPass(tab, table, 0);
      for (const text of endTexts([7])) {
        assert.ok(now.text.includes(text), text);
      }
    },
  },

  Fit: {
    "at 1280x720 up to 30 numbers fit, every column, with the bar in view at every pass": async () => {
      const next = random(999);
      const cases = [12, 20, 30].map((n) =>
        [n, [], ["--input=random", "-n", String(n), "--seed", String(n)]]);
      cases.push([30, Array.from({ length: 30 }, () => 100 + next(900)), []]);
      for (const [n, numbers, options] of cases) {
        const table = textTable(numbers, ...options);
        const tab = await open(numbers, "", { options, width: 1280, height: 720 });
        for (let k = 0; k < n; k++) {
          if (k > 0) {
            await press(tab, "ArrowRight");
          }
          await assertAtPass(tab, table, k, `of ${n}`);
          const shape = await layout(tab);
          assertInView(shape, `at pass ${k} of ${n}`);
          assert.equal(shape.boxScrolls, false, `the table scrolls at pass ${k} of ${n}`);
        }
        for (const key of ["Home", "End"]) {
          await press(tab, key);
          assertInView(await layout(tab), `after ${key} of ${n}`);
        }
        // And in the practice, at every pass.
        await tab.click("#practise");
        await practise(tab, table, {
          letters: false, descending: true, act: byKeys(random(n)), wrong: () => false,
          check: async (i, slot) => {
            if (slot === i) {
              assertInView(await layout(tab), `practising pass ${i} of ${n}`);
            }
          },
        });
        await tab.close();
      }
    },

    "past what fits the table scrolls in its box, its first four columns kept": async () => {
      const next = random(3030);
      const numbers = Array.from({ length: 30 }, () => next(19999) - 9999);
      const table = textTable(numbers);
      for (const [width, height] of [[1280, 720], [390, 844]]) {
        const tab = await open(numbers, "", { width, height });
        for (let k = 0; k < numbers.length; k++) {
          if (k > 0) {
            await press(tab, "ArrowRight");
          }
          const shape = await layout(tab);
          assertInView(shape, `at pass ${k} in ${width}x${height}`);
          assert.equal(shape.boxScrolls, true);
        }
        // Scrolled to the far right by hand, the first columns stay.
        await tab.evaluate(() => {
          const box = document.getElementById("table-box");
          box.scrollLeft = box.scrollWidth;
        });
        const shape = await layout(tab);
        assert.equal(shape.leftInBox, true, `${width}x${height} scrolled`);
        assert.equal(shape.pageScrolls, false);
        await tab.close();
      }
    },

    "at 390x844 the page never scrolls sideways, the bar in view at every pass": async () => {
      const cases = [[readmeList, []], [[], ["--input=random", "-n", "30", "--seed", "2"]],
        [["EASYQUESTION"], ["--letters", "--tags"]], [[7], []]];
      for (const [numbers, options] of cases) {
        const table = textTable(numbers, ...options);
        const N = table[1].cells.length;
        const tab = await open(numbers, "", { options, width: 390, height: 844 });
        for (let k = 0; k < N; k++) {
          if (k > 0) {
            await press(tab, "ArrowRight");
          }
          assertInView(await layout(tab), `at pass ${k} of ${numbers} ${options}`);
        }
        await tab.close();
      }
    },
  },

  Practice: {
    "by keys on random lists, wrong decisions among them": async () => {
      const next = random(29);
      for (const [numbers, options] of practiceLists(2027)) {
        const table = textTable(numbers, ...options);
        const tab = await open(numbers, "#practice", { options });
        const mistakes = await practise(tab, table, {
          letters: options.includes("--letters"), descending: !options.includes("--ascending"),
          act: byKeys(next), wrong: () => next(4) === 0,
        });
        assert.ok(mistakes >= 0);
        assert.deepEqual(tab.scriptErrors, []);
        assert.deepEqual(tab.requests, [tab.file + "#practice"], "a request left the page");
        await tab.close();
      }
    },

    "by buttons on random lists, wrong decisions among them": async () => {
      const next = random(30);
      let mistakes = 0;
      for (const [numbers, options] of practiceLists(2028)) {
        const table = textTable(numbers, ...options);
        const tab = await open(numbers, "", { options });
        await tab.click("#practise");
        mistakes += await practise(tab, table, {
          letters: options.includes("--letters"), descending: !options.includes("--ascending"),
          act: byButtons, wrong: () => next(3) === 0,
        });
        assert.deepEqual(tab.requests, [tab.file], "a request left the page");
        await tab.close();
      }
      assert.ok(mistakes > 0, "no wrong decision was tried");
    },

    "every decision wrong once on the README's list, and the score says so": async () => {
      const table = textTable(readmeList);
      const tab = await open(readmeList, "#practice");
      const mistakes = await practise(tab, table, {
        letters: false, descending: true, act: byKeys(random(1)), wrong: () => true,
      });
      assert.equal(mistakes, 45);
      // Of the 45, one was about an equal key: the second 3, the key of
      // pass 3, facing the first.
      assert.match((await seen(tab)).status,
        /\. You made 45 decisions with 45 mistakes, 1 of them passing an equal key\.$/);
    },

    "the practice's hints in each order's words": async () => {
      // [numbers, options, decision made at pass 1's first slot, hint]
      const cases = [
        [[5, 9], [], "drop", "9 is greater than a[0] = 5, so it passes it"],
        [[12, 3], [], "pass", "3 is not greater than a[0] = 12: it stops here"],
        [[9, 9], [], "pass", "9 equals a[0] = 9: passing it would put equal keys out of their input order"],
        [[9, 5], ["--ascending"], "drop", "5 is smaller than a[0] = 9, so it passes it"],
        [[5, 9], ["--ascending"], "pass", "9 is not smaller than a[0] = 5: it stops here"],
        [["AZ"], ["--letters"], "drop", "Z comes after a[0] = A, so it passes it"],
        [["ZA"], ["--letters"], "pass", "A does not come after a[0] = Z: it stops here"],
        [["ZA"], ["--letters", "--ascending"], "drop", "A comes before a[0] = Z, so it passes it"],
        [["AZ"], ["--letters", "--ascending"], "pass", "Z does not come before a[0] = A: it stops here"],
        [["EE"], ["--letters", "--tags"], "pass", "E2 equals a[0] = E1: passing it would put equal keys out of their input order"],
        [[3, 3], ["--tags", "--ascending"], "pass", "3b equals a[0] = 3a: passing it would put equal keys out of their input order"],
      ];
      for (const [numbers, options, decision, hint] of cases) {
        const tab = await open(numbers, "#practice", { options });
        await press(tab, decision === "pass" ? "h" : "d");
        assert.equal((await seen(tab)).status, hint, `${numbers} ${options}`);
        await tab.close();
      }
    },

    "Esc leaves for the lesson at the last pass done; the lesson's keys do nothing meanwhile": async () => {
      const table = textTable(readmeList);
      const tab = await open(readmeList, "#pass=7");
      await tab.click("#practise");
      let now = await seen(tab);
      assert.equal(now.hash, "#practice");
      assert.deepEqual(now.ids, ["pass-0"], "the practice starts from the list as given");
      assert.equal(now.practiceShown, true);
      assert.equal(now.controlsShown, false);
      assert.equal(now.focus, "practice");
      // Pass 1: 12 passes 5; pass 2: 3 drops at once.
      await press(tab, "h");
      await press(tab, "d");
      const before = await seen(tab);
      for (const key of ["ArrowRight", "n", " ", "End", "Home", "b", "p", "x"]) {
        await press(tab, key);
      }
      now = await seen(tab);
      assert.deepEqual([now.status, now.practiceRow, now.ids], [before.status, before.practiceRow, before.ids]);
      // Tab goes round the practice's buttons.
      const reached = [];
      for (let n = 0; n < 3; n++) {
        await press(tab, "Tab");
        reached.push(await tab.evaluate(() => document.activeElement.id));
      }
      assert.deepEqual(reached, ["pass-it", "drop-it", "leave"]);
      await press(tab, "Escape");
      now = await assertAtPass(tab, table, 2, "after Esc");
      assert.equal(now.hash, "#pass=2");
      assert.equal(now.practiceShown, false);
      assert.equal(now.controlsShown, true);
      assert.equal(now.practiceRow, null);
      assert.equal(now.focus, "practise");
      await press(tab, "ArrowRight");
      await assertAtPass(tab, table, 3, "the lesson's keys again");
      // The Leave button, and the address, do the same.
      await tab.click("#practise");
      await tab.click("#pass-it");
      await tab.click("#leave");
      await assertAtPass(tab, table, 1, "after Leave");
      await tab.evaluate(() => { window.location.hash = "#practice"; });
      await tab.waitForFunction(() => !document.getElementById("practice").hidden);
      assert.deepEqual((await seen(tab)).ids, ["pass-0"]);
      await tab.evaluate(() => { window.location.hash = "#pass=5"; });
      await tab.waitForFunction(() => document.getElementById("practice").hidden);
      await assertAtPass(tab, table, 5, "after the address named a pass");
      assert.deepEqual(tab.scriptErrors, []);
    },

    "at the end only Leave is left, and a decision key changes nothing": async () => {
      const numbers = [2, 1, 3];
      const table = textTable(numbers);
      const tab = await open(numbers, "#practice");
      // Pass 1: 1 does not pass 2; pass 2: 3 passes 1 and 2 to the front.
      for (const key of ["d", "h", "h"]) {
        await press(tab, key);
      }
      let now = await seen(tab);
      assert.equal(now.status, `${sentence(table, 2)}. You made 3 decisions with 0 mistakes: every compare right.`);
      const visibleButtons = () => tab.evaluate(() =>
        [...document.querySelectorAll("#bar button")].filter((b) => b.checkVisibility()).map((b) => b.id));
      assert.deepEqual(await visibleButtons(), ["leave"]);
      assert.equal(now.focus, "leave");
      await tab.evaluate(() => document.getElementById("leave").blur());
      await press(tab, "h");
      await press(tab, "d");
      assert.equal((await seen(tab)).status, now.status);
      await press(tab, "Escape");
      now = await assertAtPass(tab, table, 2, "left at the end");
      // One number: nothing to decide.
      const one = await open([7], "#practice");
      assert.equal((await seen(one)).status, "You made 0 decisions with 0 mistakes.");
    },
  },

  Explain: {
    "the status line says every step and the panel marks its line, forward and back": async () => {
      const forward = ["ArrowRight", "Space", "n", "Enter", "next"];
      const back = ["ArrowLeft", "b", "back"];
      for (const [numbers, options] of explainedLists(32)) {
        const where = `${numbers} ${options}`;
        const table = textTable(numbers, ...options);
        const states = explainedStates(table, !options.includes("--ascending"));
        const lines = explainedLines(numbers, ...options);
        const tab = await open(numbers, "", { options: ["--explain", ...options] });
        const first = await assertExplained(tab, states[0], lines, `at the start of ${where}`);
        assert.equal(first.codeShown, true);
        for (let s = 1; s < states.length; s++) {
          const key = forward[s % forward.length];
          if (key === "next") {
            await tab.click("#next");
          } else {
            await press(tab, key);
          }
          const now = await assertExplained(tab, states[s], lines, `at step ${s} of ${where}`);
          assert.equal(now.outcomeShown, s === states.length - 1, `the results at step ${s}`);
          // The address names the last row shown; a step inside a pass
          // leaves it.
          const done = states[s].done;
          assert.equal(now.hash, done === 0 ? "" : `#pass=${done}`, `the address at step ${s}`);
        }
        // Past the end: nothing changes.
        await press(tab, "ArrowRight");
        await assertExplained(tab, states[states.length - 1], lines, `past the end of ${where}`);
        for (let s = states.length - 2; s >= 0; s--) {
          const key = back[s % back.length];
          if (key === "back") {
            await tab.click("#back");
          } else {
            await press(tab, key);
          }
          await assertExplained(tab, states[s], lines, `back at step ${s} of ${where}`);
        }
        await press(tab, "ArrowLeft");
        await assertExplained(tab, states[0], lines, `back past the start of ${where}`);
        assert.deepEqual(tab.scriptErrors, []);
        await tab.close();
      }
    },

    "End shows all, Home the start, and the address a row with its pass's last step": async () => {
      const numbers = readmeList;
      const table = textTable(numbers);
      const states = explainedStates(table, true);
      const lines = explainedLines(numbers);
      const atRow = (k) => states.find((state) => state.done === k);
      const tab = await open(numbers, "#pass=4", { options: ["--explain"] });
      await assertExplained(tab, atRow(4), lines, "at #pass=4");
      // A step into pass 5, then Back twice: over the row of pass 4.
      await press(tab, "n");
      await assertExplained(tab, states[states.indexOf(atRow(4)) + 1], lines, "into pass 5");
      await press(tab, "b");
      await press(tab, "b");
      await assertExplained(tab, states[states.indexOf(atRow(4)) - 1], lines, "back over row 4");
      await press(tab, "End");
      const end = await assertExplained(tab, states[states.length - 1], lines, "at the end");
      assert.equal(end.outcomeShown, true);
      assert.equal(end.said.length, numbers.length - 1, "every pass's sentences");
      await press(tab, "Home");
      await assertExplained(tab, states[0], lines, "at the start");
      await tab.click("#end");
      await assertExplained(tab, states[states.length - 1], lines, "at the end by its button");
      // Half way through a pass, Start and the address leave it.
      await press(tab, "g");
      for (let n = 0; n < 3; n++) {
        await press(tab, "n");
      }
      await tab.click("#start");
      await assertExplained(tab, states[0], lines, "Start from inside pass 1");
      await press(tab, "Enter");
      await tab.evaluate(() => { window.location.hash = "#pass=7"; });
      await assertExplained(tab, atRow(7), lines, "after the address changed");
      assert.deepEqual(tab.scriptErrors, []);
      await tab.close();
    },

    "playing takes a step a second, and pauses": async () => {
      const numbers = [3, 9, 1];
      const table = textTable(numbers);
      const states = explainedStates(table, true);
      const lines = explainedLines(numbers);
      const tab = await open(numbers, "", { options: ["--explain"] });
      await tab.click("#play");
      await tab.waitForFunction((said) => document.getElementById("status").textContent === said,
        { timeout: 5000 }, states[2].status);
      await tab.click("#play");
      const paused = await explainedSeen(tab);
      const at = states.findIndex((state) => state.status === paused.status);
      assert.ok(at >= 2, paused.status);
      await new Promise((resolve) => setTimeout(resolve, 1500));
      await assertExplained(tab, states[at], lines, "paused");
      await tab.close();
    },

    "without a script and in print every row shows with its sentences": async () => {
      for (const [numbers, options] of explainedLists(33).slice(0, 4)) {
        const where = `${numbers} ${options}`;
        const table = textTable(numbers, ...options);
        const lines = explainedLines(numbers, ...options);
        const all = lines.map((said, k) => [`pass-${k + 1}`, said]);
        const passes = table.slice(1, -1).map((_, k) => `pass-${k}`);
        const quiet = await open(numbers, "#pass=2", { script: false, options: ["--explain", ...options] });
        const none = await explainedSeen(quiet);
        assert.deepEqual(none.passes, passes, `no script: ${where}`);
        assert.deepEqual(none.said, all, `no script: ${where}`);
        assert.equal(none.status, "");
        assert.equal(none.outcomeShown, true);
        await quiet.close();
        for (const fragment of ["", "#pass=2"]) {
          const tab = await open(numbers, fragment, { options: ["--explain", ...options] });
          await press(tab, "n");
          await tab.emulateMediaType("print");
          const printed = await explainedSeen(tab);
          assert.deepEqual(printed.passes, passes, `print at ${fragment}: ${where}`);
          assert.deepEqual(printed.said, all, `print at ${fragment}: ${where}`);
          assert.equal(printed.codeShown, false, "the bar is not printed");
          assert.equal(await tab.evaluate(() =>
            getComputedStyle(document.querySelector(".said")).contentVisibility), "visible",
          "on paper every sentence is laid out");
          assert.equal(printed.outcomeShown, true);
          await tab.close();
        }
      }
    },

    "the algorithm, its marked line and the sentences stand at 4.5:1 or more": async () => {
      const tab = await open(readmeList, "#pass=3", { options: ["--explain"] });
      await press(tab, "n");
      await press(tab, "n");
      await settled(tab);
      const found = await tab.evaluate(() => {
        const rgb = (colour) => {
          const m = colour.match(/^rgba?\(([\d.]+), ([\d.]+), ([\d.]+)(?:, ([\d.]+))?\)$/);
          return { rgb: [m[1], m[2], m[3]].map(Number), alpha: m[4] === undefined ? 1 : Number(m[4]) };
        };
        const luminance = ([r, g, b]) => {
          const linear = (c) => {
            const s = c / 255;
            return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
          };
          return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
        };
        const background = (element) => {
          for (let at = element; at !== null; at = at.parentElement) {
            const { rgb: found, alpha } = rgb(getComputedStyle(at).backgroundColor);
            if (alpha !== 0) {
              return found;
            }
          }
          return [255, 255, 255];
        };
        const elements = [...document.querySelectorAll("#code li, .said")]
          .filter((element) => element.checkVisibility());
        return elements.map((element) => {
          const [a, b] = [luminance(rgb(getComputedStyle(element).color).rgb),
            luminance(background(element))];
          return { text: element.textContent.trim().slice(0, 30), running:
            element.classList.contains("running"),
          ratio: (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05) };
        });
      });
      assert.equal(found.filter(({ running }) => running).length, 1, "one line marked");
      assert.equal(found.length, 5 + 3, "five lines of the algorithm and three passes' sentences");
      for (const { text, ratio } of found) {
        assert.ok(ratio >= 4.5, `"${text}": ${ratio.toFixed(2)}:1`);
      }
      await tab.close();
    },

    "a practice hides the sentences, which would tell its decisions": async () => {
      const tab = await open(readmeList, "#pass=5", { options: ["--explain"] });
      assert.equal((await explainedSeen(tab)).said.length, 5);
      await tab.click("#practise");
      await settled(tab);
      assert.deepEqual((await explainedSeen(tab)).said, []);
      await press(tab, "Escape");
      await settled(tab);
      assert.deepEqual(tab.scriptErrors, []);
      await tab.close();
    },
  },

  Load: {
    "a page of 1,000 numbers loads in a fifth of the time of the page laying out every row": async () => {
      const next = random(1000);
      const numbers = Array.from({ length: 1000 }, () => next(20000) - 10000);
      const file = pageFile(numbers);
      // The page as it was before its rows were hidden in the markup: every
      // row laid out, then hidden by the script, in a table laid out as it
      // was then (its borders collapsed, in the page's type, no column
      // kept at the left). A build of the page before opened in 1,013 to
      // 1,232 ms on two CPUs, this copy in 1,102 to 1,360 ms.
      const everyRow = file.replace(/\.html$/, "-every-row.html");
      const asBefore = "#passes { border-collapse: collapse; font-size: 1.25rem; width: auto; } " +
        "#passes tr > :nth-child(-n+4) { position: static; }</style>";
      fs.writeFileSync(everyRow, fs.readFileSync(file, "utf8").replace(/ hidden(?=[ >])/g, "")
        .replace("</style>", asBefore));
      const tab = await browser.newPage();
      await tab.setViewport({ width: 1280, height: 720 });
      // From the start of the navigation to the first frame after the load.
      const loaded = async (name) => {
        await tab.goto(pathToFileURL(name).href, { waitUntil: "load" });
        const ms = await tab.evaluate(() => new Promise((resolve) =>
          requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now())))));
        await settled(tab);
        const ids = await tab.evaluate(() => [...document.querySelectorAll("#passes tbody tr")]
          .filter((r) => r.checkVisibility()).map((r) => r.id));
        assert.deepEqual(ids, ["pass-0"], `${name} opens at the start row`);
        return ms;
      };
      // In turn, five of each, and the median of each.
      const times = { now: [], before: [] };
      for (let run = 0; run < 5; run++) {
        times.before.push(await loaded(everyRow));
        times.now.push(await loaded(file));
      }
      const median = (list) => [...list].sort((a, b) => a - b)[2];
      const [now, before] = [median(times.now), median(times.before)];
      console.log(`# 1,000 numbers: ${now.toFixed(0)} ms against ${before.toFixed(0)} ms ` +
        `(runs ${times.now.map(Math.round)} and ${times.before.map(Math.round)})`);
      assert.ok(now * 5 <= before, `${now} ms is more than a fifth of ${before} ms`);
    },

    "a page of 1,000 numbers with --explain opens in at most three times the page without": async () => {
      // 0 to 999 into descending order: the most steps a list of 1,000
      // makes, 1,000,998, about 80 bytes each. Measured here: 345 to 362
      // ms against 161 to 180 ms.
      const numbers = Array.from({ length: 1000 }, (_, k) => k);
      const files = { plain: pageFile(numbers), explained: pageFile(numbers, ["--explain"]) };
      const tab = await browser.newPage();
      await tab.setViewport({ width: 1280, height: 720 });
      const loaded = async (name) => {
        await tab.goto(pathToFileURL(name).href, { waitUntil: "load", timeout: 60000 });
        const ms = await tab.evaluate(() => new Promise((resolve) =>
          requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now())))));
        await settled(tab);
        const shown = await tab.evaluate(() => [...document.querySelectorAll("#passes tbody tr")]
          .filter((r) => r.checkVisibility()).length);
        assert.equal(shown, 1, `${name} opens at the start row alone`);
        return ms;
      };
      const times = { plain: [], explained: [] };
      for (let run = 0; run < 5; run++) {
        times.plain.push(await loaded(files.plain));
        times.explained.push(await loaded(files.explained));
      }
      const median = (list) => [...list].sort((a, b) => a - b)[2];
      const [explained, plain] = [median(times.explained), median(times.plain)];
      const bytes = (name) => fs.statSync(name).size.toLocaleString("en");
      console.log(`# 1,000 numbers reversed: ${explained.toFixed(0)} ms with --explain ` +
        `(${bytes(files.explained)} bytes) against ${plain.toFixed(0)} ms (${bytes(files.plain)} bytes)`);
      assert.ok(explained <= plain * 3, `${explained} ms is more than three times ${plain} ms`);
      // End shows every row and its sentences, half a million lines, and
      // Back a step hides the last row again: each in less than 5 s
      // (measured here: 826 ms and 449 ms; 6.2 s and 4.1 s with every
      // sentence laid out).
      for (const [key, rows] of [["End", 1999], ["ArrowLeft", 1997]]) {
        const started = Date.now();
        await press(tab, key);
        await settled(tab);
        const took = Date.now() - started;
        console.log(`# ${key} on the page with --explain: ${took} ms`);
        const shown = await tab.evaluate(() => [...document.querySelectorAll("#passes tbody tr")]
          .filter((r) => r.checkVisibility()).length);
        assert.equal(shown, rows, `the rows on show after ${key}`);
        assert.ok(took < 5000, `${key} took ${took} ms`);
      }
      const estimate = await tab.evaluate(() =>
        getComputedStyle(document.querySelector(".said")).containIntrinsicBlockSize);
      assert.match(estimate, /^auto \d/, "each row of sentences says how high it will be");
      await tab.close();
    },
  },

  NoScriptAndPrint: {
    "without a script every row and result shows, and no button": async () => {
      const table = textTable(readmeList);
      const tab = await open(readmeList, "#pass=3", { script: false });
      const now = await seen(tab);
      assert.deepEqual(now.rows, expectedRows(table, readmeList.length - 1));
      assert.deepEqual(now.totals, ["total", "", ...table[table.length - 1].left, ""]);
      assert.equal(now.controlsShown, false);
      assert.equal(now.status, "");
      assert.equal(now.outcomeShown, true);
      assert.equal(now.captionTotalsShown, true);
      for (const text of endTexts(readmeList)) {
        assert.ok(now.text.includes(text), text);
      }
    },

    "the print media shows every row, whatever the page shows": async () => {
      const table = textTable(readmeList);
      for (const fragment of ["", "#pass=4", "#pass=11", "#practice"]) {
        const tab = await open(readmeList, fragment);
        await tab.emulateMediaType("print");
        const now = await seen(tab);
        assert.deepEqual(now.rows, expectedRows(table, readmeList.length - 1), fragment);
        assert.deepEqual(now.totals, ["total", "", ...table[table.length - 1].left, ""]);
        assert.equal(now.controlsShown, false);
        assert.equal(now.statusShown, false);
        assert.equal(now.outcomeShown, true, fragment);
        assert.equal(now.captionTotalsShown, true, fragment);
        for (const text of endTexts(readmeList)) {
          assert.ok(now.text.includes(text), `${text} in print at ${fragment}`);
        }
        const pdf = await tab.pdf({ format: "A4", landscape: true });
        assert.ok(pdf.length > 1000);
        await tab.close();
      }
    },
  },

  Accessibility: {
    "every th has its scope and the table its caption": async () => {
      const tab = await open(readmeList);
      const found = await tab.evaluate(() => ({
        unscoped: document.querySelectorAll("th:not([scope=col]):not([scope=row])").length,
        th: document.querySelectorAll("th").length,
        caption: document.getElementById("passes").caption?.textContent ?? null,
        rowHeads: [...document.querySelectorAll("#passes tr")]
          .filter((row) => row.cells[0].tagName !== "TH").length,
        buttons: [...document.querySelectorAll("button")].map((b) => b.type),
      }));
      assert.equal(found.unscoped, 0);
      assert.ok(found.th > 12);
      assert.match(found.caption, /^12 numbers sorted into descending order: 45 compares, 43 swaps, 35 inversions/);
      assert.equal(found.rowHeads, 0, "every row led by a th");
      assert.deepEqual(found.buttons, Array(9).fill("button"));
    },

    "no visible text has a contrast below 4.5:1": async () => {
      for (const [fragment, media] of [["", "screen"], ["#pass=4", "screen"],
        ["#pass=11", "screen"], ["#pass=4", "print"], ["#practice", "screen"]]) {
        const tab = await open(readmeList, fragment);
        await tab.emulateMediaType(media);
        await tab.focus(fragment === "#practice" ? "#pass-it" : "#next");
        if (fragment === "#practice") {
          // A pass decided, so that a key has moved one place right.
          await press(tab, "h");
          await press(tab, "Enter");
          await press(tab, "h");
          await settled(tab);
        }
        const texts = await tab.evaluate(() => {
          const channels = (colour) => {
            const m = colour.match(/^rgba?\(([\d.]+), ([\d.]+), ([\d.]+)(?:, ([\d.]+))?\)$/);
            if (m === null) {
              throw new Error(`a colour not in rgb(): ${colour}`);
            }
            return { rgb: [m[1], m[2], m[3]].map(Number), alpha: m[4] === undefined ? 1 : Number(m[4]) };
          };
          const luminance = ([r, g, b]) => {
            const linear = (c) => {
              const s = c / 255;
              return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
            };
            return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
          };
          // The first opaque background behind an element; the canvas is
          // white.
          const background = (element) => {
            for (let at = element; at !== null; at = at.parentElement) {
              const { rgb, alpha } = channels(getComputedStyle(at).backgroundColor);
              if (alpha === 1) {
                return rgb;
              }
              if (alpha !== 0) {
                throw new Error(`a translucent background on ${at.tagName}`);
              }
            }
            return [255, 255, 255];
          };
          const found = [];
          const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
          for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
            const element = node.parentElement;
            if (node.textContent.trim() === "" || element.tagName === "SCRIPT" ||
                !element.checkVisibility()) {
              continue;
            }
            const style = getComputedStyle(element);
            const { rgb, alpha } = channels(style.color);
            const lighter = Math.max(luminance(rgb), luminance(background(element)));
            const darker = Math.min(luminance(rgb), luminance(background(element)));
            found.push({
              text: node.textContent.trim().slice(0, 30),
              tag: `${element.tagName.toLowerCase()}${element.className ? "." : ""}${element.className}`,
              ratio: (lighter + 0.05) / (darker + 0.05),
              alpha,
              opacity: Number(style.opacity),
            });
          }
          return found;
        });
        // All the kinds of text were read: every look of a cell, the legend,
        // the buttons and the status line where they show.
        const kinds = new Set(texts.map(({ tag }) => tag));
        const wanted = ["td.start", "span.legend-key", "span.legend-moved", "span.legend-still",
          "span.heading", "th.position", "h1"];
        if (fragment !== "" && fragment !== "#practice") {
          wanted.push("td.key", "td.still");
        }
        if (fragment === "#pass=11" || media === "print") {
          wanted.push("pre.results", "span.at-end");
        }
        if (fragment === "#practice") {
          wanted.push("span.raised", "td.facing", "td.still");
        }
        if (fragment === "#pass=4") {
          wanted.push("td.moved");
        }
        if (media === "screen") {
          wanted.push("button", "p.status");
        }
        for (const kind of wanted) {
          assert.ok(kinds.has(kind), `no ${kind} read at ${fragment} (${media}): ${[...kinds]}`);
        }
        for (const { text, ratio, alpha, opacity } of texts) {
          assert.ok(ratio >= 4.5, `"${text}" at ${fragment} (${media}): ${ratio.toFixed(2)}:1`);
          assert.equal(alpha, 1, text);
          assert.equal(opacity, 1, text);
        }
        await tab.close();
      }
    },
  },
};

if (!Object.hasOwn(groups, group)) {
  throw new Error(`no group ${group}: ${Object.keys(groups).join(", ")}`);
}
for (const [name, body] of Object.entries(groups[group])) {
  test(name, { timeout: 60000 }, body);
}

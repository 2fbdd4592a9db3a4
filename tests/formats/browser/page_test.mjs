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

// The rows that the page must show at pass k: the start row and the rows
// of passes 1 to k, each its left part and then its cells as runs of one
// look, [text, look], the key a run of its own; the text is the text
// table's, character for character.
function expectedRows(table, k) {
  const N = table[1].cells.length;
  const width = (table[0].text.length + 1) / N;
  const runs = (text, looks) => {
    const found = [];
    const padded = text.padEnd(N * width);
    looks.forEach((look, c) => {
      const chunk = padded.slice(c * width, (c + 1) * width);
      const last = found[found.length - 1];
      if (last !== undefined && last[1] === look && look !== "key") {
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

// A new tab on the page of these numbers, at the address's fragment.
async function open(numbers, fragment = "", { script = true, options = [] } = {}) {
  pages += 1;
  const file = path.join(folder, `page-${pages}.html`);
  const out = fs.openSync(file, "w");
  try {
    execFileSync(trace, ["--format=html", ...options, "--", ...numbers.map(String)],
      { stdio: ["ignore", out, "inherit"] });
  } finally {
    fs.closeSync(out);
  }
  const tab = await browser.newPage();
  await tab.setJavaScriptEnabled(script);
  await tab.setViewport({ width: 1200, height: 900 });
  const errors = [];
  tab.on("pageerror", (error) => errors.push(error.message));
  tab.on("console", (message) => {
    if (message.type() === "error") {
      errors.push(message.text());
    }
  });
  tab.scriptErrors = errors;
  await tab.goto(pathToFileURL(file).href + fragment, { waitUntil: "load" });
  return tab;
}

// What a user sees: the visible rows of the table, their cells as text
// (with the class of an array cell), the status line, the address, and
// which row is marked current.
async function seen(tab) {
  return tab.evaluate(() => {
    const visible = (element) => element.checkVisibility();
    const looks = ["start", "key", "moved", "still"];
    const cell = (c) => {
      const look = looks.find((name) => c.classList.contains(name));
      return look === undefined ? c.textContent : [c.textContent, look];
    };
    const body = [...document.querySelectorAll("#passes > tbody > tr")];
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
      for (let n = 0; n < 5; n++) {
        await press(tab, "Tab");
        reached.push(await tab.evaluate(() =>
          `${document.activeElement.tagName} ${document.activeElement.id}`));
      }
      assert.deepEqual(reached, ["BUTTON start", "BUTTON back", "BUTTON next", "BUTTON end",
        "BUTTON play"]);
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

  NoScriptAndPrint: {
    "without a script every row shows, and no button": async () => {
      const table = textTable(readmeList);
      const tab = await open(readmeList, "#pass=3", { script: false });
      const now = await seen(tab);
      assert.deepEqual(now.rows, expectedRows(table, readmeList.length - 1));
      assert.deepEqual(now.totals, ["total", "", ...table[table.length - 1].left, ""]);
      assert.equal(now.controlsShown, false);
      assert.equal(now.status, "");
    },

    "the print media shows every row, whatever the page shows": async () => {
      const table = textTable(readmeList);
      for (const fragment of ["", "#pass=4", "#pass=11"]) {
        const tab = await open(readmeList, fragment);
        await tab.emulateMediaType("print");
        const now = await seen(tab);
        assert.deepEqual(now.rows, expectedRows(table, readmeList.length - 1), fragment);
        assert.deepEqual(now.totals, ["total", "", ...table[table.length - 1].left, ""]);
        assert.equal(now.controlsShown, false);
        assert.equal(now.statusShown, false);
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
      assert.deepEqual(found.buttons, ["button", "button", "button", "button", "button"]);
    },

    "no visible text has a contrast below 4.5:1": async () => {
      for (const [fragment, media] of [["", "screen"], ["#pass=4", "screen"],
        ["#pass=11", "screen"], ["#pass=4", "print"]]) {
        const tab = await open(readmeList, fragment);
        await tab.emulateMediaType(media);
        await tab.focus("#next");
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
          "pre.results", "span.heading", "th.position", "h1"];
        if (fragment !== "") {
          wanted.push("td.key", "td.still");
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

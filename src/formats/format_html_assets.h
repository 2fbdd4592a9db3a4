#pragma once

// The style sheet and the script of the lesson page (src/format_html.h),
// kept here as they are written into the page, so that they read as CSS and
// JavaScript. Both are fixed text: the page's numbers are in its markup.

// Text colours, against white and against the current row's #fff8d6, all at
// least 4.5:1: black 21:1, the key's red #d40000 5.5:1 and 5.2:1, the still
// cells' grey #666666 5.7:1 and 5.4:1. The key differs by weight as well,
// and the current row by its border, so none is told by colour alone.
constexpr const char* pageStyle = R"css(
html { color: #000000; background: #ffffff; }
body { font-family: system-ui, sans-serif; font-size: 1.25rem; line-height: 1.4;
       margin: 1rem 1.5rem; }
h1 { font-size: 1.6rem; margin: 0 0 0.5rem; }
.label { margin: 0.75rem 0 0; }
.list, pre, table { font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; }
.list { margin: 0; }
.controls { margin: 1rem 0 0.25rem; display: flex; flex-wrap: wrap; gap: 0.5rem;
            align-items: center; }
.controls[hidden] { display: none; }
button { font: inherit; color: #000000; background: #ffffff; border: 2px solid #000000;
         border-radius: 0.3rem; padding: 0.2rem 0.9rem; cursor: pointer; }
button:focus-visible { outline: 3px solid #1a4fa0; outline-offset: 2px; }
.keys { font-size: 1rem; }
.status { min-height: 1.4em; margin: 0.25rem 0 0.75rem; font-weight: bold; }
.scroll { overflow-x: auto; }
table { border-collapse: collapse; }
caption { text-align: left; padding-bottom: 0.4rem; font-family: system-ui, sans-serif; }
caption > span { display: block; }
th, td { text-align: right; padding: 0.1rem 0.4rem; white-space: pre; }
/* The cells are laid out as the text table lays them, a fixed number of
   characters each, marks included; a position leaves the mark's column. */
.position, .start, .key, .moved, .still { padding: 0.1rem 0; }
.position { padding-right: 1ch; }
#passes tr > :nth-child(4) { border-right: 2px solid #000000; }
thead th { border-bottom: 2px solid #000000; font-weight: normal; }
tfoot td, tfoot th { border-top: 2px solid #000000; }
th[scope="row"] { font-weight: normal; }
.key, .legend-key { color: #d40000; font-weight: bold; }
.moved, .legend-moved, .start { color: #000000; }
.still, .legend-still { color: #666666; }
tr.current { background: #fff8d6; box-shadow: inset 6px 0 0 #000000; }
pre { font-size: 1.1rem; }
@media print {
  body { font-size: 11pt; margin: 0; }
  h1 { font-size: 14pt; }
  pre { font-size: 10pt; }
  .controls, .status { display: none; }
  #passes tr[hidden] { display: table-row !important; }
  tr.current { background: none; box-shadow: none; }
  .scroll { overflow: visible; }
}
)css";

// Steps through the rows of #passes: the rows after the one on show are
// hidden, the one on show is marked current and its sentence goes to the
// status line. The address holds the pass (#pass=k) and is rewritten in
// place, so that the history does not fill with steps. Keys with Ctrl, Alt
// or Meta, and Space or Enter on a button, are left to the browser.
constexpr const char* pageScript = R"js(
"use strict";
(function () {
  const rows = Array.from(document.querySelectorAll("#passes > tbody > tr"));
  const totals = document.querySelector("#passes > tfoot > tr");
  const status = document.getElementById("status");
  const controls = document.getElementById("controls");
  const playButton = document.getElementById("play");
  const last = rows.length - 1;
  let shown = last;
  let timer = null;

  function passInAddress() {
    const match = /^#pass=([0-9]{1,7})$/.exec(window.location.hash);
    return match ? Math.min(Number(match[1]), last) : 0;
  }

  // Only the rows between the old pass and the new change, so that a step
  // costs what it shows, however long the table.
  function show(k, writeAddress) {
    const next = Math.max(0, Math.min(last, k));
    for (let r = Math.min(shown, next) + 1; r <= Math.max(shown, next); r++) {
      rows[r].hidden = r > next;
    }
    rows[shown].classList.remove("current");
    rows[next].classList.add("current");
    totals.hidden = next !== last;
    shown = next;
    status.textContent = rows[next].dataset.say;
    if (writeAddress) {
      window.history.replaceState(null, "", "#pass=" + next);
    }
    rows[next].scrollIntoView({ block: "nearest", inline: "nearest" });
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
      show(shown + 1, true);
      if (shown === last) {
        pause();
      }
    }, 1000);
  }

  const actions = {
    ArrowRight: () => step(shown + 1),
    " ": () => step(shown + 1),
    n: () => step(shown + 1),
    Enter: () => step(shown + 1),
    ArrowLeft: () => step(shown - 1),
    b: () => step(shown - 1),
    Home: () => step(0),
    g: () => step(0),
    End: () => step(last),
    G: () => step(last),
    p: togglePlay,
  };

  document.addEventListener("keydown", function (event) {
    if (event.ctrlKey || event.altKey || event.metaKey) {
      return;
    }
    const onButton = event.target instanceof HTMLButtonElement;
    if (onButton && (event.key === " " || event.key === "Enter")) {
      return;
    }
    const action = Object.prototype.hasOwnProperty.call(actions, event.key)
      ? actions[event.key] : null;
    if (action !== null) {
      event.preventDefault();
      action();
    }
  });

  document.getElementById("start").addEventListener("click", () => step(0));
  document.getElementById("back").addEventListener("click", () => step(shown - 1));
  document.getElementById("next").addEventListener("click", () => step(shown + 1));
  document.getElementById("end").addEventListener("click", () => step(last));
  playButton.addEventListener("click", togglePlay);
  window.addEventListener("hashchange", function () {
    pause();
    show(passInAddress(), false);
  });

  controls.hidden = false;
  show(passInAddress(), false);
})();
)js";

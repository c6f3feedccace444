/*
 * Holds the page assets as raw string literals that the page writer copies into every document.
 * The style sheet and the script meet the table builder only through names written as text: the
 * classes sortable, cards, num and bar with qsos or points, the attributes data-filter, data-kind
 * and data-label, and the Verdict and Note labels. Nothing checks these names against each other,
 * so a rename on one side stops the rule or the behaviour without any error.
 */
#include "host/output/html_assets.h"

namespace sptdc::host {

// Row kinds dupe, rejected and no-call get background colours on screen. For print the backgrounds
// go, and the Verdict cell turns italic, so the verdict still shows without colour. Print also
// shows rows the filter hid. A bar is a flat background image whose width is the inline
// background-size that HtmlBar writes, and print-color-adjust keeps it on paper. Below 40em, cards
// tables move their header off screen with the clip technique and prefix each cell with its
// data-label text. Verdict and Note cells take a full line of their own.
const char* const kHtmlStyleSheet = R"css(
body { font: 16px/1.45 system-ui, -apple-system, "Segoe UI", Roboto, sans-serif; color: #1b1f24;
  background: #fff; max-width: 72rem; margin: 0 auto; padding: 0 1rem 2rem; }
h1 { font-size: 1.6rem; margin: 1rem 0 .25rem; }
h2 { font-size: 1.25rem; margin: 2rem 0 .5rem; padding-bottom: .2rem; border-bottom: 1px solid #ccd; }
nav ul { list-style: none; padding: 0; margin: .5rem 0; display: flex; flex-wrap: wrap; gap: .25rem 1.25rem; }
a { color: #1a4f8b; }
.lead { color: #445; margin: 0; }
.claimed { font-size: 1.15rem; font-weight: 600; }
.warnings li { margin: .2rem 0; }
dl { display: grid; grid-template-columns: max-content auto; gap: .1rem 1rem; margin: .5rem 0; }
dt { font-weight: 600; }
dd { margin: 0; }
table { border-collapse: collapse; margin: .5rem 0 1rem; min-width: min(100%, 26rem); }
caption { text-align: left; font-weight: 600; padding: .25rem 0; }
th, td { padding: .2rem .6rem; border-bottom: 1px solid #dde; text-align: left; vertical-align: top; }
thead th { border-bottom: 2px solid #889; white-space: nowrap; }
tbody th { font-weight: normal; }
.num { text-align: right; font-variant-numeric: tabular-nums; }
tr.total th, tr.total td { font-weight: 700; border-top: 2px solid #889; }
tr.dupe { background: #fff3cf; }
tr.rejected { background: #fde2e2; }
tr.no-call { background: #ececec; }
tr.dupe td[data-label="Verdict"], tr.rejected td[data-label="Verdict"], tr.no-call td[data-label="Verdict"] {
  font-weight: 600; }
.bar { display: block; min-width: 8rem; padding: 0 .3rem; background: #eef1f5 no-repeat; }
.bar.qsos { background-image: linear-gradient(#9cc4ee, #9cc4ee); }
.bar.points { background-image: linear-gradient(#f6c27a, #f6c27a); }
figure { margin: .5rem 0; }
figure svg { display: block; max-width: 100%; height: auto; }
figcaption { color: #445; font-size: .9rem; }
.controls { margin: .5rem 0; display: flex; flex-wrap: wrap; gap: .5rem 1rem; align-items: center; }
select, button { font: inherit; }
thead button { background: none; border: 0; padding: 0; color: inherit; font-weight: inherit; cursor: pointer;
  text-decoration: underline dotted; }
th[aria-sort=ascending] button::after { content: " \25B2"; }
th[aria-sort=descending] button::after { content: " \25BC"; }
tr[hidden] { display: none; }
footer { margin-top: 2rem; color: #556; font-size: .9rem; }
@media (max-width: 40em) {
  body { padding: 0 .5rem 1rem; }
  h1 { font-size: 1.3rem; }
  th, td { padding: .15rem .35rem; }
  .bar { min-width: 5rem; }
  dl { display: block; }
  dd { margin: 0 0 .3rem; }
  table.cards, table.cards tbody, table.cards tr, table.cards caption { display: block; }
  table.cards thead { position: absolute; width: 1px; height: 1px; overflow: hidden; clip: rect(0 0 0 0); }
  table.cards tr { border: 1px solid #ccd; margin: 0 0 .3rem; padding: .1rem .4rem; }
  table.cards th, table.cards td { display: inline-block; border: 0; padding: 0 .9em 0 0; text-align: left; }
  table.cards td[data-label="Verdict"], table.cards td[data-label="Note"] { display: block; }
  table.cards th[data-label]::before, table.cards td[data-label]::before { content: attr(data-label) " ";
    color: #667; font-size: .8em; font-weight: normal; }
}
@media print {
  body { max-width: none; padding: 0; font-size: 10pt; color: #000; }
  nav, .controls { display: none; }
  h2 { break-after: avoid; }
  tr, figure { break-inside: avoid; }
  a { color: inherit; text-decoration: none; }
  tr[hidden] { display: table-row; }
  tr.dupe, tr.rejected, tr.no-call { background: none; }
  tr.dupe td[data-label="Verdict"], tr.rejected td[data-label="Verdict"], tr.no-call td[data-label="Verdict"] {
    font-style: italic; }
  .bar { print-color-adjust: exact; -webkit-print-color-adjust: exact; }
  @page { margin: 15mm; }
}
)css";

// Runs once as the page loads. In each sortable table, every header's children move into a button.
// A click sorts ascending unless the column already is, clears aria-sort on the other headers, and
// re-appends the rows in the new order. The hidden state the filter set stays with each moved row.
// A num column sorts by parseFloat, with unreadable cells as -Infinity, so they come first
// ascending; other columns sort by lower-cased text. For data-filter tables it counts rows per
// data-kind in first-seen order and offers each kind with dashes as spaces. A row without a kind
// shows only under "all".
const char* const kHtmlTableScript = R"js(
(function () {
  "use strict";
  var each = function (list, f) { Array.prototype.forEach.call(list, f); };
  var sortKey = function (cell, numeric) {
    var text = cell ? cell.textContent.trim() : "";
    if (!numeric) return text.toLowerCase();
    var value = parseFloat(text);
    return isNaN(value) ? -Infinity : value;
  };
  each(document.querySelectorAll("table.sortable"), function (table) {
    var heads = table.tHead.rows[0].cells, body = table.tBodies[0];
    each(heads, function (head, column) {
      var button = document.createElement("button");
      button.type = "button";
      while (head.firstChild) button.appendChild(head.firstChild);
      head.appendChild(button);
      button.addEventListener("click", function () {
        var up = head.getAttribute("aria-sort") !== "ascending";
        var numeric = head.classList.contains("num");
        each(heads, function (other) { other.removeAttribute("aria-sort"); });
        head.setAttribute("aria-sort", up ? "ascending" : "descending");
        var rows = Array.prototype.slice.call(body.rows);
        rows.sort(function (a, b) {
          var x = sortKey(a.cells[column], numeric), y = sortKey(b.cells[column], numeric);
          var order = x < y ? -1 : x > y ? 1 : 0;
          return up ? order : -order;
        });
        rows.forEach(function (row) { body.appendChild(row); });
      });
    });
  });
  each(document.querySelectorAll("table[data-filter]"), function (table) {
    var rows = table.tBodies[0].rows, noun = table.getAttribute("data-filter"), counts = {}, kinds = [];
    each(rows, function (row) {
      var kind = row.getAttribute("data-kind") || "";
      if (!(kind in counts)) { counts[kind] = 0; kinds.push(kind); }
      counts[kind]++;
    });
    var controls = document.createElement("div"), label = document.createElement("label");
    var select = document.createElement("select"), shown = document.createElement("output");
    controls.className = "controls";
    label.textContent = "Show ";
    select.add(new Option("all " + noun + " (" + rows.length + ")", ""));
    kinds.forEach(function (kind) {
      if (kind) select.add(new Option(kind.replace(/-/g, " ") + " (" + counts[kind] + ")", kind));
    });
    shown.setAttribute("aria-live", "polite");
    var apply = function () {
      var count = 0;
      each(rows, function (row) {
        row.hidden = select.value !== "" && row.getAttribute("data-kind") !== select.value;
        if (!row.hidden) count++;
      });
      shown.textContent = count + " of " + rows.length + " " + noun + " shown";
    };
    select.addEventListener("change", apply);
    label.appendChild(select);
    controls.appendChild(label);
    controls.appendChild(shown);
    table.parentNode.insertBefore(controls, table);
    apply();
  });
})();
)js";

}  // namespace sptdc::host

// The explorer of the Quorin page: draws the forward and reverse T-RFs of
// the combination picked in select#combination over the lengths between
// input#range-min and input#range-max, from the JSON of script#quorin-data
// (layout in ExplorerData.h). Plain script, no library, nothing fetched:
// the page must open offline and stay small.
(function () {
  "use strict";
  // The SVG namespace, taken from the page so that no address stands in it.
  var NS = document.getElementById("explorer-forward").namespaceURI;
  var W = 960, H = 300, LEFT = 60, RIGHT = 16, TOP = 14, BOTTOM = 40;
  var data = JSON.parse(document.getElementById("quorin-data").textContent);
  var select = document.getElementById("combination");
  var low = document.getElementById("range-min");
  var high = document.getElementById("range-max");
  var tip = document.getElementById("explorer-tip");
  var other = data.taxa.length;  // the index of "other taxa"

  function taxonName(t) { return t < other ? data.taxa[t] : "other taxa"; }
  function taxonColour(t) { return t < other ? data.colours[t] : data.otherColour; }
  function plural(n, word) { return n + " " + word + (n === 1 ? "" : "s"); }

  function element(name, attributes, parent) {
    var node = document.createElementNS(NS, name);
    for (var key in attributes) node.setAttribute(key, attributes[key]);
    if (parent) parent.appendChild(node);
    return node;
  }

  function text(parent, x, y, content, anchor) {
    var node = element("text", {x: x, y: y, "text-anchor": anchor || "middle"}, parent);
    node.textContent = content;
    return node;
  }

  // Parts of a peak [length, sequences, taxon, count, ...] as the T-RF taxa
  // table orders them: most sequences first, then by name; "other taxa" last.
  function composition(peak) {
    var parts = [];
    for (var i = 2; i + 1 < peak.length; i += 2) parts.push({taxon: peak[i], count: peak[i + 1]});
    parts.sort(function (a, b) {
      if ((a.taxon === other) !== (b.taxon === other)) return a.taxon === other ? 1 : -1;
      if (a.count !== b.count) return b.count - a.count;
      var x = taxonName(a.taxon), y = taxonName(b.taxon);
      return x < y ? -1 : x > y ? 1 : 0;
    });
    return parts;
  }

  // Round steps (1, 2, 5 times a power of ten, at least 1: lengths and
  // sequences are whole numbers) for about `count` ticks.
  function ticks(from, to, count) {
    var span = Math.max(to - from, 1), step = Math.pow(10, Math.floor(Math.log10(span / count)));
    if (span / step > count * 5) step *= 10; else if (span / step > count * 2) step *= 5;
    else if (span / step > count) step *= 2;
    step = Math.max(Math.round(step), 1);
    var list = [];
    for (var v = Math.ceil(from / step) * step; v <= to; v += step) list.push(v);
    return list;
  }

  function axes(svg, x, y, from, to, highest) {
    var g = element("g", {"class": "axis"}, svg);
    element("line", {x1: LEFT, y1: H - BOTTOM, x2: W - RIGHT, y2: H - BOTTOM}, g);
    element("line", {x1: LEFT, y1: TOP, x2: LEFT, y2: H - BOTTOM}, g);
    ticks(from, to, 10).forEach(function (v) {
      element("line", {x1: x(v), y1: H - BOTTOM, x2: x(v), y2: H - BOTTOM + 4}, g);
      text(g, x(v), H - BOTTOM + 16, String(v));
    });
    ticks(0, highest, 5).forEach(function (v) {
      element("line", {x1: LEFT - 4, y1: y(v), x2: LEFT, y2: y(v)}, g);
      text(g, LEFT - 6, y(v) + 4, String(v), "end");
    });
    text(g, (LEFT + W - RIGHT) / 2, H - 6, "fragment length (bp)");
    var label = text(g, 0, 0, "sequences");
    label.setAttribute("transform", "translate(14," + (TOP + H - BOTTOM) / 2 + ") rotate(-90)");
  }

  function showTip(event, peak) {
    var lines = [peak[0] + " bp: " + plural(peak[1], "sequence")];
    composition(peak).forEach(function (part) {
      lines.push(taxonName(part.taxon) + ": " + part.count + " (" + (100 * part.count / peak[1]).toFixed(2) + " %)");
    });
    tip.textContent = lines.join("\n");
    tip.hidden = false;
    tip.style.left = (event.pageX + 14) + "px";
    tip.style.top = (event.pageY + 14) + "px";
  }

  function drawPeak(group, peak, x, y, width) {
    var g = element("g", {"class": "peak", "data-length": peak[0], "data-sequences": peak[1],
                          "data-taxa": composition(peak).map(function (part) {
                            return taxonName(part.taxon) + " (" + part.count + ")";
                          }).join("; ")}, group);
    var below = 0;
    // Stacked in taxon order (most frequent taxon of the run at the bottom),
    // sequences the taxa leave unaccounted on top in the neutral colour.
    var parts = [];
    for (var i = 2; i + 1 < peak.length; i += 2) parts.push([peak[i], peak[i + 1]]);
    parts.sort(function (a, b) { return a[0] - b[0]; });
    parts.push([-1, peak[1] - parts.reduce(function (sum, part) { return sum + part[1]; }, 0)]);
    parts.forEach(function (part) {
      if (part[1] <= 0) return;
      element("rect", {x: (x(peak[0]) - width / 2).toFixed(1), y: y(below + part[1]).toFixed(1),
                       width: width.toFixed(1), height: Math.max(y(below) - y(below + part[1]), 0.5).toFixed(1),
                       fill: part[0] < 0 ? "#222" : taxonColour(part[0])}, g);
      below += part[1];
    });
    g.addEventListener("mousemove", function (event) { showTip(event, peak); });
    g.addEventListener("mouseleave", function () { tip.hidden = true; });
  }

  function drawEnd(svg, combination, end, from, to) {
    while (svg.firstChild) svg.removeChild(svg.firstChild);
    var names = [combination.forward, combination.reverse, combination.enzyme];
    svg.setAttribute("data-forward-primer", names[0]);
    svg.setAttribute("data-reverse-primer", names[1]);
    svg.setAttribute("data-enzyme", names[2]);
    var title = element("title", {}, svg);
    title.textContent = (end ? "Reverse" : "Forward") + " T-RFs of " + combination.label;
    var peaks = combination.ends[end].filter(function (peak) { return peak[0] >= from && peak[0] <= to; });
    var highest = peaks.reduce(function (most, peak) { return Math.max(most, peak[1]); }, 1);
    to = Math.max(to, from);  // an empty range still gets its axes
    var x = function (v) { return LEFT + (v - from + 0.5) / (to - from + 1) * (W - LEFT - RIGHT); };
    var y = function (v) { return H - BOTTOM - v / highest * (H - BOTTOM - TOP); };
    axes(svg, x, y, from, to, highest);
    var width = Math.min(Math.max((W - LEFT - RIGHT) / (to - from + 1) * 0.8, 1.5), 12);
    var group = element("g", {"class": "peaks"}, svg);
    peaks.forEach(function (peak) { drawPeak(group, peak, x, y, width); });
  }

  function drawFigures(combination) {
    var table = document.getElementById("explorer-figures");
    while (table.firstChild) table.removeChild(table.firstChild);
    var head = table.insertRow();
    ["", "forward", "reverse"].forEach(function (label) {
      var cell = document.createElement("th");
      cell.textContent = label;
      head.appendChild(cell);
    });
    data.figureLabels.forEach(function (text, i) {
      var row = table.insertRow();
      var label = document.createElement("th");
      label.textContent = text;
      row.appendChild(label);
      row.insertCell().textContent = combination.figures[2 * i];
      row.insertCell().textContent = combination.figures[2 * i + 1];
    });
  }

  function draw() {
    var combination = data.combinations[Number(select.value)];
    if (!combination) return;
    var from = Math.max(Math.floor(Number(low.value)), 0), to = Math.floor(Number(high.value));
    var valid = isFinite(from) && isFinite(to) && from <= to;
    document.getElementById("explorer-range-note").hidden = valid;
    if (!valid) to = from - 1;  // draws no peak
    ["forward", "reverse"].forEach(function (word, end) {
      drawEnd(document.getElementById("explorer-" + word), combination, end, from, to);
    });
    drawFigures(combination);
  }

  select.addEventListener("change", draw);
  low.addEventListener("input", draw);
  high.addEventListener("input", draw);
  document.getElementById("explorer-controls").hidden = false;
  draw();
})();

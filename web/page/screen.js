// The console's 80x25 screen drawn on a canvas: the PC's 16 colours, the box drawing drawn
// as lines so that it joins without gaps in any font, the other characters in a monospace
// face, the cursor (a blinking underline) and blinking text. The canvas is sized in device
// pixels, whole pixels per cell, so that it stays sharp at every size.
const TransportScreen = (function () {
  'use strict';

  const Columns = 80;
  const Rows = 25;
  const Palette = [
    '#000000', '#0000aa', '#00aa00', '#00aaaa', '#aa0000', '#aa00aa', '#aa5500', '#aaaaaa',
    '#555555', '#5555ff', '#55ff55', '#55ffff', '#ff5555', '#ff55ff', '#ffff55', '#ffffff',
  ];
  // On paper (the browser's own print) the ink-saving theme: white paper, the colours as dark
  // inks that stay apart (the plan's yellow black and bold), the backgrounds as light tints, as
  // the printed solution has them.
  const PaperInk = [
    '#000000', '#1a3a8a', '#006000', '#006060', '#a00000', '#800080', '#7a4a00', '#8c8c8c',
    '#a0a0a0', '#0040c0', '#006a00', '#005a6a', '#c00000', '#a000a0', '#000000', '#000000',
  ];
  const PaperTint = ['#ffffff', '#dde4ff', '#ddffdd', '#ddf6f6', '#ffdddd', '#f6ddf6', '#f6ecd8', '#eeeeee'];
  const GlyphShare = 0.78;  // the glyphs' font size as a share of the cell's height
  const Face = '"DejaVu Sans Mono", "Liberation Mono", Consolas, "Courier New", monospace';

  // The lines of each box-drawing character: up, down, left, right; 1 single, 2 double.
  const Box = new Map(Object.entries({
    '─': [0, 0, 1, 1], '│': [1, 1, 0, 0], '┌': [0, 1, 0, 1], '┐': [0, 1, 1, 0],
    '└': [1, 0, 0, 1], '┘': [1, 0, 1, 0], '├': [1, 1, 0, 1], '┤': [1, 1, 1, 0],
    '┬': [0, 1, 1, 1], '┴': [1, 0, 1, 1], '┼': [1, 1, 1, 1], '═': [0, 0, 2, 2],
    '║': [2, 2, 0, 0], '╒': [0, 1, 0, 2], '╓': [0, 2, 0, 1], '╔': [0, 2, 0, 2],
    '╕': [0, 1, 2, 0], '╖': [0, 2, 1, 0], '╗': [0, 2, 2, 0], '╘': [1, 0, 0, 2],
    '╙': [2, 0, 0, 1], '╚': [2, 0, 0, 2], '╛': [1, 0, 2, 0], '╜': [2, 0, 1, 0],
    '╝': [2, 0, 2, 0], '╞': [1, 1, 0, 2], '╟': [2, 2, 0, 1], '╠': [2, 2, 0, 2],
    '╡': [1, 1, 2, 0], '╢': [2, 2, 1, 0], '╣': [2, 2, 2, 0], '╤': [0, 1, 2, 2],
    '╥': [0, 2, 1, 1], '╦': [0, 2, 2, 2], '╧': [1, 0, 2, 2], '╨': [2, 0, 1, 1],
    '╩': [2, 0, 2, 2], '╪': [1, 1, 2, 2], '╫': [2, 2, 1, 1], '╬': [2, 2, 2, 2],
  }));
  // The block characters: the part of the cell filled, as fractions x, y, width, height.
  const Blocks = new Map(Object.entries({
    '█': [0, 0, 1, 1], '▄': [0, 0.5, 1, 0.5], '▀': [0, 0, 1, 0.5], '▌': [0, 0, 0.5, 1], '▐': [0.5, 0, 0.5, 1],
  }));
  const Shades = new Map(Object.entries({ '░': 0.25, '▒': 0.5, '▓': 0.75 }));

  class Screen {
    constructor(canvas) {
      this.canvas = canvas;
      this.context = canvas.getContext('2d', { alpha: false });
      this.glyphs = new Array(256).fill(' ');
      this.cells = new Uint8Array(Columns * Rows * 2);
      for (let k = 0; k < Columns * Rows; ++k) { this.cells[2 * k] = 32; this.cells[2 * k + 1] = 7; }
      this.cursor = { column: 1, row: 1 };
      this.blinkOn = true;
      this.cellWidth = 8;
      this.cellHeight = 16;
      this.widths = new Map();
      this.paper = false;
    }

    // The ink-saving theme on (for the print) or off; the screen is drawn again.
    setPaper(on) {
      if (this.paper === on) return;
      this.paper = on;
      this.draw();
    }

    // The largest whole-pixel cells (height twice the width, as the PC's 8x16) that fit
    // width x height CSS pixels, but none so small that a glyph is under legible CSS pixels
    // tall (0: no such bound).
    fit(width, height, legible) {
      const ratio = window.devicePixelRatio || 1;
      const least = Math.max(4, Math.ceil((legible * ratio - 0.5) / (2 * GlyphShare)));
      const cell = Math.max(least, Math.floor(Math.min(width * ratio / Columns, height * ratio / (2 * Rows))));
      if (cell === this.cellWidth && ratio === this.ratio) return;
      this.ratio = ratio;
      this.cellWidth = cell;
      this.cellHeight = 2 * cell;
      this.canvas.width = Columns * this.cellWidth;
      this.canvas.height = Rows * this.cellHeight;
      this.canvas.style.width = (this.canvas.width / ratio) + 'px';
      this.canvas.style.height = (this.canvas.height / ratio) + 'px';
      this.widths.clear();
      this.draw();
    }

    // cells: 2000 pairs of code page 866 byte and attribute; cursor counted from 1.
    show(cells, cursor, draw) {
      this.cells.set(cells);
      this.cursor = { column: cursor.column, row: cursor.row };
      if (draw) this.draw();
    }

    draw() {
      for (let row = 1; row <= Rows; ++row)
        for (let column = 1; column <= Columns; ++column) this.drawCell(column, row);
    }

    // Blinking: the cursor and blinking text are shown in one phase and hidden in the other.
    blink(on) {
      this.blinkOn = on;
      for (let k = 0; k < Columns * Rows; ++k)
        if (this.cells[2 * k + 1] & 0x80) this.drawCell(k % Columns + 1, Math.floor(k / Columns) + 1);
      this.drawCell(this.cursor.column, this.cursor.row);
    }

    drawCell(column, row) {
      const k = (row - 1) * Columns + (column - 1);
      const glyph = this.glyphs[this.cells[2 * k]];
      const attribute = this.cells[2 * k + 1];
      const c = this.context;
      const w = this.cellWidth, h = this.cellHeight;
      const x = (column - 1) * w, y = (row - 1) * h;
      c.fillStyle = (this.paper ? PaperTint : Palette)[(attribute >> 4) & 7];
      c.fillRect(x, y, w, h);
      c.fillStyle = (this.paper ? PaperInk : Palette)[attribute & 15];
      this.bold = this.paper && (attribute & 15) === 14;
      if (!(attribute & 0x80) || this.blinkOn || this.paper) this.drawGlyph(glyph, x, y);
      if (this.blinkOn && !this.paper && column === this.cursor.column && row === this.cursor.row) {
        const line = Math.max(1, Math.round(h / 8));
        c.fillRect(x, y + h - line - Math.max(0, Math.round(h / 16)), w, line);
      }
    }

    drawGlyph(glyph, x, y) {
      if (glyph === ' ') return;
      const c = this.context;
      const w = this.cellWidth, h = this.cellHeight;
      const box = Box.get(glyph);
      if (box) { this.drawBox(box, x, y); return; }
      const block = Blocks.get(glyph);
      if (block) {
        c.fillRect(x + Math.round(block[0] * w), y + Math.round(block[1] * h), Math.round(block[2] * w), Math.round(block[3] * h));
        return;
      }
      const shade = Shades.get(glyph);
      if (shade) {
        c.globalAlpha = shade;
        c.fillRect(x, y, w, h);
        c.globalAlpha = 1;
        return;
      }
      c.font = (this.bold ? 'bold ' : '') + Math.round(h * GlyphShare) + 'px ' + Face;
      c.textAlign = 'center';
      c.textBaseline = 'middle';
      const measured = (this.bold ? 'b' : '') + glyph;
      let width = this.widths.get(measured);
      if (width === undefined) {
        width = c.measureText(glyph).width;
        this.widths.set(measured, width);
      }
      if (width > w) {  // a face wider than the cell is narrowed to it
        c.save();
        c.translate(x + w / 2, y + h / 2);
        c.scale(w / width, 1);
        c.fillText(glyph, 0, 0);
        c.restore();
      } else {
        c.fillText(glyph, x + w / 2, y + h / 2);
      }
    }

    // A box-drawing character as filled rectangles on whole pixels. Each arm runs from the
    // cell's edge to the line it meets: through the centre for single lines; a double line is
    // two rails, each stopping at the near or the far rail of the crossing double line so that
    // corners, tees and crossings join as on the PC.
    drawBox(arms, x, y) {
      const c = this.context;
      const w = this.cellWidth, h = this.cellHeight;
      const t = Math.max(1, Math.round(w / 8));
      const d = Math.max(t + 1, Math.round(w / 5));
      const cx = x + Math.floor(w / 2) - Math.floor(t / 2);
      const cy = y + Math.floor(h / 2) - Math.floor(t / 2);
      const [up, down, left, right] = arms;
      axis(left, right, up, down, x, x + w, cx, cy, (from, to, at) => c.fillRect(from, at, to - from, t));
      axis(up, down, left, right, y, y + h, cy, cx, (from, to, at) => c.fillRect(at, from, t, to - from));

      // One direction of the cell: a, b the arms towards start and end; ca, cb the crossing
      // arms on the side of the lower and the higher rail; centre the crossing line's place
      // along this direction, across this direction's own line.
      function axis(a, b, ca, cb, start, end, centre, across, line) {
        const crossing = Math.max(ca, cb);
        const through = ca > 0 && cb > 0;
        if (a === 1 && b === 1) {
          line(start, end, across);
        } else {
          if (a === 1) line(start, (crossing === 2 ? (through ? centre - d : centre + d) : centre) + t, across);
          if (b === 1) line(crossing === 2 ? (through ? centre + d : centre - d) : centre, end, across);
        }
        for (const [rail, level] of [[across - d, ca], [across + d, cb]]) {
          if (a === 2) line(start, (crossing === 2 ? (level === 2 ? centre - d : centre + d) : centre) + t, rail);
          if (b === 2) line(crossing === 2 ? (level === 2 ? centre + d : centre - d) : centre, end, rail);
        }
      }
    }
  }

  return Screen;
})();

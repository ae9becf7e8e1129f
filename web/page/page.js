// The page: starts the program, shows its screen, hands it the keys typed into the console or
// tapped on the keypad, offers a new run when one ends, opens problem files (chosen, pasted or
// written in the page's address after #), saves the transcript and prints the solution; in
// practice a click or a tap on a cell of the console chooses it. Each quoted {{...}} is a
// catalogue's text in the page's language (PageText, web/page/language.js).
// window.transportScreen() reads the screen back for tests, and changes nothing.
(function () {
  'use strict';

  const Columns = 80;
  const Rows = 25;
  const Hex = '0123456789abcdef';
  const Ends = {
    0: '{{PageEndSolved}}',
    4: '{{PageEndNoAdmissiblePlan}}',
    70: '{{PageEndSoftware}}',
    106: '{{PageEndBadCount}}',
    255: '{{PageEndBreak}}',
  };

  // The text with {1}, {2}, ... replaced by the values, in their order.
  function fill(text, ...values) {
    return text.replace(/\{([1-9])\}/g, function (place, k) {
      return k <= values.length ? String(values[k - 1]) : place;
    });
  }

  const canvas = document.getElementById('screen');
  const box = document.getElementById('screen-box');
  const statusLine = document.getElementById('status');
  const reportLine = document.getElementById('report');
  const restartButton = document.getElementById('restart');
  const saveButton = document.getElementById('save-transcript');
  const openButton = document.getElementById('open-problem');
  const fileInput = document.getElementById('problem-file');
  const printButton = document.getElementById('print-solution');
  const pasteButton = document.getElementById('paste-problem');
  const keypad = document.getElementById('keypad');
  const coarse = window.matchMedia('(pointer: coarse)');
  const NarrowWidth = 660;  // below this the console's glyphs would be small: the keypad comes
  const LegibleGlyph = 9;   // CSS pixels: the least glyph height with the keypad shown
  const Abandon = -2;      // the packed key that gives the run up
  const screen = new TransportScreen(canvas);

  let program = null;
  let state = 'loading';   // loading, running, waiting, ended
  let exitCode = null;
  let firstPrompt = true;
  const keys = [];         // packed keys typed and not yet read, oldest first
  let hand = null;         // resolves the program's wait with the next key
  let current = null;      // the run going on, a promise
  let scorm = null;        // in a SCORM package: its problem and its end of a run (scorm.js)

  // --- The screen -----------------------------------------------------------------------

  // With the keypad (a touch device or a narrow window) the glyphs keep a legible height and
  // the console pans sideways in its box when it is wider than the window. In portrait, when
  // the whole width would make the glyphs smaller than legible, they take the height left free
  // by the panel and the keypad instead (the box is measured with the console out of the way),
  // up to the size that still shows half the console's width.
  function fit() {
    const touch = coarse.matches || window.innerWidth < NarrowWidth;
    keypad.hidden = !touch;
    document.body.classList.toggle('keypad', touch);
    document.documentElement.classList.toggle('keypad', touch);
    const portrait = touch && window.innerHeight > window.innerWidth;
    if (portrait) canvas.style.display = 'none';
    const width = box.clientWidth - 8, height = box.clientHeight - 8;  // room for the focus outline
    canvas.style.display = '';
    const ratio = window.devicePixelRatio || 1;
    const wholeWidth = Math.floor(width * ratio / Columns) * 2 * 0.78 / ratio >= LegibleGlyph;
    screen.fit(portrait && !wholeWidth ? 2 * width : width, height, touch ? LegibleGlyph : 0);
    fitScore();
    showStatus();
  }
  if (coarse.addEventListener) coarse.addEventListener('change', fit);
  window.addEventListener('resize', fit);  // the console follows the window's size
  // The panel and the keypad change their height (a button shown, the score, the hint key):
  // the console takes what is left.
  if (window.ResizeObserver) {
    let heights = '';
    const observer = new ResizeObserver(function () {
      const now = [document.getElementById('panel'), keypad].map(e => e.offsetHeight + 'x' + e.offsetWidth).join();
      if (now === heights) return;
      heights = now;
      fit();
    });
    observer.observe(document.getElementById('panel'));
    observer.observe(keypad);
  }

  // The browser's own print takes the console in the ink-saving theme, dark on white.
  window.addEventListener('beforeprint', function () { screen.setPaper(true); });
  window.addEventListener('afterprint', function () { screen.setPaper(false); });
  const printing = window.matchMedia('print');
  if (printing.addEventListener) printing.addEventListener('change', function () { screen.setPaper(printing.matches); });

  // When the console pans: at every key wait it shows as much of its left part (the table) as
  // it can with the cursor's column in sight; at a pause (the cursor after the text that asks
  // for a key) the cursor need not be seen, and the table is.
  const PauseTexts = ['{{PressAnyKey}}', '({{PressAnyKey}})', '{{AnyKey}}'];
  function atPause() {
    let before = '';
    for (let column = 1; column < screen.cursor.column; ++column)
      before += screen.glyphs[screen.cells[2 * ((screen.cursor.row - 1) * Columns + column - 1)]];
    before = before.trimEnd();
    return PauseTexts.some(text => before.endsWith(text));
  }
  function keepCursorInView() {
    if (box.scrollWidth <= box.clientWidth) return;
    if (atPause()) {
      box.scrollLeft = 0;
      return;
    }
    const cell = canvas.getBoundingClientRect().width / Columns;
    const x = canvas.offsetLeft - box.offsetLeft + (screen.cursor.column - 1) * cell;
    box.scrollLeft = Math.max(0, x + 3 * cell - box.clientWidth);
  }

  let phase = true;
  setInterval(function () {
    phase = !phase;
    screen.blink(phase);
  }, 267);

  function readScreen() {
    const rows = [], colours = [];
    for (let row = 0; row < Rows; ++row) {
      let text = '', colour = '';
      for (let column = 0; column < Columns; ++column) {
        const k = 2 * (row * Columns + column);
        text += screen.glyphs[screen.cells[k]];
        colour += Hex[screen.cells[k + 1] & 15];
      }
      rows.push(text);
      colours.push(colour);
    }
    return {
      rows: rows,
      colours: colours,
      cursor: { column: screen.cursor.column, row: screen.cursor.row },
      state: state,
      exitCode: exitCode,
    };
  }
  Object.defineProperty(window, 'transportScreen', { value: readScreen, writable: false, configurable: false });

  // --- Keys -----------------------------------------------------------------------------

  // The program's key for a keydown, or -1 when the browser keeps it.
  function programKey(event) {
    const buffer = program._transport_key_buffer();
    program.stringToUTF8(event.key || '', buffer, 60);
    program.stringToUTF8(event.code || '', buffer + 64, 60);
    return program._transport_key((event.ctrlKey ? 1 : 0) | (event.altKey ? 2 : 0) | (event.metaKey ? 4 : 0));
  }

  // A key for the program, queued behind the keys not yet read.
  function giveKey(key) {
    keys.push(key);
    if (hand !== null) {
      const give = hand;
      hand = null;
      state = 'running';
      give(keys.shift());
    }
  }

  // Keys are taken only from the focused console, each one queued so that none is lost
  // however fast they come.
  canvas.addEventListener('keydown', function (event) {
    if (state !== 'running' && state !== 'waiting') return;
    if (event.isComposing) return;
    const key = programKey(event);
    if (key < 0) return;
    event.preventDefault();
    giveKey(key);
  });

  // The keypad's keys as the keydowns of the same keys; "any" ("Пробел") is a space, which ends
  // a pause.
  function keypadKey(name) {
    if (name === 'any') return programKey({ key: ' ', code: 'Space' });
    if (/^[0-9]$/.test(name)) return programKey({ key: name, code: 'Digit' + name });
    if (name === '-') return programKey({ key: '-', code: 'Minus' });
    if (name === '+') return programKey({ key: '+', code: 'Equal' });
    if (name === 'M') return programKey({ key: 'M', code: 'KeyM' });  // a cost, a potential or F in M
    return programKey({ key: name, code: name });
  }
  keypad.addEventListener('mousedown', function (event) { event.preventDefault(); });  // the focus stays
  keypad.addEventListener('click', function (event) {
    const button = event.target.closest('button[data-key]');
    if (!button || program === null || (state !== 'running' && state !== 'waiting')) return;
    const key = keypadKey(button.dataset.key);
    if (key >= 0) giveKey(key);
  });

  canvas.addEventListener('focus', showStatus);
  canvas.addEventListener('blur', showStatus);
  canvas.addEventListener('mousedown', function () { canvas.focus(); });

  function showStatus() {
    if (state === 'loading' || state === 'ended') return;
    if (coarse.matches) {  // no keyboard: the keypad is the way in
      statusLine.textContent = '{{PagePressButtons}}';
      statusLine.classList.remove('unfocused');
      return;
    }
    const focused = document.activeElement === canvas;
    statusLine.textContent = focused ? '{{PageTypeOnKeyboard}}' : '{{PageClickScreen}}';
    statusLine.classList.toggle('unfocused', !focused);
  }

  // --- The program's side ---------------------------------------------------------------

  const hooks = {
    // The screen at a key wait; drawn when the program is about to wait, not for every key
    // typed ahead.
    transportShow: function (address) {
      const bytes = program.HEAPU8;
      screen.show(bytes.subarray(address, address + Columns * Rows * 2),
                  { column: bytes[address + Columns * Rows * 2], row: bytes[address + Columns * Rows * 2 + 1] },
                  keys.length === 0);
      keepCursorInView();
    },
    transportTakeKey: function () {
      return keys.length > 0 ? keys.shift() : -1;
    },
    transportWaitKey: function () {
      return new Promise(function (resolve) {
        hand = resolve;
        state = 'waiting';
        if (firstPrompt) {
          firstPrompt = false;
          performance.mark('transport-first-prompt');
        }
      });
    },
    transportDiscardKeys: function () {
      keys.length = 0;
    },
    transportEntered: function () {
      printButton.disabled = false;
    },
  };

  function run() {
    if (scorm !== null) takeProblem(scorm.name, scorm.bytes);  // a package practises its problem alone
    current = runToEnd();
    return current;
  }

  async function runToEnd() {
    keys.length = 0;
    exitCode = null;
    state = 'running';
    restartButton.hidden = true;
    printButton.disabled = true;
    reportLine.textContent = '';
    showScore('');
    showStatus();
    canvas.focus();
    const code = await program.ccall('transport_run', 'number', [], [], { async: true });
    hand = null;
    keys.length = 0;
    if (code < 0) return;  // given up for another run
    screen.draw();
    exitCode = code;
    state = 'ended';
    reportLine.textContent = program.UTF8ToString(program._transport_report()).trim();
    showScore(program.UTF8ToString(program._transport_score()).trimEnd());
    if (scorm !== null) scorm.ended(code, program._transport_score_percent());
    statusLine.classList.remove('unfocused');
    statusLine.textContent = Ends[code] ? fill('{{PageEndedBecause}}', code, Ends[code]) : fill('{{PageEnded}}', code);
    // The offer does not take the focus: keys still typed at the end must not start a new run
    // and lose the last screen. Tab reaches it from the console.
    restartButton.hidden = false;
  }

  restartButton.addEventListener('click', function () {
    if (state === 'ended') run();
  });

  // --- The transcript -------------------------------------------------------------------

  function saveText(text, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], { type: 'text/plain;charset=utf-8' }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
  }

  saveButton.addEventListener('click', function () {
    if (program === null) return;
    const address = program._transport_transcript();
    const size = program._transport_transcript_size();
    const text = new TextDecoder('utf-8').decode(program.HEAPU8.slice(address, address + size));
    saveText(text, 'transport-transcript.txt');
    if (state !== 'ended') canvas.focus();
  });

  // Gives the run going on up, and waits until it has stopped.
  async function abandon() {
    if (state !== 'running' && state !== 'waiting') return;
    keys.length = 0;
    keys.push(Abandon);
    if (hand !== null) {
      const give = hand;
      hand = null;
      give(keys.shift());
    }
    await current;
  }

  // --- Problem files --------------------------------------------------------------------

  function programText(text) {
    const size = program.lengthBytesUTF8(text) + 1;
    const address = program._transport_allocate(size);
    program.stringToUTF8(text, address, size);
    return address;
  }

  // A problem's text read: true when it is good and the next run starts from it; false with
  // the terminal's message for a file of that name below the console, and for a problem the
  // console cannot show the message and its solution in a frame under the console. A pasted or
  // linked problem's name is for the messages only: its printed solution is headed by the problem.
  function isFileName(fileName) { return fileName !== PastedName && fileName !== LinkedName; }
  function programBytes(bytes) {
    const address = program._transport_allocate(bytes.length);
    program.HEAPU8.set(bytes, address);
    return address;
  }
  function opened(result) {
    const old = document.getElementById('large-report');
    if (old) old.remove();
    reportLine.textContent = result === 1 ? '' : program.UTF8ToString(program._transport_refusal());
    if (result === 2) {
      const frame = document.createElement('iframe');
      frame.id = 'large-report';
      frame.title = '{{PageSolution}}';
      frame.className = 'large-report';
      frame.addEventListener('load', function () { frame.scrollIntoView(); });
      frame.srcdoc = program.UTF8ToString(program._transport_large_report());
      document.body.appendChild(frame);
    }
    return result === 1;
  }
  function takeProblem(fileName, bytes) {
    const name = programText(fileName);
    const text = programBytes(bytes);
    const result = program._transport_open(name, text, bytes.length, isFileName(fileName) ? 1 : 0);
    program._transport_release(text);
    program._transport_release(name);
    return opened(result);
  }
  // A chosen file, read as the terminal reads one: a piece at a time, no further than the
  // program finds it wrong.
  const FilePiece = 1 << 20;
  async function readProblem(file) {
    const name = programText(file.name);
    program._transport_read_begin(name);
    program._transport_release(name);
    for (let at = 0; at < file.size; at += FilePiece) {
      const bytes = new Uint8Array(await file.slice(at, at + FilePiece).arrayBuffer());
      const text = programBytes(bytes);
      const more = program._transport_read_piece(text, bytes.length);
      program._transport_release(text);
      if (!more) break;
    }
    return opened(program._transport_read_end(1));
  }

  // A problem file chosen, pasted or linked: a good one starts a new run as if its values had
  // been typed (the run going on is given up); a wrong one gets the terminal's message and the
  // run goes on.
  async function openBytes(fileName, bytes) {
    if (program === null || state === 'loading' || scorm !== null) return;
    startOpened(takeProblem(fileName, bytes));
  }
  async function startOpened(good) {
    if (!good) {
      if (state !== 'ended') canvas.focus();
      return;
    }
    await abandon();
    run();
  }

  async function openProblem(file) {
    if (program === null || state === 'loading' || scorm !== null) return;
    startOpened(await readProblem(file));
  }

  function textBytes(text) {
    return new TextEncoder().encode(text).subarray(0, program._transport_file_bytes());
  }

  // --- Pasted and linked problems -------------------------------------------------------

  const PastedName = '{{PagePastedName}}';
  const LinkedName = '{{PageLinkedName}}';

  document.addEventListener('paste', function (event) {
    if (program === null || !event.clipboardData) return;
    event.preventDefault();
    openBytes(PastedName, textBytes(event.clipboardData.getData('text/plain')));
  });
  pasteButton.addEventListener('click', async function () {
    if (program === null) return;
    let text = null;
    try {
      text = await navigator.clipboard.readText();
    } catch (error) {
      text = window.prompt('{{PagePastePrompt}}', '');
    }
    if (text !== null) openBytes(PastedName, textBytes(text));
  });

  // The address after #: the file format with its white space written as , or _.
  function linkedText(hash) {
    let text = hash.replace(/^#/, '');
    try { text = decodeURIComponent(text); } catch (error) { /* kept as it is */ }
    return text.replace(/[,_]/g, ' ');
  }
  window.addEventListener('hashchange', function () {
    if (location.hash.length > 1) openBytes(LinkedName, textBytes(linkedText(location.hash)));
  });

  openButton.addEventListener('click', function () { fileInput.click(); });
  fileInput.addEventListener('change', function () {
    const file = fileInput.files[0];
    fileInput.value = '';  // the same file can be chosen again
    if (file) openProblem(file);
  });

  // --- The solution ---------------------------------------------------------------------

  // The solution of the run's problem, the page of --solve --format html, printed from a
  // frame of its own.
  printButton.addEventListener('click', function () {
    if (program === null) return;
    const html = program.UTF8ToString(program._transport_solution());
    if (html === '') return;
    const old = document.getElementById('solution');
    if (old) old.remove();
    const frame = document.createElement('iframe');
    frame.id = 'solution';
    frame.title = '{{PageSolution}}';
    frame.className = 'solution';
    frame.addEventListener('load', function () {
      frame.contentWindow.focus();
      frame.contentWindow.print();
      if (state !== 'ended') canvas.focus();
    });
    frame.srcdoc = html;
    document.body.appendChild(frame);
  });

  // --- Practice -------------------------------------------------------------------------

  // The practice button turns the runs into practice runs and back; the new run starts on the
  // current run's problem once it is entered (typed, opened or pasted), else from the first
  // question. The keypad gets the hint key (F1) and PgDn (the next part of a text too long for
  // its place) while it is on; Esc and the space key (the end of the cycle's marking) are there
  // already.
  const practiceButton = document.getElementById('practice');
  const scoreBox = document.getElementById('score');
  const hintKey = keypad.querySelector('button[data-key="F1"]');
  const moreKey = keypad.querySelector('button[data-key="PageDown"]');
  let practice = false;

  // The score of a practice run, where the run's report stands; the console is fitted again to
  // the room left.
  function showScore(text) {
    if (scoreBox.textContent === text && scoreBox.hidden === (text === '')) return;
    scoreBox.textContent = text;
    scoreBox.hidden = text === '';
    fit();
  }

  // The score's columns fit the panel's width: its type is made smaller down to a legible
  // size; below that its lines wrap.
  const ScoreType = 14, LeastScoreType = 9;
  const measure = document.createElement('canvas').getContext('2d');
  function fitScore() {
    if (scoreBox.hidden) return;
    measure.font = ScoreType + 'px ' + getComputedStyle(scoreBox).fontFamily;
    const wide = Math.max(...scoreBox.textContent.split('\n').map(line => measure.measureText(line).width));
    const room = scoreBox.parentElement.clientWidth - 2;
    const type = wide <= room ? ScoreType : Math.max(LeastScoreType, Math.floor(ScoreType * room / wide * 10) / 10);
    scoreBox.style.fontSize = type + 'px';
  }


  practiceButton.addEventListener('click', async function () {
    if (program === null || state === 'loading') return;
    practice = !practice;
    practiceButton.setAttribute('aria-pressed', practice ? 'true' : 'false');
    hintKey.hidden = !practice;
    moreKey.hidden = !practice;
    program._transport_practice(practice ? 1 : 0);
    await abandon();
    run();
  });

  // A click or a tap on the console: the cell under it, as the key that points at it (the
  // program takes it only where it chooses a cell).
  canvas.addEventListener('click', function (event) {
    if (program === null || (state !== 'running' && state !== 'waiting')) return;
    const r = canvas.getBoundingClientRect();
    const column = Math.floor((event.clientX - r.left) / r.width * Columns) + 1;
    const row = Math.floor((event.clientY - r.top) / r.height * Rows) + 1;
    const key = program._transport_point(column, row);
    if (key >= 0) giveKey(key);
  });

  // --- Start ----------------------------------------------------------------------------

  fit();
  createTransport(hooks).then(function (instance) {
    program = instance;
    program._transport_language(Object.keys(PageTexts).indexOf(PageLanguage));
    for (let b = 0; b < 256; ++b) screen.glyphs[b] = String.fromCodePoint(program._transport_glyph(b));
    fit();
    if (TransportScorm !== null) scorm = TransportScorm.begin(program);
    // A problem in the address opens as a file would; a wrong one leaves its message and the
    // run starts from the first question.
    const refused = scorm === null && location.hash.length > 1 && !takeProblem(LinkedName, textBytes(linkedText(location.hash)));
    const message = reportLine.textContent;
    run();
    if (refused) reportLine.textContent = message;
  }, function (error) {
    statusLine.textContent = fill('{{PageNotStarted}}', error);
  });
})();

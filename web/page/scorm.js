// The page inside a SCORM 1.2 package (transport --scorm): the package's problems are written
// into the page (the element #transport-package); the page finds the LMS's API object as the
// standard says (window.parent upwards, then the opener's chain), calls LMSInitialize once,
// reads what the LMS keeps of the student (cmi.core.student_id, lesson_status, score.raw,
// entry, lesson_mode) and runs practice on the student's problem alone (a stable hash of the
// id modulo the number of problems, whatever the session). What the session writes:
//   a normal session with no result yet (lesson_status not passed, failed or completed): the
//     first completed run is scored, score.raw (per cent of the steps right at the first try),
//     score.min, score.max, lesson_status (passed or failed against the mastery score),
//     session_time, then LMSCommit; left before that: incomplete, exit suspend, session_time,
//     LMSCommit;
//   a normal session after a recorded result, and review or browse: nothing; its runs are
//     practice, and the page says so.
// LMSFinish ends every opened session once, when the page is left. The language button is not
// offered under an LMS: opening the page again would end the session. Every API error leaves
// the practice going and says that the score was not saved; an LMS that does not open the
// session leaves the problem the student's all the same.
// TransportScorm is null on a page that is not in a package: the page then behaves as always.
const TransportScorm = (function () {
  'use strict';

  // Every text this script shows: each quoted {{...}} is a text of the catalogue, put in when
  // the page is built; {1}, {2} stand for its values.
  function fill(text, ...values) {
    return text.replace(/\{([1-9])\}/g, function (place, k) {
      return k <= values.length ? String(values[k - 1]) : place;
    });
  }
  const Texts = {
    variant: function (name) { return fill('{{PageScormVariant}}', name); },
    noLms: '{{PageScormNoLms}}',
    score: function (raw, pass, passed) {
      return fill(passed ? '{{PageScormPassed}}' : '{{PageScormFailed}}', raw, pass);
    },
    saved: '{{PageScormSaved}}',
    notSaved: function (why) { return fill('{{PageScormNotSaved}}', why); },
    unanswered: '{{PageScormUnanswered}}',
    notScored: '{{PageScormNotScored}}',
    recorded: function (status, raw) {
      const word = { passed: '{{PageScormStatusPassed}}', failed: '{{PageScormStatusFailed}}',
                     completed: '{{PageScormStatusCompleted}}' }[status];
      return fill('{{PageScormRecorded}}', raw === '' ? word : fill('{{PageScormRecordedScore}}', raw, word));
    },
    practice: '{{PageScormPractice}}',
    review: '{{PageScormReview}}',
    browse: '{{PageScormBrowse}}',
    refused: function (why) { return fill('{{PageScormRefused}}', why); },
    resumed: '{{PageScormResumed}}',
  };

  const element = document.getElementById('transport-package');
  if (element === null) return null;
  let data = null;
  try {
    data = JSON.parse(element.textContent);
  } catch (error) {
    return null;
  }
  if (!data || !Array.isArray(data.problems) || data.problems.length === 0) return null;

  const MaxParents = 500;  // how far up the chain of parent windows the API is looked for

  function apiOf(start) {
    let win = start;
    for (let step = 0; win && step <= MaxParents; ++step) {
      try {
        if (win.API) return win.API;
      } catch (error) { /* a window of another origin: not the LMS's */ }
      if (win.parent === win) break;
      win = win.parent;
    }
    return null;
  }

  function findApi() {
    const api = apiOf(window);
    if (api !== null) return api;
    try {
      return window.opener ? apiOf(window.opener) : null;
    } catch (error) {
      return null;
    }
  }

  // FNV-1a (32 bits) of the id's UTF-8 bytes: the same variant for a student on every attempt.
  function variantOf(id, count) {
    let hash = 0x811c9dc5;
    for (const byte of new TextEncoder().encode(id)) {
      hash ^= byte;
      hash = Math.imul(hash, 0x01000193) >>> 0;
    }
    return hash % count;
  }

  function bytesOf(base64) {
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let k = 0; k < text.length; ++k) bytes[k] = text.charCodeAt(k);
    return bytes;
  }

  // HHHH:MM:SS.SS
  function timespan(milliseconds) {
    const hundredths = Math.floor(milliseconds / 10);
    const pad = function (n, width) { return String(n).padStart(width, '0'); };
    return pad(Math.min(9999, Math.floor(hundredths / 360000)), 4) + ':' + pad(Math.floor(hundredths / 6000) % 60, 2) +
           ':' + pad(Math.floor(hundredths / 100) % 60, 2) + '.' + pad(hundredths % 100, 2);
  }

  // The LMS's side, looked for at once: under an LMS the language button is not offered, since
  // the page opened again in the other language would end the session and need another.
  let api = findApi();
  if (api !== null) document.getElementById('language').hidden = true;

  // The student's id kept for this tab, so that a reload the LMS does not open a session for
  // still practises the student's problem.
  const StudentKey = 'transport-scorm-student';
  function remember(id) {
    try { window.sessionStorage.setItem(StudentKey, id); } catch (error) { /* no storage: not kept */ }
  }
  function remembered() {
    try { return window.sessionStorage.getItem(StudentKey); } catch (error) { return null; }
  }

  let failure = null;   // the first API error, as the LMS tells it
  let scoring = false;  // this session scores its first completed run
  let scored = false;   // and has scored it
  let finished = false;
  const started = Date.now();
  let line = null;

  function show(text) {
    if (line === null) {
      line = document.createElement('span');
      line.id = 'scorm-status';
      line.setAttribute('role', 'status');
      document.getElementById('panel').appendChild(line);
    }
    line.textContent = text;
  }

  // The LMS's error after a call: null for none.
  function lastError() {
    const code = String(api.LMSGetLastError());
    return code !== '0' && code !== '' ? code + ' ' + String(api.LMSGetErrorString(code)) : null;
  }

  // One call of the API: its result, or null after an error (kept in failure).
  function call(name, argument, value) {
    if (api === null) return null;
    let result = null;
    try {
      result = value === undefined ? api[name](argument) : api[name](argument, value);
      const error = lastError();
      if (error !== null) {
        if (failure === null) failure = error;
        return null;
      }
    } catch (error) {
      if (failure === null) failure = String(error);
      return null;
    }
    if (result === false || result === 'false') {
      if (failure === null) failure = name + ': ' + Texts.unanswered;
      return null;
    }
    return String(result);
  }

  // A value the LMS may not keep: '' without counting as a failure.
  function read(name) {
    const before = failure;
    const value = call('LMSGetValue', name);
    failure = before;
    return value === null ? '' : value;
  }

  function leave() {
    if (finished || api === null) return;
    finished = true;
    if (scoring && !scored) {
      call('LMSSetValue', 'cmi.core.lesson_status', 'incomplete');
      call('LMSSetValue', 'cmi.core.exit', 'suspend');
      call('LMSSetValue', 'cmi.core.session_time', timespan(Date.now() - started));
      call('LMSCommit', '');
    }
    call('LMSFinish', '');
  }

  // The session as the LMS opens it: the student's id (null for none), the line the page shows
  // after the problem's name (note) and after the score of a run that is not scored (after).
  function open() {
    if (api === null) return { id: null, note: ' ' + Texts.noLms, after: ' ' + Texts.noLms };
    if (call('LMSInitialize', '') === null) {
      // Not opened (an LMS that takes one LMSInitialize a launch, say): nothing is written and
      // LMSFinish is not called; the id as the LMS still tells it, or as this tab kept it.
      const why = failure;
      let id = null;
      try {
        const told = String(api.LMSGetValue('cmi.core.student_id'));
        if (told !== '' && lastError() === null) id = told;
      } catch (error) { /* no answer */ }
      api = null;
      return { id: id !== null ? id : remembered(), note: ' ' + Texts.refused(why), after: ' ' + Texts.refused(why) };
    }
    const id = read('cmi.core.student_id');
    remember(id);
    const mode = read('cmi.core.lesson_mode');
    const status = read('cmi.core.lesson_status');
    const raw = read('cmi.core.score.raw');
    const entry = read('cmi.core.entry');
    if (mode === 'review') return { id: id, note: ' ' + Texts.review, after: ' ' + Texts.review };
    if (mode === 'browse') return { id: id, note: ' ' + Texts.browse, after: ' ' + Texts.browse };
    if (status === 'passed' || status === 'failed' || status === 'completed')
      return { id: id, note: ' ' + Texts.recorded(status, raw), after: ' ' + Texts.practice };
    scoring = true;
    return { id: id, note: entry === 'resume' && status === 'incomplete' ? ' ' + Texts.resumed : '', after: '' };
  }

  return {
    // Called once the program is loaded: the LMS's side opened, the student's problem chosen,
    // the page's ways to another problem hidden. Returns what page.js asks of the package.
    begin: function (program) {
      const session = open();
      const mastery = api !== null ? Number.parseFloat(read('cmi.student_data.mastery_score')) : NaN;
      const pass = Number.isFinite(mastery) ? mastery : Number(data.pass);
      const problem = data.problems[session.id !== null ? variantOf(session.id, data.problems.length) : 0];
      for (const name of ['open-problem', 'paste-problem', 'practice']) document.getElementById(name).hidden = true;
      for (const key of ['F1', 'PageDown']) {
        const button = document.querySelector('#keypad button[data-key="' + key + '"]');
        if (button) button.hidden = false;
      }
      program._transport_practice(1);
      show(Texts.variant(problem.name) + session.note);
      window.addEventListener('pagehide', leave);
      window.addEventListener('beforeunload', leave);
      return {
        name: problem.name,
        bytes: bytesOf(problem.text),
        // The end of a run: its exit code and the per cent right at the first try (-1 for none).
        ended: function (code, percent) {
          if (code !== 0 || percent < 0) return;
          const passed = percent >= pass;
          const score = Texts.score(percent, pass, passed);
          if (!scoring) {
            show(score + session.after);
            return;
          }
          if (scored) {
            show(score + ' ' + Texts.notScored);
            return;
          }
          scored = true;
          call('LMSSetValue', 'cmi.core.score.raw', String(percent));
          call('LMSSetValue', 'cmi.core.score.min', '0');
          call('LMSSetValue', 'cmi.core.score.max', '100');
          call('LMSSetValue', 'cmi.core.lesson_status', passed ? 'passed' : 'failed');
          call('LMSSetValue', 'cmi.core.session_time', timespan(Date.now() - started));
          call('LMSCommit', '');
          show(score + ' ' + (failure === null ? Texts.saved : Texts.notSaved(failure)));
        },
      };
    },
  };
})();

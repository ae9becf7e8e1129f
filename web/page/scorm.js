// The page inside a SCORM 1.2 package (transport --scorm): the package's problems are written
// into the page (the element #transport-package); the page finds the LMS's API object as the
// standard says (window.parent upwards, then the opener's chain), calls LMSInitialize, chooses
// the student's problem from cmi.core.student_id (a stable hash modulo the number of problems)
// and runs practice on it alone. The first completed run of the attempt is scored: score.raw
// (per cent of the steps right at the first try), score.min, score.max, lesson_status
// (passed or failed against the mastery score), session_time, then LMSCommit; when the page
// is left, an unfinished attempt is left incomplete, and LMSFinish ends it. Every API error
// leaves the practice going and says that the score was not saved.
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

  let api = null;
  let failure = null;   // the first API error, as the LMS tells it
  let scored = false;   // the first completed run has been scored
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

  // One call of the API: its result, or null after an error (kept in failure).
  function call(name, argument, value) {
    if (api === null) return null;
    let result = null;
    try {
      result = value === undefined ? api[name](argument) : api[name](argument, value);
      const code = String(api.LMSGetLastError());
      if (code !== '0' && code !== '') {
        if (failure === null) failure = code + ' ' + String(api.LMSGetErrorString(code));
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

  function leave() {
    if (finished || api === null) return;
    finished = true;
    if (!scored) {
      call('LMSSetValue', 'cmi.core.lesson_status', 'incomplete');
      call('LMSSetValue', 'cmi.core.exit', 'suspend');
      call('LMSSetValue', 'cmi.core.session_time', timespan(Date.now() - started));
      call('LMSCommit', '');
    }
    call('LMSFinish', '');
  }

  return {
    // Called once the program is loaded: the LMS's side opened, the student's problem chosen,
    // the page's ways to another problem hidden. Returns what page.js asks of the package.
    begin: function (program) {
      api = findApi();
      let id = '';
      if (api !== null && call('LMSInitialize', '') !== null) {
        id = call('LMSGetValue', 'cmi.core.student_id') || '';
      } else {
        api = null;
      }
      const before = failure;  // a mastery score the LMS does not keep is no fault
      const mastery = api !== null ? Number.parseFloat(call('LMSGetValue', 'cmi.student_data.mastery_score') || '') : NaN;
      failure = before;
      const pass = Number.isFinite(mastery) ? mastery : Number(data.pass);
      const problem = data.problems[api !== null ? variantOf(id, data.problems.length) : 0];
      for (const name of ['open-problem', 'paste-problem', 'practice']) document.getElementById(name).hidden = true;
      for (const key of ['F1', 'PageDown']) {
        const button = document.querySelector('#keypad button[data-key="' + key + '"]');
        if (button) button.hidden = false;
      }
      program._transport_practice(1);
      show(Texts.variant(problem.name) + (api === null ? ' ' + Texts.noLms : ''));
      window.addEventListener('pagehide', leave);
      window.addEventListener('beforeunload', leave);
      return {
        name: problem.name,
        bytes: bytesOf(problem.text),
        // The end of a run: its exit code and the per cent right at the first try (-1 for none).
        ended: function (code, percent) {
          if (code !== 0 || percent < 0) return;
          const passed = percent >= pass;
          if (scored) {
            show(Texts.score(percent, pass, passed) + ' ' + Texts.notScored);
            return;
          }
          scored = true;
          if (api === null) {
            show(Texts.score(percent, pass, passed) + ' ' + Texts.noLms);
            return;
          }
          call('LMSSetValue', 'cmi.core.score.raw', String(percent));
          call('LMSSetValue', 'cmi.core.score.min', '0');
          call('LMSSetValue', 'cmi.core.score.max', '100');
          call('LMSSetValue', 'cmi.core.lesson_status', passed ? 'passed' : 'failed');
          call('LMSSetValue', 'cmi.core.session_time', timespan(Date.now() - started));
          call('LMSCommit', '');
          show(Texts.score(percent, pass, passed) + ' ' + (failure === null ? Texts.saved : Texts.notSaved(failure)));
        },
      };
    },
  };
})();

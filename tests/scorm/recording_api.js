// A SCORM 1.2 run-time as many LMSs have it, for the package's browser tests: one object for
// the whole of a launch that keeps the student's data from one session to the next (an
// LMSInitialize after LMSFinish opens a new session on the same data, as a page reloaded in
// its frame gets), or, with once set, takes one LMSInitialize a launch. Outside a session
// every call but the error calls fails with 301. What it keeps comes in as `kept` and is read
// back with its kept().
function RecordingApi(kept, once) {
  'use strict';
  const Errors = {
    '0': 'No error', '101': 'General exception', '201': 'Invalid argument error',
    '301': 'Not initialized', '401': 'Not implemented error', '403': 'Element is read only',
    '405': 'Incorrect data type',
  };
  const Statuses = ['passed', 'completed', 'failed', 'incomplete', 'browsed', 'not attempted'];
  const cmi = {
    'cmi.core.student_id': kept.student_id, 'cmi.core.student_name': 'Test, Student',
    'cmi.core.lesson_status': kept.lesson_status || 'not attempted', 'cmi.core.entry': kept.entry || '',
    'cmi.core.lesson_mode': kept.lesson_mode || 'normal', 'cmi.core.credit': 'credit',
    'cmi.core.score.raw': kept.score_raw || '', 'cmi.core.score.min': '', 'cmi.core.score.max': '',
    'cmi.core.exit': '', 'cmi.core.session_time': '', 'cmi.suspend_data': kept.suspend_data || '',
    'cmi.student_data.mastery_score': '60',
  };
  const Writable = ['cmi.core.score.raw', 'cmi.core.score.min', 'cmi.core.score.max', 'cmi.core.lesson_status',
                    'cmi.core.exit', 'cmi.core.session_time', 'cmi.suspend_data'];
  let open = false;
  let opened = 0;
  let error = '0';
  function fail(code) {
    error = code;
    return 'false';
  }
  this.LMSInitialize = function (argument) {
    if (argument !== '') return fail('201');
    if (open || (once && opened > 0)) return fail('101');
    open = true;
    ++opened;
    error = '0';
    return 'true';
  };
  this.LMSGetValue = function (name) {
    if (!open) {
      error = '301';
      return '';
    }
    if (!(name in cmi)) {
      error = '401';
      return '';
    }
    error = '0';
    return cmi[name];
  };
  this.LMSSetValue = function (name, value) {
    if (!open) return fail('301');
    if (!(name in cmi)) return fail('401');
    if (!Writable.includes(name)) return fail('403');
    if (name === 'cmi.core.lesson_status' && !Statuses.slice(0, 5).includes(value)) return fail('405');
    cmi[name] = String(value);
    error = '0';
    return 'true';
  };
  this.LMSCommit = function (argument) {
    if (argument !== '') return fail('201');
    if (!open) return fail('301');
    error = '0';
    return 'true';
  };
  this.LMSFinish = function (argument) {
    if (argument !== '') return fail('201');
    if (!open) return fail('301');
    open = false;
    cmi['cmi.core.entry'] = cmi['cmi.core.exit'] === 'suspend' ? 'resume' : '';
    cmi['cmi.core.exit'] = '';
    error = '0';
    return 'true';
  };
  this.LMSGetLastError = function () { return error; };
  this.LMSGetErrorString = function (code) { return Errors[code] || ''; };
  this.LMSGetDiagnostic = function (code) { return Errors[code] || ''; };
  this.kept = function () {
    return {
      student_id: cmi['cmi.core.student_id'], lesson_status: cmi['cmi.core.lesson_status'],
      score_raw: cmi['cmi.core.score.raw'], entry: cmi['cmi.core.entry'], suspend_data: cmi['cmi.suspend_data'],
    };
  };
}

# The SCORM 1.2 package in headless Chromium with a real SCORM 1.2 run-time as the LMS side
# (scorm-again from the npm registry, its version pinned in package-lock.json and installed
# with npm ci): the package made by transport --scorm, unpacked and served by a local HTTP
# server, launched in a frame of an LMS page that puts the run-time's API on window.API and
# records every call; a practice run done with keys (and clicks on the cells where the page
# takes them):
#   right    every step right at the first try: score.raw 100, min 0, max 100, passed,
#            session_time, LMSCommit; a second run is not scored; leaving calls LMSFinish
#   mistakes the potentials and F wrong at first: 9 of 17 steps, score.raw 53 under the mastery
#            score 60: failed
#   middle   another student gets the package's other problem; left after the first plan:
#            incomplete, exit suspend, session_time, LMSCommit, LMSFinish, and no score
#   alone    the packaged page opened without an LMS: the practice runs on the first problem
#            and says that the score is not saved
#
# scorm_case.py PAGE MODEL_SCREENS CASE TRANSPORT LMS_DIR
import functools
import http.server
import json
import os
import re
import shutil
import subprocess
import sys
import threading
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'web'))
import browser  # noqa: E402
from browser import Failure  # noqa: E402
from practice_case import ask, answer, click_cell, cell_left, cost_row, plan_row, at_pause  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PROBLEM = '2 2\n30 20\n25 25\n1 2\n2 5\n'          # the practice's 2x2: 17 steps
OTHER = '2 3\n123 77\n50 50 100\n1 2 3\n4 5 6\n'
STEPS = 17


def expect(condition, message):
    if not condition:
        raise Failure(message)


def variant(student, count):
    """The page's choice: FNV-1a (32 bits) of the id's UTF-8 bytes modulo the count."""
    h = 0x811c9dc5
    for byte in student.encode('utf-8'):
        h = ((h ^ byte) * 0x01000193) & 0xffffffff
    return h % count


def student_for(index, count):
    return next('student-%d' % n for n in range(1000) if variant('student-%d' % n, count) == index)


def run_time(lms_dir):
    """scorm-again as the lock file pins it, installed with npm ci once."""
    lock = json.load(open(os.path.join(HERE, 'package-lock.json')))
    version = lock['packages']['node_modules/scorm-again']['version']
    installed = os.path.join(lms_dir, 'node_modules', 'scorm-again', 'package.json')
    if not os.path.exists(installed) or json.load(open(installed))['version'] != version:
        os.makedirs(lms_dir, exist_ok=True)
        for name in ('package.json', 'package-lock.json'):
            shutil.copy(os.path.join(HERE, name), lms_dir)
        subprocess.run(['npm', 'ci', '--ignore-scripts', '--no-audit', '--no-fund'], cwd=lms_dir, check=True,
                       stdout=subprocess.DEVNULL)
    return os.path.join(lms_dir, 'node_modules', 'scorm-again', 'dist', 'scorm12.js')


LMS_PAGE = '''<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>LMS</title>
<script src="scorm12.js"></script>
<script>
window.calls = [];
const student = new URLSearchParams(location.search).get('student');
window.API = new Scorm12API({logLevel: 5, autocommit: false});
window.API.cmi.core.student_id = student;
window.API.cmi.core.student_name = 'Test, Student';
for (const name of ['LMSInitialize', 'LMSCommit', 'LMSFinish'])
  window.API.on(name, function () { window.calls.push([name]); });
window.API.on('LMSSetValue.cmi.*', function (element, value) { window.calls.push(['LMSSetValue', element, value]); });
</script></head>
<body><iframe id="sco" src="package/transport.html" style="width:1100px;height:800px"></iframe></body></html>
'''


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Site:
    """The LMS page, the run-time and the unpacked package on a local HTTP server."""

    def __init__(self, page_path, transport, work, lms_dir, files):
        # The program finds the page beside it, as in a folder where both were put.
        folder = os.path.join(work, 'bin')
        os.makedirs(folder)
        shutil.copy(transport, folder)
        shutil.copy(page_path, os.path.join(folder, 'transport.html'))
        transport = os.path.join(folder, os.path.basename(transport))
        site = os.path.join(work, 'site')
        os.makedirs(site)
        paths = []
        for name, text in files:
            paths.append(os.path.join(work, name))
            open(paths[-1], 'w').write(text)
        package = os.path.join(work, 'package.zip')
        made = subprocess.run([transport, '--scorm', package] + paths, capture_output=True, text=True)
        expect(made.returncode == 0, 'transport --scorm failed: %s' % made.stderr)
        with zipfile.ZipFile(package) as z:
            expect(z.testzip() is None, 'the zip is sound')
            z.extractall(os.path.join(site, 'package'))
        shutil.copy(run_time(lms_dir), site)
        open(os.path.join(site, 'lms.html'), 'w').write(LMS_PAGE)
        handler = functools.partial(QuietHandler, directory=site)
        self.server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = 'http://127.0.0.1:%d/' % self.server.server_address[1]

    def close(self):
        self.server.shutdown()


def open_package(page):
    page.wait_for(lambda: page.driver.find_elements('id', 'sco') or None, 'the frame')
    page.driver.switch_to.frame('sco')
    page.wait_state('waiting')
    page.focus_console()


def calls(page):
    page.driver.switch_to.default_content()
    got = page.driver.execute_script('return window.calls;')
    page.driver.switch_to.frame('sco')
    return got


def set_values(recorded):
    return [(c[1], c[2]) for c in recorded if c[0] == 'LMSSetValue']


def status_line(page):
    return page.driver.execute_script('const s = document.getElementById("scorm-status"); return s && s.textContent;')


def practice_run(page, mistakes):
    """The 2x2 problem practised to its end; with mistakes the potentials and F are wrong first."""
    def value(question, right, wrong):
        ask(page, question)
        if mistakes:
            page.type(wrong)
            page.press('Enter')
            ask(page, 'Неверно')
        page.type(right)
        page.press('Enter')
    answer(page, 'План A1-B1:', '25', 'Enter')
    answer(page, 'План A1-B2:', '5', 'Enter')
    answer(page, 'План A2-B1:', 'Enter')
    answer(page, 'План A2-B2:', '20', 'Enter')
    value('alfa2:', '3', '7')
    value('betta1:', '1', '4')
    value('betta2:', '2', '9')
    value('F1:', '135', '130')
    page.wait('the first pause', at_pause)
    page.press('Space')
    answer(page, 'Оценка A2-B1:', '-', '2', 'Enter')
    ask(page, 'Вводимая клетка:')
    click_cell(page, cell_left(1) + 5, cost_row(2))
    ask(page, 'Цикл:')
    for i, j in ((1, 1), (1, 2), (2, 2)):
        click_cell(page, cell_left(j) + 1, cost_row(i) if (i + j) % 2 == 0 else plan_row(i))
    page.press('Space')
    page.wait('the second pause', at_pause)
    page.press('Space')
    answer(page, 'Тета:', '20', 'Enter')
    value('alfa2:', '1', '5')
    value('betta1:', '1', '3')
    value('betta2:', '2', '6')
    value('F2:', '95', '90')
    page.wait('the third pause', at_pause)
    page.press('Space')
    answer(page, 'Оценка A2-B2:', '2', 'Enter')
    page.wait('the last pause', at_pause)
    page.press('Space')
    screen = page.wait_state('ended')
    expect(screen['exitCode'] == 0, 'the practice ends with exit 0, not %s' % screen['exitCode'])


def leave(page):
    page.driver.switch_to.default_content()
    page.driver.execute_script('document.getElementById("sco").src = "about:blank";')
    got = page.wait_for(lambda: (lambda c: c if c and c[-1] == ['LMSFinish'] else None)(
        page.driver.execute_script('return window.calls;')), 'LMSFinish')
    return got


def scored(page_path, transport, work, lms_dir, mistakes):
    site = Site(page_path, transport, work, lms_dir, [('a.txt', PROBLEM), ('b.txt', OTHER)])
    try:
        with browser.Page(site.url + 'lms.html?student=' + student_for(0, 2), 1280, 900) as page:
            open_package(page)
            expect(page.element('open-problem').is_displayed() is False and
                   page.element('paste-problem').is_displayed() is False and
                   page.element('practice').is_displayed() is False,
                   'the package offers no other problem and no way out of practice')
            ask(page, 'План A1-B1:')
            practice_run(page, mistakes)
            right = STEPS - (8 if mistakes else 0)
            raw = (200 * right + STEPS) // (2 * STEPS)
            status = 'failed' if raw < 60 else 'passed'
            expect(raw == (53 if mistakes else 100), 'the expected score %d' % raw)
            recorded = page.wait_for(lambda: (lambda c: c if ['LMSCommit'] in c else None)(calls(page)), 'LMSCommit')
            expect(recorded[0] == ['LMSInitialize'], 'LMSInitialize first: %r' % recorded)
            values = set_values(recorded)
            expect([v for v in values if v[0] != 'cmi.core.session_time'] == [
                ('cmi.core.score.raw', str(raw)), ('cmi.core.score.min', '0'), ('cmi.core.score.max', '100'),
                ('cmi.core.lesson_status', status)], 'the values set at the end: %r' % values)
            times = [v for k, v in values if k == 'cmi.core.session_time']
            expect(len(times) == 1 and re.fullmatch(r'\d{4}:\d{2}:\d{2}\.\d{2}', times[0]), 'session_time %r' % times)
            expect(recorded.index(['LMSCommit']) == len(recorded) - 1, 'LMSCommit after the values: %r' % recorded)
            shown = status_line(page)
            expect(('Результат: %d из 100' % raw) in shown and 'Результат сохранён' in shown, 'the page shows %r' % shown)
            # A second run practises the same problem and is not scored.
            page.element('restart').click()
            ask(page, 'План A1-B1:')
            practice_run(page, False)
            page.wait('the second run said to be not scored', lambda s: 'не оценивается' in (status_line(page) or ''))
            expect(calls(page) == recorded, 'the second run sends nothing: %r' % calls(page))
            final = leave(page)
            expect(final[:-1] == recorded, 'leaving a scored attempt only finishes it: %r' % final)
            page.driver.switch_to.default_content()
            cmi = page.driver.execute_script('return [API.cmi.core.score.raw, API.cmi.core.lesson_status];')
            expect(cmi == [str(raw), status], 'the run-time keeps %r' % cmi)
    finally:
        site.close()


def right(page_path, model_screens, work, args):
    transport = args[0]
    scored(page_path, transport, work, args[1], False)


def mistakes(page_path, model_screens, work, args):
    transport = args[0]
    scored(page_path, transport, work, args[1], True)


def middle(page_path, model_screens, work, args):
    transport = args[0]
    site = Site(page_path, transport, work, args[1], [('a.txt', PROBLEM), ('b.txt', OTHER)])
    try:
        with browser.Page(site.url + 'lms.html?student=' + student_for(1, 2), 1280, 900) as page:
            open_package(page)
            screen = ask(page, 'План A1-B1:')
            expect(any('123' in row for row in screen['rows']) and 'b.txt' in status_line(page),
                   'the other student practises b.txt:\n%s' % browser.show(screen))
            page.type('50')
            page.press('Enter')
            ask(page, 'План A1-B2:')
            final = leave(page)
            expect(final[0] == ['LMSInitialize'], 'LMSInitialize first: %r' % final)
            values = dict(set_values(final))
            expect(values.get('cmi.core.lesson_status') == 'incomplete' and values.get('cmi.core.exit') == 'suspend' and
                   'cmi.core.score.raw' not in values and
                   re.fullmatch(r'\d{4}:\d{2}:\d{2}\.\d{2}', values.get('cmi.core.session_time', '')),
                   'left in the middle: %r' % final)
            expect(final[-2:] == [['LMSCommit'], ['LMSFinish']], 'LMSCommit, then LMSFinish: %r' % final)
    finally:
        site.close()


def alone(page_path, model_screens, work, args):
    transport = args[0]
    site = Site(page_path, transport, work, args[1], [('a.txt', PROBLEM), ('b.txt', OTHER)])
    try:
        with browser.Page(site.url + 'package/transport.html', 1280, 900) as page:
            page.wait_state('waiting')
            page.focus_console()
            ask(page, 'План A1-B1:')
            expect('не сохраняется' in status_line(page), 'the page says the score is not saved: %r' % status_line(page))
    finally:
        site.close()


CASES = {f.__name__: f for f in (right, mistakes, middle, alone)}

if __name__ == '__main__':
    browser.run_cases(CASES, 'scorm ')

# The SCORM 1.2 package in headless Chromium with a real SCORM 1.2 run-time as the LMS side
# (scorm-again from the npm registry, its version pinned in package-lock.json and installed
# with npm ci): the package made by transport --scorm, unpacked and served by a local HTTP
# server, launched in a frame of an LMS page (lms.html) that puts the run-time's API on
# window.API and records every call; a practice run done with keys (and clicks on the cells
# where the page takes them):
#   right    every step right at the first try: score.raw 100, min 0, max 100, passed,
#            session_time, LMSCommit; a second run is not scored; leaving calls LMSFinish
#   mistakes the potentials and F wrong at first: 9 of 17 steps, score.raw 53 under the mastery
#            score 60: failed
#   middle   another student gets the package's other problem; left after the first plan:
#            incomplete, exit suspend, session_time, LMSCommit, LMSFinish, and no score; launched
#            again (entry resume), the page says the problem starts again and is scored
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
import urllib.parse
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


def variant_of(student, count):
    """The page's choice: FNV-1a (32 bits) of the id's UTF-8 bytes modulo the count."""
    h = 0x811c9dc5
    for byte in student.encode('utf-8'):
        h = ((h ^ byte) * 0x01000193) & 0xffffffff
    return h % count


def student_for(index, count):
    return next('student-%d' % n for n in range(1000) if variant_of('student-%d' % n, count) == index)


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
        for name in ('lms.html', 'recording_api.js'):
            shutil.copy(os.path.join(HERE, name), site)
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
    value('F таблицы 1:', '135', '130')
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
    value('F таблицы 2:', '95', '90')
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
        with browser.Page(site.url + 'lms.html?lms=again&student=' + student_for(0, 2), 1280, 900) as page:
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
        with browser.Page(site.url + 'lms.html?lms=again&student=' + student_for(1, 2), 1280, 900) as page:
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
            page.driver.execute_script('launch("", null);')
            new_page(page)
            expect_line(page, 'Задача: b.txt.', 'Прошлый проход не закончен', 'оценивается первый законченный проход')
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


# --- Sessions after the first -----------------------------------------------------------------
#
# Each case runs under scorm-again (again) and under the recording run-time (recording: one that
# opens a new session on the same data when the page in its frame is loaded again; once: one
# that takes one LMSInitialize a launch):
#   revealed_reload     a first run with every step revealed by Esc sends 0, failed; the page
#                       loaded again (recording: in its frame; again: launched again by the LMS)
#                       says the result is in the grade book and the runs are practice; a run
#                       all right then writes nothing, and 0, failed stays
#   language_after_pass after an earned 100 the language button is not offered; the page opened
#                       again in English says so, a revealed run writes nothing, 100 stays
#   resume_after_pass   a student who passed opens the package again (entry resume) and leaves
#                       in the middle: LMSInitialize and LMSFinish only, passed stays
#   review, browse      lesson_mode review or browse: a run to its end writes nothing
#   refused             an LMS that does not open a second session: the page loaded again in its
#                       frame says so (not that no LMS was found), practises the student's
#                       problem still, and calls nothing more
#   variant             two students (one id in Cyrillic) get their own problems in a first
#                       session, in a session the LMS refuses, and launched again in English
#                       in review mode
PAUSES = ('Нажмите любую клавишу', 'Решение оптимально', 'Press any key', 'The solution is optimal')


def row1(screen):
    return screen['rows'][0]


def revealed_run(page):
    """From the first question to the end: every step revealed with Esc, every pause passed."""
    last = None
    while True:
        screen = page.wait('the next question, pause or the end', lambda s: s is not None and (
            s['state'] == 'ended' or s['state'] == 'waiting' and (s['rows'], s['cursor']) != last))
        if screen['state'] == 'ended':
            expect(screen['exitCode'] == 0, 'the revealed run ends with exit 0, not %s' % screen['exitCode'])
            return
        last = (screen['rows'], screen['cursor'])
        page.press('Space' if row1(screen)[39:].startswith(PAUSES) else 'Escape')


def kept(page):
    """What the LMS keeps of the student now."""
    page.driver.switch_to.default_content()
    got = page.driver.execute_script('return kept();')
    page.driver.switch_to.frame('sco')
    return got


def expect_kept(page, status, raw):
    got = kept(page)
    expect((got['lesson_status'], got['score_raw']) == (status, raw),
           'the LMS keeps %s, %r, not %r' % (status, raw, got))


def frame_again(page, address):
    """The page loaded again in its frame (a reload, or another address as the language button
    had it) on the same run-time."""
    page.driver.switch_to.default_content()
    page.driver.execute_script(
        'const frame = document.getElementById("sco"); frame.contentWindow.transportOld = true;'
        'frame.src = "package/transport.html" + arguments[0];', address)
    new_page(page)


def launch_again(page, address, mode=None):
    """The package left, then launched again as the LMS does: a new run-time on the data kept."""
    blank(page)
    page.driver.execute_script('launch(arguments[0], arguments[1]);', address, mode)
    new_page(page)


def new_page(page):
    page.wait_for(lambda: page.driver.execute_script(
        'const w = document.getElementById("sco").contentWindow;'
        'return !w.transportOld && w.location.pathname.endsWith("transport.html") &&'
        ' w.document.readyState === "complete" || null;'), 'the page loaded again')
    page.driver.switch_to.frame('sco')
    page.wait_state('waiting')
    page.focus_console()


def blank(page):
    """The package left for an empty page; every call it made on leaving is in."""
    page.driver.switch_to.default_content()
    page.driver.execute_script('document.getElementById("sco").src = "about:blank";')
    return page.wait_for(lambda: page.driver.execute_script(
        'const w = document.getElementById("sco").contentWindow;'
        'return w.location.href === "about:blank" && w.document.readyState === "complete" ? window.calls : null;'),
        'the empty page')


def since(recorded, before):
    return recorded[len(before):]


def expect_line(page, *parts):
    page.wait_for(lambda: (lambda line: line if line and all(p in line for p in parts) else None)(status_line(page)),
                  'the line below the console saying %r (it says %r)' % (parts, status_line(page)))


def expect_no_language(page):
    expect(not page.element('language').is_displayed(), 'the language button is not offered under an LMS')


def committed(page, before):
    return page.wait_for(lambda: (lambda c: c if ['LMSCommit'] in since(c, before) else None)(calls(page)),
                         'LMSCommit')




def lms_page(site, lms, student, extra=''):
    return browser.Page(site.url + 'lms.html?lms=%s&student=%s%s' % (lms, urllib.parse.quote(student), extra),
                        1280, 900)


def revealed_reload(site, lms):
    with lms_page(site, lms, student_for(0, 2)) as page:
        open_package(page)
        expect_no_language(page)
        ask(page, 'План A1-B1:')
        revealed_run(page)
        first = committed(page, [])
        expect(('cmi.core.score.raw', '0') in set_values(first) and
               ('cmi.core.lesson_status', 'failed') in set_values(first), 'the revealed run sends 0, failed: %r' % first)
        expect_line(page, 'Результат: 0 из 100', 'не зачтено', 'Результат сохранён')
        if lms == 'again':
            launch_again(page, '')
        else:
            frame_again(page, '')
        expect_line(page, 'В журнале уже есть результат: 0 из 100, не зачтено', 'тренировка')
        ask(page, 'План A1-B1:')
        practice_run(page, False)
        expect_line(page, 'Результат: 100 из 100', 'Тренировка: проход не оценивается')
        after = since(blank(page), first)
        expect(after == [['LMSFinish'], ['LMSInitialize'], ['LMSFinish']], 'the practice writes nothing: %r' % after)
        expect_kept(page, 'failed', '0')


def language_after_pass(site, lms):
    with lms_page(site, lms, student_for(0, 2)) as page:
        open_package(page)
        expect_no_language(page)
        ask(page, 'План A1-B1:')
        practice_run(page, False)
        first = committed(page, [])
        expect_kept(page, 'passed', '100')
        if lms == 'again':
            launch_again(page, '?lang=en')
        else:
            frame_again(page, '?lang=en')
        expect_no_language(page)
        expect_line(page, 'The grade book already holds your result: 100 of 100, passed', 'practice')
        revealed_run(page)
        expect_line(page, 'Score: 0 of 100', 'Practice: the run is not scored')
        after = since(blank(page), first)
        expect(after == [['LMSFinish'], ['LMSInitialize'], ['LMSFinish']], 'the practice writes nothing: %r' % after)
        expect_kept(page, 'passed', '100')


def resume_after_pass(site, lms):
    with lms_page(site, lms, student_for(0, 2), '&status=passed&raw=100&entry=resume') as page:
        open_package(page)
        expect_line(page, 'a.txt', 'В журнале уже есть результат: 100 из 100, зачтено')
        answer(page, 'План A1-B1:', '25', 'Enter')
        ask(page, 'План A1-B2:')
        final = blank(page)
        expect(final == [['LMSInitialize'], ['LMSFinish']], 'left early after a pass: only %r' % final)
        expect_kept(page, 'passed', '100')


def unrecorded(mode, note):
    def case(site, lms):
        with lms_page(site, lms, student_for(0, 2), '&mode=%s&status=incomplete' % mode) as page:
            open_package(page)
            expect_line(page, 'a.txt', note)
            ask(page, 'План A1-B1:')
            practice_run(page, False)
            expect_line(page, 'Результат: 100 из 100', note)
            final = blank(page)
            expect(final == [['LMSInitialize'], ['LMSFinish']], '%s writes nothing: %r' % (mode, final))
            expect_kept(page, 'incomplete', '')
    case.__name__ = mode
    return case


review = unrecorded('review', 'Просмотр: в систему обучения ничего не записывается')
browse = unrecorded('browse', 'Ознакомление: в систему обучения ничего не записывается')


def refused(site, lms):
    with lms_page(site, lms, student_for(1, 2)) as page:
        open_package(page)
        expect_no_language(page)
        expect_line(page, 'b.txt')
        answer(page, 'План A1-B1:', '50', 'Enter')
        ask(page, 'План A1-B2:')
        frame_again(page, '')
        first = calls(page)
        expect(first[-2:] == [['LMSFinish'], ['LMSInitialize:false']] and
               ('cmi.core.lesson_status', 'incomplete') in set_values(first),
               'the first session left incomplete and finished, the second not opened: %r' % first)
        screen = ask(page, 'План A1-B1:')
        expect(any('123' in row for row in screen['rows']), "the student's problem still:\n%s" % browser.show(screen))
        expect_line(page, 'Задача: b.txt.', 'Система обучения не открыла сеанс', 'результат не сохраняется')
        expect('не найдена' not in status_line(page), 'the LMS was found: %r' % status_line(page))
        expect_no_language(page)
        after = since(blank(page), first)
        expect(after == [], 'nothing more is called: %r' % after)
        expect_kept(page, 'incomplete', '')


def variant(site, lms):
    cyrillic = next('Иванова %d' % n for n in range(1000) if variant_of('Иванова %d' % n, 2) == 1)
    for student, name, mine, other in ((student_for(0, 2), 'a.txt', '30', '123'), (cyrillic, 'b.txt', '123', '30')):
        with lms_page(site, lms, student) as page:
            for again in (None, frame_again, launch_again):
                if again is None:
                    open_package(page)
                elif again is launch_again:
                    launch_again(page, '?lang=en', 'review')
                else:
                    again(page, '')
                screen = page.wait('the first question', lambda s: s is not None and 'A1-B1:' in row1(s))
                rows = screen['rows'][1:]
                expect(any(mine in row for row in rows) and not any(other in row for row in rows) and
                       name in status_line(page),
                       '%s practises %s:\n%s\n%s' % (student, name, status_line(page), browser.show(screen)))


SESSIONS = ((revealed_reload, ('again', 'recording')), (language_after_pass, ('again', 'recording')),
            (resume_after_pass, ('again', 'recording')), (review, ('again', 'recording')),
            (browse, ('again', 'recording')), (refused, ('again', 'once')), (variant, ('again', 'once')))


def session_case(scenario, lms):
    def case(page_path, model_screens, work, args):
        site = Site(page_path, args[0], work, args[1], [('a.txt', PROBLEM), ('b.txt', OTHER)])
        try:
            scenario(site, lms)
        finally:
            site.close()
    return case


CASES = {f.__name__: f for f in (right, mistakes, middle, alone)}
CASES.update({'%s_%s' % (scenario.__name__, lms): session_case(scenario, lms)
              for scenario, kinds in SESSIONS for lms in kinds})

if __name__ == '__main__':
    browser.run_cases(CASES, 'scorm ')

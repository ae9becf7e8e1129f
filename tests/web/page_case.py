# The page's behaviour around the runs, in headless Chromium with real keyboard events:
#   typed_ahead    a whole entry typed at once loses no key: the first table as in the model
#   focus          keys typed while the console is not focused are not taken
#   restart        after the end the last screen stays, and a new run starts from the question
#   cyrillic       Russian letters reach the program in code page 866 (echoed in the count line)
#   static_server  the page served over HTTP works as from the disk, and loads nothing else
#   transcript     the transcript saved mid-run and at the end equals the terminal's (a file
#                  written by the real program under tmux, passed with --terminal)
#
# page_case.py PAGE MODEL_SCREENS CASE [--terminal TRANSCRIPT]
import functools
import http.server
import os
import subprocess
import sys
import tempfile
import threading
import time

import browser
import run_case
from run_case import entry_keys

CLOSED = entry_keys(3, 3, 13, 40, 38, 12, 32, 47, 7, 8, 3, 8, 8, 6, 9, 8, 4)
OPEN = entry_keys(2, 3, 30, 25, 20, 15, 10, 4, 2, 4, 3, 5, 1)
QUESTION = 'Введите количество поставщиков (2<=Na<=5)'


def text_of(tokens):
    """The keys of a script typed as one string (digits and Enter only)."""
    return ''.join('\n' if token == 'Enter' else token for token in tokens)


def expect(condition, message):
    if not condition:
        raise browser.Failure(message)


def model(model_screens, tokens, directory):
    steps, end = run_case.model_run(model_screens, tokens, directory)
    return steps, end, run_case.model_screen(directory, len(steps))


def typed_ahead(page_path, model_screens, work, args):
    steps, end, first_table = model(model_screens, CLOSED, work)
    expect(end == 'waiting' and first_table['rows'][0].startswith('Таблица N1'), 'the model stops at table 1')
    with browser.Page(browser.page_url(page_path)) as page:
        page.wait_state('waiting')
        page.focus_console()
        page.type(text_of(CLOSED))  # 48 keys in one go, faster than the program shows them
        run_case.expect_model(page, work, len(steps), steps, 'waiting')


def focus(page_path, model_screens, work, args):
    steps, end, after = model(model_screens, ['3', 'Enter'], work)
    with browser.Page(browser.page_url(page_path)) as page:
        page.wait_state('waiting')
        page.focus_console()
        expect(page.active_id() == 'screen', 'the console has the focus after a click')
        before = page.screen()
        page.driver.execute_script('document.getElementById("save-transcript").focus();')
        expect(page.active_id() == 'save-transcript', 'the button has the focus')
        page.type('5')
        page.press('Enter')
        # The program would echo the digit at once; give it the time a loaded machine needs to
        # show that it did not, by waiting for a later key that does arrive.
        page.focus_console()
        page.press('3')
        page.press('Enter')
        run_case.expect_model(page, work, len(steps), steps, 'waiting')
        expect(before['rows'][0].rstrip() == QUESTION, 'the first question')


def restart(page_path, model_screens, work, args):
    steps, end, last = model(model_screens, ['2x', 'Enter'], work)
    with browser.Page(browser.page_url(page_path)) as page:
        page.wait_state('waiting')
        first = page.screen()
        page.focus_console()
        page.type('2x')
        page.press('Enter')
        ended = run_case.expect_model(page, work, len(steps), steps, 'ended')
        expect(ended['exitCode'] == 106, 'exit code 106')
        button = page.element('restart')
        expect(button.is_displayed(), 'the page offers to start again')
        expect(page.active_id() == 'restart', 'the offer has the focus')
        page.press('Space')  # keyboard users start again with the button's key
        again = page.wait('a new run', lambda s: s['state'] == 'waiting' and s['exitCode'] is None)
        expect(again['rows'] == first['rows'] and again['colours'] == first['colours'] and
               again['cursor'] == first['cursor'], 'the new run starts on the first screen')
        expect(not button.is_displayed(), 'no offer while a run goes on')
        expect(page.active_id() == 'screen', 'the console has the focus again')
        page.press('3')
        page.press('Enter')
        page.wait('the second question', lambda s: s['rows'][1].startswith('Введите количество потребителей'))


def cyrillic(page_path, model_screens, work, args):
    steps, end, start = model(model_screens, [], work)
    with browser.Page(browser.page_url(page_path)) as page:
        page.wait_state('waiting')
        page.focus_console()
        page.type('2Жж')
        column = start['cursor']['column']
        want = (start['rows'][0][:column - 1] + '2Жж').ljust(80)
        screen = page.wait('the echo of the letters', lambda s: s['rows'][0] == want)
        expect(screen['cursor'] == {'column': column + 3, 'row': 1}, 'the cursor after the letters')
        page.press('Enter')
        screen = page.wait_state('ended')
        expect(screen['exitCode'] == 106, 'a count with letters is error 106')


def static_server(page_path, model_screens, work, args):
    steps, end, first = model(model_screens, [], work)
    handler = functools.partial(QuietHandler, directory=os.path.dirname(os.path.abspath(page_path)))
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        url = 'http://127.0.0.1:%d/%s' % (server.server_port, os.path.basename(page_path))
        with browser.Page(url) as page:
            run_case.expect_model(page, work, 0, steps, 'waiting')
            loaded = page.driver.execute_script(
                'return performance.getEntriesByType("resource").map(e => e.name);')
            expect(loaded == [], 'the page loads nothing beside itself, it loaded %s' % loaded)
            expect(QuietHandler.paths == ['/' + os.path.basename(page_path)] or
                   QuietHandler.paths == ['/' + os.path.basename(page_path), '/favicon.ico'],
                   'the server was asked for %s' % QuietHandler.paths)
    finally:
        server.shutdown()
        server.server_close()


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    paths = []

    def log_message(self, *args):
        QuietHandler.paths.append(self.path)


def transcript(page_path, model_screens, work, args):
    terminal_path = args[args.index('--terminal') + 1]
    with open(terminal_path, 'rb') as file:
        terminal = file.read()
    tokens = OPEN + ['Space'] * 10
    steps, end = run_case.model_run(model_screens, tokens, work)
    expect(end == 'exit 0', 'the model\'s run ends with exit 0')
    downloads = os.path.join(work, 'downloads')
    with browser.Page(browser.page_url(page_path)) as page:
        page.wait_state('waiting')
        page.focus_console()
        middle = None
        for n, (name, count) in enumerate(steps):
            screen = run_case.expect_model(page, work, n, steps, 'waiting')
            if middle is None and screen['rows'][0].startswith('Таблица N1'):
                middle = save(page, os.path.join(downloads, 'middle'))
                current = '\n'.join(row.rstrip() for row in screen['rows']) + '\n'
                expect(terminal.startswith(middle), 'the transcript so far begins the terminal\'s')
                expect(middle.decode('utf-8').endswith(current), 'the transcript so far ends with the screen shown')
                expect(page.active_id() == 'screen', 'the console keeps the focus after saving')
            page.press(name, count)
        run_case.expect_model(page, work, len(steps), steps, 'ended')
        whole = save(page, os.path.join(downloads, 'end'))
        expect(middle is not None and len(middle) < len(whole), 'a transcript saved mid-run')
        if whole != terminal:
            raise browser.Failure('the saved transcript differs from the terminal\'s:\n' + first_difference(whole, terminal))


def save(page, directory):
    os.makedirs(directory)
    page.driver.execute_cdp_cmd('Browser.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': directory})
    page.element('save-transcript').click()
    path = os.path.join(directory, 'transport-transcript.txt')
    deadline = time.monotonic() + browser.BOUND
    while not (os.path.exists(path) and not any(name.endswith('.crdownload') for name in os.listdir(directory))):
        if time.monotonic() > deadline:
            raise browser.Failure('no transcript was saved in %s: %s' % (directory, os.listdir(directory)))
        time.sleep(0.02)
    with open(path, 'rb') as file:
        return file.read()


def first_difference(got, want):
    got_lines, want_lines = got.decode('utf-8', 'replace').split('\n'), want.decode('utf-8', 'replace').split('\n')
    for k in range(max(len(got_lines), len(want_lines))):
        a = got_lines[k] if k < len(got_lines) else '(end)'
        b = want_lines[k] if k < len(want_lines) else '(end)'
        if a != b:
            return 'line %d: %r, the terminal\'s %r' % (k + 1, a, b)
    return 'no line differs'


CASES = {f.__name__: f for f in (typed_ahead, focus, restart, cyrillic, static_server, transcript)}


def main():
    page_path, model_screens, case = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as work:
        CASES[case](page_path, model_screens, work, sys.argv[4:])
    print('ok: %s' % case)


if __name__ == '__main__':
    try:
        main()
    except browser.Failure as failure:
        print('FAIL:', failure, file=sys.stderr)
        sys.exit(1)

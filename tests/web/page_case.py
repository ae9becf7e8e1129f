# The page's behaviour around the runs, in headless Chromium with real keyboard events:
#   typed_ahead    a whole entry typed at once loses no key: the first table as in the model
#   focus          keys typed while the console is not focused are not taken
#   restart        after the end the last screen stays (keys typed on are not taken), and the
#                  offer, reached with Tab, starts a new run from the question
#   cyrillic       Russian letters reach the program in code page 866 (echoed in the count line)
#   static_server  the page served over HTTP works as from the disk, and loads nothing else
#   ruling         the table's single lines run unbroken across the cells on the canvas, the
#                  double lines' two rails too between crossings, at whole pixels per cell, in
#                  windows of several sizes
#   transcript     the transcript saved mid-run and at the end equals the terminal's (a file
#                  written by the real program under tmux, passed with --terminal), for a typed
#                  run or one from a problem file (--problem FILE)
#   open_file      a problem file opened mid-run starts a new run from it: at every key wait
#                  the model's screen of the typed run; the printed solution is the page that
#                  transport --solve FILE --format html writes (the program given by --program)
#   bad_file       a wrong file and one too long get the terminal's message, and the run goes on
#   large_file     a 7x4 file (and one too long for its counts): the terminal refuses it with exit
#                  code 2, the page shows the message with its counts and, for the 7x4, its solution
#                  (the page transport --solve FILE --format html writes) in a frame below the
#                  console; the run goes on
#   variants       files with the word max and with M costs (opened, and one in the address): at
#                  every key wait the model's screen of the typed run with --max or --prohibited,
#                  the end without an admissible plan with exit code 4 and its name below the
#                  console; the printed solution of the maximum as --solve --format html writes it
#   print_console  the page's own print (Ctrl-P) holds the whole console, uncut, within the paper,
#                  dark on white (the ink-saving theme), not a black block
#   language       the browser's preferred languages choose the page's language (de, en-GB:
#                  English; de alone: Russian), ?lang=ru in the address wins over them, and the
#                  switch opens the page in the other language, its problem in the address kept
#
# page_case.py PAGE MODEL_SCREENS CASE [--terminal TRANSCRIPT] [--problem FILE] [--program TRANSPORT]
import base64
import functools
import http.server
import os
import subprocess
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
        expect(page.active_id() == 'screen', 'the console has the focus when the page is loaded')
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


# Whether the console lies whole inside the window.
INSIDE = """
const r = document.getElementById('screen').getBoundingClientRect();
return r.top >= 0 && r.left >= 0 && r.bottom <= window.innerHeight && r.right <= window.innerWidth;
"""


# The canvas's own width in pixels: what the page draws at, not what the layout squeezes it to.
CONSOLE_WIDTH = "return document.getElementById('screen').width;"


def resized(page_path, model_screens, work, args):
    """The console follows the window: smaller when the window shrinks, larger when it grows,
    and whole inside it each time."""
    with browser.Page(browser.page_url(page_path)) as page:
        page.wait_state('waiting')
        wide = page.driver.execute_script(CONSOLE_WIDTH)
        page.driver.set_window_size(900, 700)
        narrow = page.wait_for(lambda: (lambda w: w if w < wide else None)(page.driver.execute_script(CONSOLE_WIDTH)),
                               'a smaller console in a smaller window')
        expect(page.driver.execute_script(INSIDE), 'the console whole inside the smaller window')
        page.driver.set_window_size(1280, 900)
        page.wait_for(lambda: (lambda w: w if w > narrow else None)(page.driver.execute_script(CONSOLE_WIDTH)),
                      'a larger console in a larger window')
        expect(page.driver.execute_script(INSIDE), 'the console whole inside the larger window')


def restart(page_path, model_screens, work, args):
    steps, end, last = model(model_screens, ['2x', 'Enter'], work)
    with browser.Page(browser.page_url(page_path), 1100, 760) as page:  # the offer wraps the panel
        page.wait_state('waiting')
        first = page.screen()
        page.focus_console()
        page.type('2x')
        page.press('Enter')
        ended = run_case.expect_model(page, work, len(steps), steps, 'ended')
        expect(ended['exitCode'] == 106, 'exit code 106')
        button = page.element('restart')
        expect(button.is_displayed(), 'the page offers to start again')
        # The panel grows with the offer; the console still fits the window whole.
        page.wait_for(lambda: True if page.driver.execute_script(INSIDE) else None, 'the console inside the window')
        # Keys typed on after the end are not taken: the last screen stays.
        expect(page.active_id() == 'screen', 'the console keeps the focus at the end')
        page.type('3 \n')
        page.press('Escape')
        page.focus_console()
        screen = page.screen()
        expect(screen['rows'] == ended['rows'] and screen['state'] == 'ended' and screen['exitCode'] == 106,
               'the last screen stays after more keys')
        page.press('Tab')  # keyboard users reach the offer from the console
        expect(page.active_id() == 'restart', 'Tab leads from the console to the offer')
        page.press('Enter')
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


# The pixels of the canvas: the whole image as rows of lit (not black) flags.
LIT_PIXELS = """
const canvas = document.getElementById('screen');
const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
const rows = [];
for (let y = 0; y < canvas.height; ++y) {
  let row = '';
  for (let x = 0; x < canvas.width; ++x) {
    const k = 4 * (y * canvas.width + x);
    row += data[k] + data[k + 1] + data[k + 2] > 0 ? '#' : '.';
  }
  rows.push(row);
}
const rect = canvas.getBoundingClientRect();
return [canvas.width, canvas.height, rect.width * devicePixelRatio, rect.height * devicePixelRatio, rows];
"""


def ruling(page_path, model_screens, work, args):
    steps, end, table = model(model_screens, CLOSED, work)
    rows = table['rows']
    # The closed 3x3 table: its top border on row 2, a single rule on row 8, the double rule
    # on row 5; columns 1 and 38 are single lines from row 2 to row 16.
    expect(rows[1].rstrip() == '┌───────╥───────┬───────┬───────╥────┐', 'the top border in the model')
    expect(rows[4][1:8] == '═' * 7 and rows[7][0] == '├', 'the rules in the model')
    for width, height in ((1280, 900), (900, 520), (1600, 1000)):
        with browser.Page(browser.page_url(page_path), width, height) as page:
            page.wait_state('waiting')
            page.focus_console()
            page.type(text_of(CLOSED))
            run_case.expect_model(page, work, len(steps), steps, 'waiting')
            cw_total, ch_total, shown_w, shown_h, pixels = page.driver.execute_script(LIT_PIXELS)
            where = 'in a window of %dx%d' % (width, height)
            expect(page.driver.execute_script(INSIDE), 'the console inside the window %s' % where)
            expect(cw_total % 80 == 0 and ch_total % 25 == 0, 'whole pixels per cell %s' % where)
            expect(abs(shown_w - cw_total) < 0.5 and abs(shown_h - ch_total) < 0.5,
                   'the canvas shown at its own size (%sx%s for %dx%d) %s' % (shown_w, shown_h, cw_total, ch_total, where))
            cw, ch = cw_total // 80, ch_total // 25

            def horizontal(row, first, last, lines):
                """Rows of pixels within the text row fully lit from the middle of column first
                to the middle of column last; lines of them expected."""
                top = (row - 1) * ch
                x0, x1 = (first - 1) * cw + cw // 2, (last - 1) * cw + cw // 2
                full = [y for y in range(top, top + ch) if set(pixels[y][x0:x1 + 1]) == {'#'}]
                bands = len([y for y in full if y - 1 not in full])
                expect(bands == lines, 'row %d, columns %d..%d: %d unbroken lines, not %d %s' % (
                    row, first, last, bands, lines, where))

            def vertical(column, first, last):
                left = (column - 1) * cw
                y0, y1 = (first - 1) * ch + ch // 2, (last - 1) * ch + ch // 2
                full = [x for x in range(left, left + cw) if all(pixels[y][x] == '#' for y in range(y0, y1 + 1))]
                expect(full, 'column %d, rows %d..%d: no unbroken line %s' % (column, first, last, where))

            horizontal(2, 1, 38, 1)
            horizontal(8, 1, 38, 1)
            horizontal(16, 1, 38, 1)
            horizontal(5, 2, 8, 2)    # the two rails of ═ between ╞ and ╬
            horizontal(5, 10, 32, 2)  # and across the single crossings ╪
            vertical(1, 2, 16)
            vertical(38, 2, 16)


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
    # With --problem FILE (the problem of OPEN) the run starts from the file opened on the page.
    problem = option(args, '--problem') if '--problem' in args else None
    first = sum(1 if token == 'Enter' else len(token) for token in OPEN) if problem else 0
    with browser.Page(browser.page_url(page_path)) as page:
        page.wait_state('waiting')
        page.focus_console()
        if problem:
            page.element('problem-file').send_keys(os.path.abspath(problem))
        middle = None
        for n in range(first, len(steps)):
            name, count = steps[n]
            screen = run_case.expect_model(page, work, n, steps, 'waiting')
            if middle is None and screen['rows'][0].startswith('Таблица N1'):
                middle = save(page, os.path.join(downloads, 'middle'))
                # The screen's rows down to its last one that is not blank.
                current = '\n'.join(row.rstrip() for row in screen['rows']).rstrip('\n') + '\n'
                expect(current.count('\n') < 25, 'a table of this size leaves rows blank')
                expect(terminal.startswith(middle), 'the transcript so far begins the terminal\'s')
                expect(middle.decode('utf-8').endswith(current), 'the transcript so far ends with the screen shown')
                expect(page.active_id() == 'screen', 'the console keeps the focus after saving')
            page.press(name, count)
        run_case.expect_model(page, work, len(steps), steps, 'ended')
        whole = save(page, os.path.join(downloads, 'end'))
        expect(middle is not None and len(middle) < len(whole), 'a transcript saved mid-run')
        if whole != terminal:
            raise browser.Failure('the saved transcript differs from the terminal\'s:\n' + first_difference(whole, terminal))


# The terminal program's messages as a UTF-8 terminal shows them.
UTF8 = dict(os.environ, LANG='C.UTF-8', LC_ALL='C.UTF-8')


def option(args, name):
    return args[args.index(name) + 1]


PROBLEM_FILE = """# two suppliers, three consumers: stock 55 over need 45
2 3
30 25
20	15 10
4 2 4
3 5 1
"""


def open_file(page_path, model_screens, work, args):
    program = os.path.abspath(option(args, '--program'))
    entry = OPEN
    steps, end = run_case.model_run(model_screens, entry + ['Space'] * 10, work)
    expect(end == 'exit 0', 'the model\'s run ends with exit 0')
    typed = sum(1 if token == 'Enter' else len(token) for token in entry)  # the entry's steps
    path = os.path.join(work, 'problem.txt')
    with open(path, 'w', encoding='utf-8') as file:
        file.write(PROBLEM_FILE)
    solution = subprocess.run([program, '--solve', 'problem.txt', '--format', 'html'], cwd=work, env=UTF8,
                              stdin=subprocess.DEVNULL, capture_output=True, check=True).stdout.decode('utf-8')
    with browser.Page(browser.page_url(page_path)) as page:
        page.wait_state('waiting')
        page.focus_console()
        page.type('3\n')  # a run under way, given up for the file's
        page.wait('the second question', lambda s: s['rows'][1].startswith('Введите количество потребителей'))
        expect(not page.element('print-solution').is_enabled(), 'nothing to print before the problem is entered')
        page.element('problem-file').send_keys(path)
        for n in range(typed, len(steps)):
            screen = run_case.expect_model(page, work, n, steps, 'waiting')
            if n == typed:
                expect(page.active_id() == 'screen', 'the console has the focus in the new run')
                expect(page.element('print-solution').is_enabled(), 'the solution can be printed')
                page.element('print-solution').click()
                frame = page.wait_for(lambda: page.driver.execute_script(
                    'const f = document.getElementById("solution");'
                    'return f && f.contentDocument && f.contentDocument.readyState === "complete" ? f.srcdoc : null;'),
                    'the solution in its frame')
                if frame != solution:
                    raise browser.Failure('the printed solution differs from --solve --format html:\n' +
                                          first_difference(frame.encode(), solution.encode()))
                page.focus_console()
            page.press(*steps[n])
        screen = run_case.expect_model(page, work, len(steps), steps, 'ended')
        expect(screen['exitCode'] == 0, 'the run from the file ends with exit 0')


# The page has no options: a file's word max, its M costs and its block limits make the run one
# on the maximum, with prohibited routes or with routes with a capacity, as the terminal's
# transport FILE does (its limits typed in after the costs as --limits asks for them). Each file, how the page is given
# it, the model's options for the typed run of its values, and the exit code.
VARIANT_FILES = [
    ('max.txt', 'file', '# profits\nmax\n3 4\n20 30 25\n15 20 25 10\n7 3 8 6\n5 9 2 7\n4 6 9 5\n', ['--max'], 0),
    ('prohibited.txt', 'file', '3 3\n10 20 30\n15 25 20\n3 M 5\n2 4 м\nM 1 6\n', ['--prohibited'], 0),
    ('адрес страницы', 'address', '2,2,10,10,15,5,1,M,M,1', ['--prohibited'], 4),
    ('limits.txt', 'file', '3 3\n30 50 10\n20 40 30\n3 3 8\n8 2 8\n3 7 9\nlimits\n- 5 -\n- - 20\n- - -\n', ['--limits'], 0),
]


def file_values(text):
    """The values of a problem file as typed: its words after comments, the words max and limits
    left out, a limit "-" typed as Enter alone (the files here have no limits on M routes)."""
    words = ' '.join(line.split('#')[0] for line in text.replace(',', ' ').split('\n')).split()
    return ['M' if word in ('M', 'm', 'М', 'м') else '' if word == '-' else word
            for word in words if word not in ('max', 'limits')]


def variants(page_path, model_screens, work, args):
    program = os.path.abspath(option(args, '--program'))
    with browser.Page(browser.page_url(page_path)) as page:
        page.wait_state('waiting')
        for k, (name, way, text, options, code) in enumerate(VARIANT_FILES):
            directory = os.path.join(work, 'model-%d' % k)
            os.makedirs(directory)
            entry = entry_keys(*file_values(text))
            steps, end = run_case.model_run(model_screens, options + entry + ['Space'] * 20, directory)
            expect(end == 'exit %d' % code, 'the model\'s run of %s ends with %s' % (name, end))
            typed = sum(1 if token == 'Enter' else len(token) for token in entry)
            if way == 'file':
                path = os.path.join(work, name)
                with open(path, 'w', encoding='utf-8') as file:
                    file.write(text)
                page.element('problem-file').send_keys(path)
            else:
                page.driver.execute_script('location.hash = arguments[0];', text)
            for n in range(typed, len(steps)):
                run_case.expect_model(page, directory, n, steps, 'waiting')
                if n == typed and options == ['--max']:
                    solution = subprocess.run([program, '--solve', name, '--format', 'html'], cwd=work, env=UTF8,
                                              stdin=subprocess.DEVNULL, capture_output=True, check=True).stdout
                    expect('максимум'.encode() in solution, '--solve --format html names the maximum')
                    page.element('print-solution').click()
                    frame = page.wait_for(lambda: page.driver.execute_script(
                        'const f = document.getElementById("solution");'
                        'return f && f.contentDocument && f.contentDocument.readyState === "complete" ? '
                        'f.srcdoc : null;'), 'the solution in its frame')
                    if frame.encode() != solution:
                        raise browser.Failure('the printed solution differs from --solve --format html:\n' +
                                              first_difference(frame.encode(), solution))
                    page.focus_console()
                page.press(*steps[n])
            screen = run_case.expect_model(page, directory, len(steps), steps, 'ended')
            expect(screen['exitCode'] == code, 'the run of %s ends with %s, not %d' % (name, screen['exitCode'], code))
            status = page.element('status').text
            if code == 4:
                expect(status == 'Программа завершена с кодом 4: нет допустимого плана.',
                       'the page names the end without an admissible plan: %r' % status)


def bad_file(page_path, model_screens, work, args):
    program = os.path.abspath(option(args, '--program'))
    steps, end, start = model(model_screens, [], work)
    files = {
        'bad.txt': '2 3\n30 25\n20 15 1O\n',
        'long.txt': '2 2\n' + '1 ' * (1 << 20),
    }
    with browser.Page(browser.page_url(page_path)) as page:
        page.wait_state('waiting')
        for name, text in files.items():
            path = os.path.join(work, name)
            with open(path, 'w', encoding='utf-8') as file:
                file.write(text)
            terminal = subprocess.run([program, name], cwd=work, env=UTF8, stdin=subprocess.DEVNULL,
                                  capture_output=True)
            expect(terminal.returncode == 65, 'the terminal refuses %s with exit code 65' % name)
            message = terminal.stderr.decode('utf-8').strip()
            page.element('problem-file').send_keys(path)
            try:
                page.wait_for(lambda: True if page.element('report').text == message else None, 'the message')
            except browser.Failure:
                raise browser.Failure('the page shows %r for %s, the terminal %r' % (
                    page.element('report').text, name, message))
            screen = page.screen()
            expect(screen['state'] == 'waiting' and screen['rows'] == start['rows'], 'the run goes on after %s' % name)
        page.focus_console()
        page.type('2\n')
        page.wait('the run goes on', lambda s: s['rows'][1].startswith('Введите количество потребителей'))


def large_file(page_path, model_screens, work, args):
    program = os.path.abspath(option(args, '--program'))
    steps, end, start = model(model_screens, [], work)
    wide = '7 4\n1 2 3 4 5 6 7\n8 9 10 1\n' + '1 2 3 4\n' * 7
    path = os.path.join(work, 'wide.txt')
    with open(path, 'w', encoding='utf-8') as file:
        file.write(wide)
    terminal = subprocess.run([program, 'wide.txt'], cwd=work, env=UTF8, stdin=subprocess.DEVNULL, capture_output=True)
    expect(terminal.returncode == 2, 'the terminal refuses the 7x4 with exit code 2, not %d' % terminal.returncode)
    expect('а эта 7x4; решите её командой transport --solve wide.txt' in terminal.stderr.decode('utf-8'),
           'the terminal names the counts and --solve: %r' % terminal.stderr.decode('utf-8'))
    solved = subprocess.run([program, '--solve', 'wide.txt', '--format', 'html'], cwd=work, env=UTF8,
                            stdin=subprocess.DEVNULL, capture_output=True)
    message = ('transport: wide.txt: консоль показывает задачи от 2 до 5 поставщиков и от 2 до 5 потребителей, '
               'а эта 7x4; её решение показано ниже')
    with browser.Page(browser.page_url(page_path)) as page:
        page.wait_state('waiting')
        page.element('problem-file').send_keys(path)
        page.wait_for(lambda: True if page.element('report').text == message else None, 'the message of the 7x4')
        report = page.wait_for(lambda: page.driver.execute_script(
            'const f = document.getElementById("large-report"); return f ? f.srcdoc : null;'), 'the solution frame')
        expect('<article>' in report, 'the frame holds a solution page')
        expect(report == solved.stdout.decode('utf-8'), 'the frame holds what --solve --format html writes')
        screen = page.screen()
        expect(screen['state'] == 'waiting' and screen['rows'] == start['rows'], 'the run goes on after the 7x4')
        # Too long for its counts: read no further than the limit, refused as the terminal refuses it.
        long_path = os.path.join(work, 'long.txt')
        with open(long_path, 'w', encoding='utf-8') as file:
            file.write('1 1 5 5 7\n' + '#' * 80 + '\n' + ' ' * (2 << 20))
        terminal = subprocess.run([program, 'long.txt'], cwd=work, env=UTF8, stdin=subprocess.DEVNULL, capture_output=True)
        expect(terminal.returncode == 65, 'the terminal refuses long.txt with exit code 65')
        page.element('problem-file').send_keys(long_path)
        long_message = terminal.stderr.decode('utf-8').strip()
        page.wait_for(lambda: True if page.element('report').text == long_message else None, 'the message of long.txt')
        expect(page.driver.execute_script('return document.getElementById("large-report") === null'),
               'the solution frame goes with the next file')


def print_console(page_path, model_screens, work, args):
    steps, end, table = model(model_screens, CLOSED, work)
    with browser.Page(browser.page_url(page_path), 1600, 1000) as page:  # a console wider than A4
        page.wait_state('waiting')
        page.focus_console()
        page.type(text_of(CLOSED))
        run_case.expect_model(page, work, len(steps), steps, 'waiting')
        pdf = page.driver.execute_cdp_cmd('Page.printToPDF', {'paperWidth': 8.27, 'paperHeight': 11.69,
                                                             'printBackground': False})['data']
    path = os.path.join(work, 'console.pdf')
    with open(path, 'wb') as file:
        file.write(base64.b64decode(pdf))
    pages = subprocess.run(['pdfinfo', path], capture_output=True, check=True, text=True).stdout
    expect('Pages:           1\n' in pages, 'the console printed on one page:\n' + pages)
    subprocess.run(['pdftoppm', '-r', '40', '-gray', '-singlefile', path, os.path.join(work, 'console')], check=True)
    with open(os.path.join(work, 'console.pgm'), 'rb') as file:
        magic, size, depth, pixels = file.read().split(b'\n', 3)
    width, height = (int(v) for v in size.split())
    inked = [(k % width, k // width) for k, v in enumerate(pixels[:width * height]) if v < 230]
    expect(inked, 'no console on the paper')
    left, right = min(x for x, y in inked), max(x for x, y in inked)
    top, bottom = min(y for x, y in inked), max(y for x, y in inked)
    # The ink-saving theme: dark text on white within the console's frame, not a black block.
    dark = sum(1 for x, y in inked if pixels[y * width + x] < 60)
    share = dark / ((right - left + 1) * (bottom - top + 1))
    expect(0 < share < 0.1, 'the console printed %.0f%% dark, not dark text on white' % (100 * share))
    # The canvas is drawn whole: inside the paper's margins, 80 by 25 cells of 1 by 2.
    expect(left > 0 and top > 0 and right < width - 1 and bottom < height - 1,
           'the console touches the edge of the paper: %s' % ((left, top, right, bottom),))
    ratio = (right - left + 1) / (bottom - top + 1)
    expect(abs(ratio - 1.6) < 0.05, 'the console printed %dx%d, not 80 by 25 cells' % (right - left + 1, bottom - top + 1))
    expect(right - left + 1 > width * 0.8, 'the console printed narrower than the paper: %d of %d' % (right - left + 1, width))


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


ENGLISH_QUESTION = 'Enter the number of sources (2<=Na<=5)'


def language(page_path, model_screens, work, args):
    def first_prompt(page):
        return page.wait_state('waiting')['rows'][0].rstrip()

    def page_texts(page):
        return page.driver.execute_script(
            'return [document.documentElement.lang, document.title, document.getElementById("practice").textContent,'
            ' document.getElementById("language").textContent]')

    url = browser.page_url(page_path)
    with browser.Page(url, languages='de,en-GB') as page:
        expect(first_prompt(page) == ENGLISH_QUESTION, 'en-GB after de: the English question')
        expect(page_texts(page) == ['en', 'Transportation problem: the method of potentials', 'Practice', 'Russian'],
               'the English page: %s' % page_texts(page))
    with browser.Page(url, languages='de') as page:
        expect(first_prompt(page) == QUESTION, 'de alone: the Russian question')
    with browser.Page(url + '?lang=ru#2,2,10,20,15,15,1,2,3,4', languages='en-US,en') as page:
        screen = page.wait_state('waiting')
        expect(screen['rows'][0].startswith('Таблица N1'), '?lang=ru over en-US: Russian: %r' % screen['rows'][0])
        expect(page_texts(page)[0] == 'ru' and page_texts(page)[3] == 'English', 'the Russian page: %s' % page_texts(page))
        page.element('language').click()
        page.wait_for(lambda: page.driver.execute_script(
            'return typeof PageLanguage !== "undefined" && PageLanguage === "en" && location.hash.length > 1 ? 1 : null'),
            'the page again in English')
        screen = page.wait_state('waiting')
        expect(screen['rows'][0].startswith('Table 1 '), 'the switched page in English, its problem: %r' % screen['rows'][0])
        expect(page_texts(page)[0] == 'en', 'the switched page: %s' % page_texts(page))


CASES = {f.__name__: f for f in (typed_ahead, focus, resized, restart, cyrillic, static_server, ruling, transcript,
                                  open_file, bad_file, large_file, variants, print_console, language)}


if __name__ == '__main__':
    browser.run_cases(CASES)

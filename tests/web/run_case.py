# A whole run typed into the page as keyboard events: at every key wait the page's screen
# (window.transportScreen()) equals the console model's screen for the same keys, text, colours
# and cursor, and the run ends as the model's does, with the same exit code. The English cases
# open the page with ?lang=en and run the model in English; their screens and the page's own
# texts hold no Cyrillic letter.
#
# run_case.py PAGE MODEL_SCREENS CASE [SCREENSHOT_DIR]
import os
import subprocess
import sys
import tempfile

import browser


def entry_keys(*values):
    tokens = []
    for value in values:
        tokens += [str(value), 'Enter'] if str(value) != '' else ['Enter']  # Enter alone: an empty field
    return tokens


SPACES = ['Space'] * 40

# The cases of the tmux suite (tests/tmux/test_run_*.sh, test_count_dialogue.sh), the same keys.
CASES = {
    'closed': entry_keys(3, 3, 13, 40, 38, 12, 32, 47, 7, 8, 3, 8, 8, 6, 9, 8, 4) + SPACES,
    'fictitious_consumer': entry_keys(2, 3, 30, 25, 20, 15, 10, 4, 2, 4, 3, 5, 1) + SPACES,
    'fictitious_supplier': entry_keys(5, 3, 8, 11, 5, 28, 32, 38, 13, 44, 3, 7, 6, 2, 9, 7, 6, 4, 5, 6, 1, 7, 5, 3, 6)
    + SPACES,
    'degenerate': ['45', 'Escape', '1', 'BSpace', '2', 'Enter', '2', 'Enter', '1', '7', 'BSpace', '0', 'Enter']
    + entry_keys(20, 10, 20) + ['x', '1', 'Enter'] + entry_keys(5, 3, 2) + SPACES,
    'zero_quantities': entry_keys(3, 3, 0, 20, 0, 10, 0, 10, 5, 1, 3, 2, 4, 6, 3, 8, 1) + SPACES,
    # The first pause ended by a cursor key, which has no character code and so ends the next
    # pause too; then three Spaces sent at once.
    'five_by_five': entry_keys(5, 5, 30, 20, 40, 10, 25, 15, 35, 25, 20, 30, 12, 7, 3, 9, 14, 5, 11, 8, 2, 6, 9, 4,
                               13, 7, 3, 6, 10, 5, 12, 8, 3, 8, 9, 4, 11) + ['Up', 'Space*3'] + SPACES,
    'largest_values': entry_keys(3, 3, 999999, 999999, 999999, 999999, 999999, 999999, 9999, 1000, 5000, 1, 9999,
                                 2500, 7777, 3, 9999) + SPACES,
    'error_106': ['2x', 'Enter'],
    'break': ['3', 'Enter', '4', 'C-c'],
    # Function keys and other keys without a character code at the pauses and in the fields.
    'scan_keys': entry_keys(2, 2) + ['F1', 'Home'] + entry_keys(10, 20, 15, 15) + ['F12', 'Left'] + entry_keys(1, 2, 3, 4)
    + ['F5', 'Down', 'End', 'Right'] + SPACES,
}

# The cases in English: the name of the Russian case after english_.
ENGLISH = ('english_closed', 'english_fictitious_consumer')
for name in ENGLISH:
    CASES[name] = CASES[name[len('english_'):]]

# The table screen kept as a picture: the case and the key wait.
SCREENSHOT = ('closed', 'table-1.png', lambda screen: screen['rows'][0].startswith('Таблица N1'))


def model_run(model_screens, tokens, directory, options=()):
    subprocess.run([model_screens, directory] + list(options) + tokens, check=True)
    with open(os.path.join(directory, 'steps'), encoding='utf-8') as file:
        steps = [line.rsplit(' ', 1) for line in file.read().splitlines()]
    with open(os.path.join(directory, 'end'), encoding='utf-8') as file:
        end = file.read().strip()
    return [(name, int(count)) for name, count in steps], end


def model_screen(directory, n):
    with open(os.path.join(directory, 'screen.%d' % n), encoding='utf-8') as file:
        lines = file.read().split('\n')
    column, row = (int(v) for v in lines[0].split()[1:3])
    rows = [line.ljust(80) for line in lines[1:26]]
    colours = lines[26:51]
    return {'rows': rows, 'colours': colours, 'cursor': {'column': column, 'row': row}}


def same(screen, expected, state):
    return (screen is not None and screen['state'] == state and screen['rows'] == expected['rows'] and
            screen['colours'] == expected['colours'] and screen['cursor'] == expected['cursor'])


def difference(screen, expected):
    for r in range(25):
        for c in range(80):
            got = (screen['rows'][r][c], screen['colours'][r][c])
            want = (expected['rows'][r][c], expected['colours'][r][c])
            if got != want:
                return 'first difference at column %d row %d: %r, expected %r' % (c + 1, r + 1, got, want)
    return 'cursor %s, expected %s' % (screen['cursor'], expected['cursor'])


def expect_model(page, directory, n, steps, state):
    expected = model_screen(directory, n)
    try:
        return page.wait('screen', lambda screen: same(screen, expected, state))
    except browser.Failure as failure:
        when = 'the wait before step %d (%s)' % (n, steps[n]) if n < len(steps) else 'after the last step'
        screen = page.screen()
        raise browser.Failure('%s: the page never showed the model\'s screen %d, %s\n%s\n--- the model ---\n%s' % (
            when, n, difference(screen, expected), failure, '\n'.join(r.rstrip() for r in expected['rows'])))


def main():
    page_path, model_screens, case = sys.argv[1:4]
    pictures = sys.argv[4] if len(sys.argv) > 4 else None
    with tempfile.TemporaryDirectory() as directory:
        english = case in ENGLISH
        steps, end = model_run(model_screens, CASES[case], directory, ['--lang=en'] if english else [])
        expected_end = {'error_106': 'exit 106', 'break': 'exit 255'}.get(case, 'exit 0')
        if end != expected_end:
            raise browser.Failure('the model\'s run of the script ends with %s, not %s' % (end, expected_end))
        with browser.Page(browser.page_url(page_path) + ('?lang=en' if english else '')) as page:
            page.wait_state('waiting')
            page.focus_console()
            for n, (name, count) in enumerate(steps):
                screen = expect_model(page, directory, n, steps, 'waiting')
                if english and any('\u0400' <= c <= '\u04ff' for row in screen['rows'] for c in row):
                    raise browser.Failure('a Cyrillic letter on the English screen %d' % n)
                if pictures and case == SCREENSHOT[0] and SCREENSHOT[2](screen):
                    os.makedirs(pictures, exist_ok=True)
                    page.element('screen').screenshot(os.path.join(pictures, SCREENSHOT[1]))
                    pictures = None
                page.press(name, count)
            screen = expect_model(page, directory, len(steps), steps, 'ended')
            code = int(end.split()[1])
            if screen['exitCode'] != code:
                raise browser.Failure('the run ended with %s, the model\'s with %d' % (screen['exitCode'], code))
            if english:
                text = page.driver.execute_script('return document.title + document.body.innerText')
                if any('\u0400' <= c <= '\u04ff' for c in text) or 'The program ended with code 0' not in text:
                    raise browser.Failure('the English page shows %r' % text)
            if case == 'error_106':
                report = page.element('report').text
                if report != 'Runtime error 106 at 0001:0001.':
                    raise browser.Failure('the page shows the report %r' % report)
    print('ok: %s, %d steps, %s' % (case, len(steps), end))


if __name__ == '__main__':
    browser.run(main)

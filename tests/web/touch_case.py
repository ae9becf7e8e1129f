# The page on a phone and from outside, in headless Chromium with mobile emulation (a touch
# screen, device pixel ratio 3) and real touch events:
#   taps_portrait   at 390x844 a whole run by taps on the keypad alone: at every key wait the
#   taps_landscape  model's screen for the same keys (the screens the keyboard gives); the
#                   status asks for taps, the glyphs are at least 9 CSS px tall, the keypad
#                   covers no part of the console, which pans sideways when it is wider (844x390)
#   paste           a problem pasted with Ctrl-V and with the "Вставить задачу" button starts the
#                   run as the file does; a wrong one gets the terminal's message for a file
#                   of the name the page gives it ("вставленная задача"), and the run goes on
#   link            a problem in the address after # (white space as , or _) opens as a file
#                   does, at load and when the address changes; a wrong one gets the terminal's
#                   message for a file named "адрес страницы" and the run starts from the question
#
# touch_case.py PAGE MODEL_SCREENS CASE [--program TRANSPORT] [--shots DIR]
import os
import subprocess
import urllib.parse

from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.interaction import POINTER_TOUCH
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By

import browser
import run_case
from page_case import OPEN, QUESTION, UTF8, expect, option
from run_case import entry_keys

# A closed 3x3 run with a slip mended by Esc and one by Backspace, an arrow at the first pause
# (a key without a character ends that pause and the next), then a tap on "any" at every pause.
TAPPED = (['45', 'Escape', '3', 'Enter', '4', 'BSpace', '3', 'Enter'] +
          entry_keys(13, 40, 38, 12, 32, 47, 7, 8, 3, 8, 8, 6, 9, 8, 4) + ['Up'] + ['Space'] * 40)
BUTTONS = {'Enter': 'Enter', 'Escape': 'Escape', 'BSpace': 'Backspace', 'Space': 'any', 'Up': 'ArrowUp',
           'Down': 'ArrowDown', 'Left': 'ArrowLeft', 'Right': 'ArrowRight'}


def phone(url, width, height):
    return browser.Page(url, width, height, mobile={'width': width, 'height': height, 'pixelRatio': 3, 'touch': True})


def tap(page, element):
    actions = ActionBuilder(page.driver, mouse=PointerInput(POINTER_TOUCH, 'finger'))
    actions.pointer_action.move_to(element).pointer_down().pointer_up()
    actions.perform()


def tap_key(page, name):
    tap(page, page.driver.find_element(By.CSS_SELECTOR, '#keypad button[data-key="%s"]' % name))


# The console's place against its box and the keypad; the glyphs' height in CSS px.
LAYOUT = """
const canvas = document.getElementById('screen'), box = document.getElementById('screen-box');
const pad = document.getElementById('keypad');
const r = canvas.getBoundingClientRect(), b = box.getBoundingClientRect(), k = pad.getBoundingClientRect();
const shown = {left: Math.max(r.left, b.left), right: Math.min(r.right, b.right),
               top: Math.max(r.top, b.top), bottom: Math.min(r.bottom, b.bottom)};
const overlap = shown.left < k.right && k.left < shown.right && shown.top < k.bottom && k.top < shown.bottom;
return {glyph: Math.round(canvas.height / 25 * 0.78) / devicePixelRatio, overlap: overlap,
        rowsShown: r.top >= b.top - 0.5 && r.bottom <= b.bottom + 0.5 && b.bottom <= innerHeight + 0.5,
        wider: r.width > b.width, pans: box.scrollWidth > box.clientWidth, keypad: !pad.hidden,
        coarse: matchMedia('(pointer: coarse)').matches, status: document.getElementById('status').textContent};
"""

PAN_TO_END = """
const box = document.getElementById('screen-box'), canvas = document.getElementById('screen');
box.scrollLeft = box.scrollWidth;
return canvas.getBoundingClientRect().right <= box.getBoundingClientRect().right + 0.5;
"""


def taps(page_path, model_screens, work, args, width, height, pictures):
    steps, end = run_case.model_run(model_screens, TAPPED, work)
    expect(end == 'exit 0', 'the model\'s run of the taps ends with exit 0, not %s' % end)
    where = 'at %dx%d' % (width, height)
    with phone(browser.page_url(page_path), width, height) as page:
        page.wait_state('waiting')
        layout = page.driver.execute_script(LAYOUT)
        expect(layout['coarse'] and layout['keypad'], 'a touch screen gets the keypad %s: %s' % (where, layout))
        expect(layout['status'] == 'Нажимайте кнопки', 'the status %r %s' % (layout['status'], where))
        expect(layout['glyph'] >= 9, 'glyphs of %s CSS px %s' % (layout['glyph'], where))
        expect(not layout['overlap'], 'the keypad covers the console %s' % where)
        expect(layout['rowsShown'], 'all 25 rows of the console in sight %s: %s' % (where, layout))
        if layout['wider']:
            expect(layout['pans'] and page.driver.execute_script(PAN_TO_END),
                   'the console wider than its box pans to its last column %s' % where)
        shot = None
        for n, (name, count) in enumerate(steps):
            screen = run_case.expect_model(page, work, n, steps, 'waiting')
            if pictures and shot is None and screen['rows'][0].startswith('Таблица N1'):
                shot = os.path.join(pictures, 'phone-%dx%d.png' % (width, height))
                os.makedirs(pictures, exist_ok=True)
                page.driver.save_screenshot(shot)
            for _ in range(count):
                for key in ([BUTTONS[name]] if name in BUTTONS else list(name)):
                    tap_key(page, key)
        screen = run_case.expect_model(page, work, len(steps), steps, 'ended')
        expect(screen['exitCode'] == 0, 'the tapped run ends with exit 0')
        expect(not page.driver.execute_script(LAYOUT)['overlap'], 'the keypad covers the console at the end')


def taps_portrait(page_path, model_screens, work, args):
    taps(page_path, model_screens, work, args, 390, 844, option(args, '--shots') if '--shots' in args else None)


def taps_landscape(page_path, model_screens, work, args):
    taps(page_path, model_screens, work, args, 844, 390, option(args, '--shots') if '--shots' in args else None)


def terminal_message(program, work, name, text):
    """What the terminal says of a file of that name and text."""
    path = os.path.join(work, name)
    with open(path, 'w', encoding='utf-8') as file:
        file.write(text)
    terminal = subprocess.run([program, name], cwd=work, env=UTF8, stdin=subprocess.DEVNULL, capture_output=True)
    expect(terminal.returncode == 65, 'the terminal refuses %r with exit code 65' % text)
    return terminal.stderr.decode('utf-8').strip()


def expect_report(page, message, what):
    try:
        page.wait_for(lambda: True if page.element('report').text == message else None, 'the message')
    except browser.Failure:
        raise browser.Failure('the page shows %r for %s, the terminal %r' % (page.element('report').text, what, message))


OPEN_TEXT = '# two suppliers, three consumers\n2 3\n30 25\n20 15 10\n4 2 4\n3 5 1\n'


def open_run(model_screens, work):
    """The model's run of OPEN: its steps, and the step of the first pause after the entry."""
    steps, end = run_case.model_run(model_screens, OPEN + ['Space'] * 10, work)
    expect(end == 'exit 0', 'the model\'s run ends with exit 0')
    return steps, sum(1 if token == 'Enter' else len(token) for token in OPEN)


def set_clipboard(page, text):
    page.driver.execute_cdp_cmd('Browser.grantPermissions',
                                {'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})
    written = page.driver.execute_async_script(
        'const done = arguments[arguments.length - 1];'
        'navigator.clipboard.writeText(arguments[0]).then(() => done(true), e => done(String(e)));', text)
    expect(written is True, 'the clipboard could not be written: %s' % written)


def paste(page_path, model_screens, work, args):
    program = os.path.abspath(option(args, '--program'))
    steps, typed = open_run(model_screens, work)
    bad = '2 3\n30 25\n20 15 1O\n'
    message = terminal_message(program, work, 'вставленная задача', bad)
    with browser.Page(browser.page_url(page_path)) as page:
        page.wait_state('waiting')
        page.focus_console()
        page.type('3\n')  # a run under way
        page.wait('the second question', lambda s: s['rows'][1].startswith('Введите количество потребителей'))
        set_clipboard(page, bad)
        page.focus_console()
        page.press_chord('v')
        expect_report(page, message, 'a wrong paste')
        expect(page.screen()['rows'][1].startswith('Введите количество потребителей'), 'the run goes on')
        set_clipboard(page, OPEN_TEXT)
        page.focus_console()
        page.press_chord('v')
        run_case.expect_model(page, work, typed, steps, 'waiting')
        expect(page.element('report').text == '', 'the message is gone with a good problem')
    with phone(browser.page_url(page_path), 390, 844) as page:
        page.wait_state('waiting')
        set_clipboard(page, OPEN_TEXT.split('\n', 1)[1].replace('\n', ' '))
        tap(page, page.element('paste-problem'))
        run_case.expect_model(page, work, typed, steps, 'waiting')
        for n in range(typed, len(steps)):
            run_case.expect_model(page, work, n, steps, 'waiting')
            tap_key(page, 'any')
        expect(run_case.expect_model(page, work, len(steps), steps, 'ended')['exitCode'] == 0, 'exit 0')


def link(page_path, model_screens, work, args):
    program = os.path.abspath(option(args, '--program'))
    steps, typed = open_run(model_screens, work)
    first = run_case.model_screen(work, 0)
    url = browser.page_url(page_path)
    good = '#2_3,30,25,20_15_10,4,2,4,3,5,1'
    with browser.Page(url + good) as page:
        run_case.expect_model(page, work, typed, steps, 'waiting')
        expect(page.element('report').text == '', 'no message for a good link')
    # Percent-encoded (as a mail program may send it) and written with spaces.
    with browser.Page(url + '#' + urllib.parse.quote('2 3 30 25 20 15 10 4 2 4 3 5 1', safe='')) as page:
        run_case.expect_model(page, work, typed, steps, 'waiting')
    for text in ('2,3,30,25,20,x', '2,3,30,25', '7,3'):
        message = terminal_message(program, work, 'адрес страницы', text.replace(',', ' '))
        with browser.Page(url + '#' + text) as page:
            expect_report(page, message, 'the link #' + text)
            screen = page.wait_state('waiting')
            expect(screen['rows'][0].rstrip() == QUESTION and screen['rows'] == first['rows'],
                   'the run starts from the question after the link #%s' % text)
            # A good address given later starts a new run from it.
            page.driver.execute_script('location.hash = arguments[0];', good)
            run_case.expect_model(page, work, typed, steps, 'waiting')


CASES = {f.__name__: f for f in (taps_portrait, taps_landscape, paste, link)}


if __name__ == '__main__':
    browser.run_cases(CASES)

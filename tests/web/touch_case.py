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
#                   message for a file named "адрес страницы" and the run starts from the question;
#                   its printed solution is headed by the problem (its size, stocks and needs)
#   layout          at 390x844, 844x390, 360x640 and 640x360, in every state to the end of a
#                   practice run, no element of the page under another (elementFromPoint over
#                   every button's box), the score whole; in portrait the console's glyphs take
#                   the free height with the keypad and the status in the window; the keys the
#                   console's texts name are the keypad's labels
#
# touch_case.py PAGE MODEL_SCREENS CASE [--program TRANSPORT] [--shots DIR]
import os
import re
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
    """A finger's tap on the element, scrolled into view first as a user would."""
    page.driver.execute_script("arguments[0].scrollIntoView({block: 'nearest', inline: 'nearest'});", element)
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
        # Its printed solution is headed by the problem, not by the name its messages give it.
        page.element('print-solution').click()
        frame = page.wait_for(lambda: page.driver.execute_script(
            'const f = document.getElementById("solution");'
            'return f && f.contentDocument && f.contentDocument.readyState === "complete" ? f.srcdoc : null;'),
            'the solution in its frame')
        heading = re.search(r'<h2>(.*?)</h2>', frame)
        expect(heading and heading.group(1) == 'задача 2x3: запасы 30, 25; потребности 20, 15, 10',
               'the printed solution of a linked problem is headed %r' % (heading and heading.group(1)))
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


# Nothing of the page under anything else: each element of the panel, each key of the keypad
# and the console's part in sight, scrolled into view, is what the browser finds at points all
# over its box (elementFromPoint); the keypad's box meets no other's.
UNCOVERED = """
const faults = [];
const name = e => e === null ? 'nothing' : (e.id ? '#' + e.id : e.tagName.toLowerCase() + (e.dataset && e.dataset.key ? '[' + e.dataset.key + ']' : '')) + (e.textContent ? ' "' + e.textContent.trim().slice(0, 20) + '"' : '');
const shown = e => !e.hidden && e.getClientRects().length > 0 && e.getBoundingClientRect().width > 0 && e.getBoundingClientRect().height > 0;
const items = [...document.querySelectorAll('#panel > *, #keypad button')].filter(shown);
const canvas = document.getElementById('screen'), box = document.getElementById('screen-box');
const pad = document.getElementById('keypad').getBoundingClientRect();
const meets = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
for (const e of [...document.querySelectorAll('#panel > *')].filter(shown).concat([box]))
  if (meets(e.getBoundingClientRect(), pad)) faults.push(name(e) + ' meets the keypad');
for (const e of items.concat([canvas])) {
  e.scrollIntoView({block: 'nearest', inline: 'nearest'});
  let r = e.getBoundingClientRect();
  if (e === canvas) {
    const b = box.getBoundingClientRect();
    r = {left: Math.max(r.left, b.left + 4), right: Math.min(r.right, b.right - 4), top: Math.max(r.top, b.top + 4), bottom: Math.min(r.bottom, b.bottom - 4)};
  }
  for (const fx of [0.1, 0.5, 0.9]) for (const fy of [0.15, 0.5, 0.85]) {
    const x = r.left + fx * (r.right - r.left), y = r.top + fy * (r.bottom - r.top);
    if (x < 0 || y < 0 || x >= innerWidth || y >= innerHeight) { faults.push(name(e) + ' not in view when scrolled to'); continue; }
    const hit = document.elementFromPoint(x, y);
    if (hit !== e && !e.contains(hit)) faults.push(name(e) + ' under ' + name(hit) + ' at ' + Math.round(x) + ',' + Math.round(y));
  }
}
window.scrollTo(0, 0);
const score = document.getElementById('score');
if (shown(score) && (score.scrollWidth > score.clientWidth + 1 || score.getBoundingClientRect().right > innerWidth + 0.5))
  faults.push('the score is cut: ' + score.scrollWidth + ' of ' + score.clientWidth + ' px');
return [...new Set(faults)];
"""

# The console in portrait while the run takes keys: glyphs taller than the width alone allows,
# the free height used (less than two rows of the console left empty in its box) up to the
# size that shows half the console's width, the keypad and the status line in the window.
PORTRAIT = """
window.scrollTo(0, 0);
const canvas = document.getElementById('screen'), box = document.getElementById('screen-box');
const r = canvas.getBoundingClientRect(), b = box.getBoundingClientRect();
const k = document.getElementById('keypad').getBoundingClientRect(), s = document.getElementById('status').getBoundingClientRect();
return {glyph: Math.round(canvas.height / 25 * 0.78) / devicePixelRatio, row: r.height / 25,
        free: b.height - 8 - r.height, columnsShown: (b.width - 8) / (r.width / 80), keypadInView: k.bottom <= innerHeight + 0.5 && k.top >= 0,
        statusInView: s.bottom <= innerHeight + 0.5 && s.top >= 0, widthGlyph: Math.floor(innerWidth / 80) * 2 * 0.78};
"""

# The names of keys that the console's texts give, and the keypad's labels that must carry them.
KEY_NAMES = {'Enter': 'Enter', 'Пробел': 'Пробел', 'Esc': 'Esc', 'F1': 'F1', 'PgDn': 'PgDn'}


def layout_faults(page):
    return page.driver.execute_script(UNCOVERED)


def keypad_labels(page):
    return page.driver.execute_script(
        "return [...document.querySelectorAll('#keypad button')].filter(b => !b.hidden).map(b => b.textContent.trim());")


def layout(page_path, model_screens, work, args):
    """No element of the page under another at four phone sizes, in every state: the first
    question, a typed run's table, its end (the offer of a new run), a practice run (the hint
    key) to its end (the score); the keys named on the console are the keypad's labels."""
    url = browser.page_url(page_path)
    for width, height in ((390, 844), (844, 390), (360, 640), (640, 360)):
        where = 'at %dx%d' % (width, height)
        with phone(url + '#2_2,30,20,25,25,1,2,2,5', width, height) as page:
            faults = []
            named = set()

            def look(state):
                faults.extend('%s (%s): %s' % (where, state, fault) for fault in layout_faults(page))
                if width < height and page.screen()['state'] != 'ended':
                    p = page.driver.execute_script(PORTRAIT)
                    if not (p['keypadInView'] and p['statusInView']):
                        faults.append('%s (%s): the keypad or the status out of the window: %s' % (where, state, p))
                    if p['glyph'] <= p['widthGlyph'] or (p['free'] >= 2 * p['row'] and p['columnsShown'] > 41):
                        faults.append('%s (%s): the console leaves the free height unused: %s' % (where, state, p))
                row1 = page.screen()['rows'][0]
                labels = keypad_labels(page)
                for word, label in KEY_NAMES.items():
                    if re.search(r'(^|[^\w])%s([^\w]|$)' % word, row1):
                        named.add(word)
                        if not any(label in shown for shown in labels):
                            faults.append('%s (%s): the console names %s, the keypad has %s' % (where, state, word, labels))

            screen = page.wait('the linked problem at its first table', lambda s: s['rows'][0].startswith('Таблица N1'))
            look('a table')
            while page.screen()['state'] != 'ended':
                tap_key(page, 'any')
            page.wait_state('ended')
            page.wait_for(lambda: True if page.element('restart').is_displayed() else None, 'the offer of a new run')
            look('the end of a run')
            tap(page, page.element('practice'))
            page.wait('the practice run', lambda s: s['state'] == 'waiting' and s['rows'][0].startswith('План'))
            look('practice')
            # Esc shows the rest of each step, the space ends the cycle's marking and the pauses.
            for _ in range(60):
                if page.screen()['state'] == 'ended':
                    break
                look('practice')
                tap_key(page, 'Escape')
                if page.screen()['state'] != 'ended':
                    tap_key(page, 'any')
            page.wait_state('ended')
            page.wait_for(lambda: True if page.element('score').is_displayed() else None, 'the score')
            look('the end of a practice run')
            expect(len(named) >= 2, '%s: the console named no keys to check: %s' % (where, sorted(named)))
            expect(not faults, 'the page on a phone:\n' + '\n'.join(faults[:20]))


CASES = {f.__name__: f for f in (taps_portrait, taps_landscape, paste, link, layout)}


if __name__ == '__main__':
    browser.run_cases(CASES)

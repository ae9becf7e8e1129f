# The practice on the page ("Тренировка") in headless Chromium, with real keyboard events and
# real clicks on the console:
#   clicks  the button turns the typed run into a practice run; values typed right and wrong,
#           the entering cell chosen by clicks (beside the cells: passed over; a basic cell:
#           refused, tinted light red; the right one: light green) and the cycle marked by
#           clicks on its cells; at every pause rows 2-25 are the console model's screen of the
#           normal run at the same pause, row 1 the same pause text; at the end (exit 0) the
#           score stands below the console, and the saved transcript keeps the attempts and
#           ends with the score
#   keypad  in a narrow window (the keypad shown), with the practice on, a pasted problem starts
#           a practice run at its first plan; the keypad's PgDn (shown in practice) leaves a
#           text in one part as it is, its F1 gives the hint, its Esc the rest of the
#           potentials (light magenta); the button turned off starts the normal run of the same
#           problem (the model's first pause after the entry), and hides the keypad's F1 and PgDn
#   variants a problem without an admissible plan practised, its values in M typed on the
#           keypad's M and +: it ends "Нет допустимого плана" with exit 4, as the normal run
#
# practice_case.py PAGE MODEL_SCREENS CASE
import os

from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By

import browser
import run_case
from page_case import expect, save
from run_case import entry_keys
from touch_case import set_clipboard

# A closed 2x2 problem: table 1 from the first plan, one step of the cycle, table 2 optimal.
PROBLEM = (2, 2, 30, 20, 25, 25, 1, 2, 2, 5)
PROBLEM_TEXT = '2 2\n30 20\n25 25\n1 2\n2 5\n'
PAUSE_TEXTS = ('Нажмите любую клавишу', 'Решение оптимально')

# Where the table's cells stand on the console (table/geometry.h): cell (i, j) has the rows
# 3i+3 (cost) and 3i+4 (plan) and the interior columns 8j+2..8j+8; alfa's values stand from
# column 8nb+11 on the cost lines.
def cost_row(i):
    return 3 * i + 3


def plan_row(i):
    return 3 * i + 4


def cell_left(j):
    return 8 * j + 2


def alfa_column(nb):
    return 8 * nb + 11


def normal_pauses(model_screens, work):
    """The model's screens of the normal run at its pauses after the entry, in order."""
    steps, end = run_case.model_run(model_screens, entry_keys(*PROBLEM) + ['Space'] * 10, work)
    expect(end == 'exit 0', "the model's normal run ends with exit 0, not %s" % end)
    typed = sum(1 if token == 'Enter' else len(token) for token in entry_keys(*PROBLEM))
    return [run_case.model_screen(work, n) for n in range(typed, len(steps))]


def row1(screen):
    return screen['rows'][0]


def at_pause(screen):
    return screen['state'] == 'waiting' and row1(screen)[39:].startswith(PAUSE_TEXTS)


def ask(page, text):
    """Waits until row 1 holds text (a question or a message of the practice)."""
    return page.wait('row 1 never showed %r' % text, lambda s: s is not None and text in row1(s))


def answer(page, question, *keys):
    ask(page, question)
    for key in keys:
        page.press(key)


def click_cell(page, column, row):
    """A real click on the console's cell at column, row."""
    r = page.driver.execute_script(
        'const r = document.getElementById("screen").getBoundingClientRect();'
        'return {left: r.left, top: r.top, width: r.width, height: r.height};')
    x = int(r['left'] + (column - 0.5) * r['width'] / 80)
    y = int(r['top'] + (row - 0.5) * r['height'] / 25)
    actions = ActionBuilder(page.driver)
    actions.pointer_action.move_to_location(x, y).click()
    actions.perform()


def expect_pause(page, expected, n):
    """The practice's pause n: row 1 the normal run's pause text, rows 2-25 its screen."""
    screen = page.wait('the practice never reached its pause %d' % n, at_pause)
    expect(row1(screen).rstrip() == expected['rows'][0].rstrip(),
           'pause %d: row 1 %r, the normal run %r' % (n, row1(screen).rstrip(), expected['rows'][0].rstrip()))
    for r in range(1, 25):
        if screen['rows'][r] != expected['rows'][r] or screen['colours'][r] != expected['colours'][r]:
            raise browser.Failure('pause %d: row %d differs from the normal run\'s:\n%r %s\n%r %s' % (
                n, r + 1, screen['rows'][r], screen['colours'][r], expected['rows'][r], expected['colours'][r]))
    return screen


def colours_of(screen, row, first, last):
    return screen['colours'][row - 1][first - 1:last]


def score_line(name, counts):
    return name + ' ' * (17 - len(name)) + '%7d %13d %13d %9d' % counts


def clicks(page_path, model_screens, work, args):
    pauses = normal_pauses(model_screens, work)
    expect(len(pauses) == 4, 'the normal run has 4 pauses, not %d' % len(pauses))
    with browser.Page(browser.page_url(page_path)) as page:
        page.wait_state('waiting')
        page.element('practice').click()
        expect(page.element('practice').get_attribute('aria-pressed') == 'true', 'the button shows the practice on')
        page.wait_state('waiting')
        page.focus_console()
        for token in entry_keys(*PROBLEM):
            page.press(token)
        answer(page, 'План A1-B1:', '25', 'Enter')
        answer(page, 'План A1-B2:', '5', 'Enter')
        answer(page, 'План A2-B1:', 'Enter')
        answer(page, 'План A2-B2:', '20', 'Enter')
        answer(page, 'alfa2:', '7', 'Enter')
        wrong = ask(page, 'Неверно: alfa2 = c22 - c12 + alfa1')
        expect(wrong['rows'][cost_row(2) - 1][alfa_column(2) - 1] == '7' and
               colours_of(wrong, cost_row(2), alfa_column(2), alfa_column(2)) == 'c',
               'the wrong alfa2 stands light red at its place: %r %r' % (
                   wrong['rows'][cost_row(2) - 1], wrong['colours'][cost_row(2) - 1]))
        page.press('3')
        page.press('Enter')
        answer(page, 'betta1:', '1', 'Enter')
        answer(page, 'betta2:', '2', 'Enter')
        answer(page, 'F таблицы 1:', '135', 'Enter')
        expect_pause(page, pauses[0], 1)
        page.press('Space')
        answer(page, 'Оценка A2-B1:', '-', '2', 'Enter')
        ask(page, 'Вводимая клетка:')
        click_cell(page, 8 * 1 + 9, plan_row(1))  # the bar between B1 and B2: no cell's
        click_cell(page, cell_left(1) + 3, plan_row(1))  # A1-B1, a basic cell
        refused = ask(page, 'базисная')
        expect(colours_of(refused, cost_row(1), cell_left(1), cell_left(1) + 6) == 'c' * 7 and
               colours_of(refused, plan_row(1), cell_left(1), cell_left(1) + 6) == 'c' * 7,
               'the refused cell A1-B1 is tinted light red: %r' % refused['colours'][cost_row(1) - 1])
        click_cell(page, cell_left(1) + 5, cost_row(2))  # A2-B1, the entering cell: the cycle follows
        ask(page, 'Цикл:')
        for i, j in ((1, 1), (1, 2), (2, 2)):
            click_cell(page, cell_left(j) + 1, cost_row(i) if (i + j) % 2 == 0 else plan_row(i))
        marked = page.wait('the cycle marked by the clicks', lambda s: all(
            s['rows'][cost_row(i) - 1][cell_left(j) + 3:cell_left(j) + 6] == sign
            for i, j, sign in ((2, 1, '(+)'), (1, 1, '(-)'), (1, 2, '(+)'), (2, 2, '(-)'))))
        expect(row1(marked).startswith('Цикл:'), 'the cycle is still being marked')
        page.press('Space')
        expect_pause(page, pauses[1], 2)
        page.press('Space')
        answer(page, 'Тета:', '20', 'Enter')
        answer(page, 'alfa2:', '1', 'Enter')
        answer(page, 'betta1:', '1', 'Enter')
        answer(page, 'betta2:', '2', 'Enter')
        answer(page, 'F таблицы 2:', '95', 'Enter')
        expect_pause(page, pauses[2], 3)
        page.press('Space')
        answer(page, 'Оценка A2-B2:', '2', 'Enter')
        expect_pause(page, pauses[3], 4)
        page.press('Space')
        screen = page.wait_state('ended')
        expect(screen['exitCode'] == 0, 'the practice run ends with exit 0, not %s' % screen['exitCode'])
        score = page.driver.execute_script('const s = document.getElementById("score");'
                                           'return s.hidden ? null : s.textContent;')
        expected = '\n'.join(['Тренировка: итог', ' ' * 17 + '  сразу  после ошибки  с подсказкой  показано',
                              score_line('первый план', (4, 0, 0, 0)), score_line('потенциалы', (5, 1, 0, 0)),
                              score_line('F', (2, 0, 0, 0)), score_line('оценки', (2, 0, 0, 0)),
                              score_line('вводимая клетка', (0, 1, 0, 0)), score_line('цикл', (1, 0, 0, 0)),
                              score_line('тета', (1, 0, 0, 0))])
        expect(score == expected, 'the score below the console:\n%s\nexpected:\n%s' % (score, expected))
        expect(page.element('report').text == '', 'no report beside the score')
        transcript = save(page, os.path.join(work, 'downloads')).decode('utf-8')
        for line in ('Таблица 1. alfa2: 7 - неверно: alfa2 = c22 - c12 + alfa1: по базисным клеткам A1-B2, A2-B2',
                     'Таблица 1. alfa2: 3 - верно', 'Таблица 1. вводимая клетка: A1-B1 - неверно',
                     'Таблица 1. цикл: A2-B1(+) A1-B1(-) A1-B2(+) A2-B2(-) - верно'):
            expect(line in transcript, 'the saved transcript lacks %r' % line)
        expect(transcript.rstrip('\n').endswith(expected), 'the saved transcript ends with the score:\n%s' %
               transcript[-800:])
        # The console still shows all of the last screen, within its box.
        inside = page.driver.execute_script(
            'const c = document.getElementById("screen").getBoundingClientRect(),'
            ' b = document.getElementById("screen-box").getBoundingClientRect();'
            'return c.top >= b.top - 0.5 && c.bottom <= b.bottom + 0.5;')
        expect(inside, 'the console fits its box with the score shown')
        # A new run takes the score away.
        page.element('restart').click()
        page.wait('the score gone with a new run', lambda s: s['state'] == 'waiting' and page.driver.execute_script(
            'return document.getElementById("score").hidden;'))


def keypad(page_path, model_screens, work, args):
    pauses = normal_pauses(model_screens, work)
    with browser.Page(browser.page_url(page_path), 600, 900) as page:
        page.wait_state('waiting')
        hint = page.driver.find_element(By.CSS_SELECTOR, '#keypad button[data-key="F1"]')
        esc = page.driver.find_element(By.CSS_SELECTOR, '#keypad button[data-key="Escape"]')
        more = page.driver.find_element(By.CSS_SELECTOR, '#keypad button[data-key="PageDown"]')
        expect(page.element('keypad').is_displayed() and not hint.is_displayed() and not more.is_displayed(),
               'the keypad is shown in a narrow window, its F1 and PgDn only in practice')
        page.element('practice').click()
        page.wait_state('waiting')
        expect(hint.is_displayed() and more.is_displayed(), "the keypad's F1 and PgDn are shown in practice")
        set_clipboard(page, PROBLEM_TEXT)
        page.focus_console()
        page.press_chord('v')
        ask(page, 'План A1-B1:')
        more.click()  # a text in one part: PgDn shows it again, the question goes on
        hint.click()
        ask(page, 'Подсказка:')
        page.focus_console()
        answer(page, 'План A1-B1:', '25', 'Enter')
        answer(page, 'План A1-B2:', '5', 'Enter')
        answer(page, 'План A2-B1:', 'Enter')
        answer(page, 'План A2-B2:', '20', 'Enter')
        ask(page, 'alfa2:')
        esc.click()
        shown = ask(page, 'Остаток шага показан')
        expect(row1(shown).startswith('F таблицы 1:'), 'after Esc the step after the potentials: %r' % row1(shown))
        for column, row, value in ((alfa_column(2), cost_row(2), '3'), (cell_left(1) + 1, 12, '1'),
                                   (cell_left(2) + 1, 12, '2')):
            text = shown['rows'][row - 1][column - 1:column - 1 + len(value)]
            expect(text == value and colours_of(shown, row, column, column + len(value) - 1) == 'd' * len(value),
                   'Esc shows %s at column %d row %d light magenta: %r %r' % (
                       value, column, row, shown['rows'][row - 1], shown['colours'][row - 1]))
        page.element('practice').click()
        page.wait('the normal run of the pasted problem at its first pause',
                  lambda s: run_case.same(s, pauses[0], 'waiting'))
        expect(page.element('practice').get_attribute('aria-pressed') == 'false' and not hint.is_displayed()
               and not more.is_displayed(), 'the practice is off and the keypad without F1 and PgDn')


def variants(page_path, model_screens, work, args):
    """Practice on a problem without an admissible plan (the prohibited routes every plan must
    use), its values in M typed on the keypad's M and +: it ends as the normal run does."""
    with browser.Page(browser.page_url(page_path), 600, 900) as page:
        page.wait_state('waiting')
        key = {name: page.driver.find_element(By.CSS_SELECTOR, '#keypad button[data-key="%s"]' % name)
               for name in ('M', '+', '-')}
        expect(all(button.is_displayed() for button in key.values()), 'the keypad has M, + and -')
        page.element('practice').click()
        page.wait_state('waiting')
        set_clipboard(page, '2 2\n30 20\n25 25\nM 2\n3 M\n')
        page.focus_console()
        page.press_chord('v')
        answer(page, 'План A1-B1:', '5', 'Enter')
        answer(page, 'План A1-B2:', '25', 'Enter')
        answer(page, 'План A2-B1:', '20', 'Enter')
        answer(page, 'План A2-B2:', 'Enter')
        ask(page, 'alfa2:')
        for name in ('-', 'M', '+'):
            key[name].click()
        page.press('3')
        page.press('Enter')
        right = ask(page, 'Верно: alfa2 = -M+3')
        # Four characters fill the potential column from its first one, the border after them.
        expect(right['rows'][cost_row(2) - 1][alfa_column(2) - 2:alfa_column(2) + 3] == '-M+3\u2502',
               'alfa2 stands -M+3 in its field: %r' % right['rows'][cost_row(2) - 1])
        ask(page, 'betta1:')
        key['M'].click()
        page.press('Enter')
        answer(page, 'betta2:', '2', 'Enter')
        answer(page, 'F таблицы 1:', '5', 'M', '+', '1', '1', '0', 'Enter')
        ask(page, 'Нажмите любую клавишу')
        page.press('Space')
        answer(page, 'Оценка A2-B2:', '2', 'M', '-', '5', 'Enter')
        end = page.wait('the end without an admissible plan',
                        lambda s: s is not None and s['state'] == 'waiting' and row1(s)[37:].startswith('Нет допустимого плана (any key)'))
        expect('Решение оптимально' not in row1(end), 'the end is not the optimum: %r' % row1(end))
        page.press('Space')
        screen = page.wait_state('ended')
        expect(screen['exitCode'] == 4, 'the practice ends with exit 4, as the normal run, not %s' % screen['exitCode'])


CASES = {f.__name__: f for f in (clicks, keypad, variants)}


if __name__ == '__main__':
    browser.run_cases(CASES, 'practice ')

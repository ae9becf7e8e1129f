# The page in headless Chromium through WebDriver: loading it, reading its screen through
# window.transportScreen(), typing real keyboard events, and waiting for what a test needs
# with a bound.
import os
import shutil
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

# The tmux key names of the key scripts (tests/tools/key_script.h) as WebDriver keys.
NAMED_KEYS = {
    'Enter': Keys.ENTER, 'Space': ' ', 'BSpace': Keys.BACKSPACE, 'Escape': Keys.ESCAPE,
    'Tab': Keys.TAB, 'Up': Keys.ARROW_UP, 'Down': Keys.ARROW_DOWN, 'Left': Keys.ARROW_LEFT,
    'Right': Keys.ARROW_RIGHT, 'Home': Keys.HOME, 'End': Keys.END,
    **{'F%d' % n: getattr(Keys, 'F%d' % n) for n in range(1, 13)},
}

# How long a wait may take on a loaded machine.
BOUND = float(os.environ.get('WEB_TEST_BOUND', '30'))


class Failure(Exception):
    pass


class Page:
    def __init__(self, url, width=1280, height=900, downloads=None, mobile=None, languages='ru'):
        """mobile: the device metrics of a phone to emulate (width, height, pixelRatio, touch);
        languages: the browser's preferred languages (the page's language unless its address
        names one), Russian unless a test asks for others."""
        options = webdriver.ChromeOptions()
        options.add_argument('--lang=' + languages.split(',')[0])
        options.add_experimental_option('prefs', {'intl.accept_languages': languages})
        if mobile is not None:
            options.add_experimental_option('mobileEmulation', {
                'deviceMetrics': mobile, 'userAgent': 'Mozilla/5.0 (Linux; Android 14) Mobile'})
        options.binary_location = shutil.which('chromium') or '/usr/bin/chromium'
        for argument in ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage',
                         '--window-size=%d,%d' % (width, height), '--no-first-run',
                         '--disable-extensions', '--disable-background-networking'):
            options.add_argument(argument)
        self.profile = tempfile.mkdtemp(prefix='transport-web-')
        options.add_argument('--user-data-dir=' + self.profile)
        service = Service(shutil.which('chromedriver') or '/usr/bin/chromedriver')
        self.driver = webdriver.Chrome(service=service, options=options)
        if downloads is not None:
            self.driver.execute_cdp_cmd('Browser.setDownloadBehavior',
                                        {'behavior': 'allow', 'downloadPath': downloads})
        self.driver.get(url)

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def screen(self):
        return self.driver.execute_script('return window.transportScreen();')

    def wait(self, what, check, bound=BOUND):
        """Polls check(screen) until it returns True; fails after the bound with what."""
        deadline = time.monotonic() + bound
        while True:
            screen = self.screen()
            if check(screen):
                return screen
            if time.monotonic() > deadline:
                raise Failure('%s; the page shows:\n%s' % (what, show(screen)))
            time.sleep(0.01)

    def wait_for(self, value, what, bound=BOUND):
        """Polls value() until it returns something other than None; fails after the bound."""
        deadline = time.monotonic() + bound
        while True:
            got = value()
            if got is not None:
                return got
            if time.monotonic() > deadline:
                raise Failure('%s never came; the page shows:\n%s' % (what, show(self.screen())))
            time.sleep(0.01)

    def wait_state(self, state, bound=BOUND):
        return self.wait('the page never reached the state %s' % state,
                         lambda s: s is not None and s['state'] == state, bound)

    def element(self, id):
        return self.driver.find_element(By.ID, id)

    def focus_console(self):
        ActionChains(self.driver).click(self.element('screen')).perform()

    def active_id(self):
        return self.driver.execute_script('return document.activeElement && document.activeElement.id;')

    def press(self, name, count=1):
        """Presses a key of a key script count times, as keyboard events to the focused element."""
        actions = ActionChains(self.driver)
        if name == 'C-c':
            for _ in range(count):
                actions.key_down(Keys.CONTROL).send_keys('c').key_up(Keys.CONTROL)
        else:
            actions.send_keys((NAMED_KEYS.get(name) or name) * count)
        actions.perform()

    def press_chord(self, letter):
        """Ctrl with a letter, as keyboard events to the focused element."""
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(letter).key_up(Keys.CONTROL).perform()

    def type(self, text):
        ActionChains(self.driver).send_keys(text).perform()


def run_cases(cases, label=''):
    """The entry point of a file of cases: argv holds the page, the model's tool, the case's name
    and the case's own arguments; the case runs in a folder of its own, removed after it."""
    def main():
        page_path, model_screens, case = sys.argv[1:4]
        with tempfile.TemporaryDirectory() as work:
            cases[case](page_path, model_screens, work, sys.argv[4:])
        print('ok: %s%s' % (label, case))
    run(main)


def run(main):
    """Runs a case's main: a failure is one line on standard error and exit code 1."""
    try:
        main()
    except Failure as failure:
        print('FAIL:', failure, file=sys.stderr)
        sys.exit(1)


def show(screen):
    if screen is None:
        return '(no screen)'
    return '\n'.join(['state %s exit %s cursor %s' % (screen['state'], screen['exitCode'], screen['cursor'])] +
                     [row.rstrip() for row in screen['rows']])


def page_url(path):
    return 'file://' + os.path.abspath(path)

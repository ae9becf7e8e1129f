# The browser edition's figures (make bench-web): the page's size, and the time from navigation
# to the first prompt (the program waiting for its first key) in headless Chromium, the median
# of many loads of the page from the disk.
#
# web_page_load.py PAGE [LOADS]
import gzip
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
import browser  # noqa: E402


def first_prompt(page):
    deadline = time.monotonic() + browser.BOUND
    while True:
        at = page.driver.execute_script(
            'const m = performance.getEntriesByName("transport-first-prompt");'
            'return m.length > 0 && window.transportScreen().state === "waiting" ? m[0].startTime : null;')
        if at is not None:
            return at
        if time.monotonic() > deadline:
            raise browser.Failure('the page never showed its first prompt')
        time.sleep(0.005)


def main():
    path = sys.argv[1]
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 50
    with open(path, 'rb') as file:
        data = file.read()
    print('page: %s' % path)
    print('size: %d bytes (%.0f KiB), %d bytes gzipped' % (len(data), len(data) / 1024, len(gzip.compress(data, 9))))
    url = browser.page_url(path)
    with browser.Page(url) as page:
        first_prompt(page)  # the first load warms the browser up and is not counted
        times = []
        for _ in range(loads):
            page.driver.get(url)
            times.append(first_prompt(page))
    times.sort()
    print('navigation to the first prompt, %d loads in headless Chromium: median %.1f ms, '
          'fastest %.1f ms, slowest %.1f ms, 90th percentile %.1f ms' % (
              loads, statistics.median(times), times[0], times[-1], times[int(0.9 * (loads - 1))]))


if __name__ == '__main__':
    main()

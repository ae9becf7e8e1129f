#include "web/page_keys.h"

#include <emscripten.h>

#include "web/browser_keys.h"

namespace transport {

namespace {

// The screen as the page reads it: 2000 pairs of code page 866 byte and attribute, then the
// cursor's column and row.
uint8_t Shown[ScreenColumns * ScreenRows * 2 + 2];

// The page's side, written in JavaScript; Module is the instance the page created.
EM_JS(void, PageShow, (const uint8_t* screen), { Module["transportShow"](screen); });
EM_JS(int32_t, PageTakeKey, (), { return Module["transportTakeKey"](); });  // -1: none yet
EM_ASYNC_JS(int32_t, PageWaitKey, (), { return await Module["transportWaitKey"](); });
EM_JS(void, PageDiscardKeys, (), { Module["transportDiscardKeys"](); });

}  // namespace

void PresentToPage(const Console& console) {
    size_t k = 0;
    for (const Cell& cell : console.Cells()) {
        Shown[k++] = cell.ch;
        Shown[k++] = cell.attr;
    }
    Shown[k++] = console.CursorColumn();
    Shown[k] = console.CursorRow();
    PageShow(Shown);
}

KeyEvent PageKeys::NextKey(const Console& console) {
    PresentToPage(console);
    int32_t packed = PageTakeKey();  // a key typed ahead is read without suspending
    if (packed < 0) packed = PageWaitKey();
    if (packed == AbandonKey) throw RunAbandoned{};
    return UnpackKey(packed);
}

void PageKeys::DiscardPending() { PageDiscardKeys(); }

}  // namespace transport

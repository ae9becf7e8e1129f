// The status line's texts under the names the run and practice still call them by; they are
// the catalogue's (table/screen_texts.h), and go once those callers name the catalogue's own.
#pragma once

#include "table/screen_texts.h"

namespace transport::texts {

inline const std::string& EnterAmounts() { return ScreenText<Id::EnterAmounts>(); }
inline const std::string& EnterCosts() { return ScreenText<Id::EnterCosts>(); }
inline const std::string& FirstTableTitle() { return ScreenTextWith<Id::TableTitle, 1>(); }
inline const std::string& NoCycle() { return ScreenText<Id::NoCycle>(); }

}  // namespace transport::texts

/*
 * Keeps the language in use in one variable private to this file: Russian until SetProgramLanguage
 * replaces it, and ProgramLanguage reads the latest value.
 */
#include "texts/language.h"

namespace transport::texts {

namespace {

// A constant initial value, so it is in place before any code runs, static initializers of other
// files included.
Language chosen = Language::Russian;

}  // namespace

Language ProgramLanguage() { return chosen; }

void SetProgramLanguage(Language language) { chosen = language; }

}  // namespace transport::texts

// The page's language: ?lang= in its address naming one the program speaks (ru, en);
// otherwise the first of the browser's preferred languages that the program speaks (en-GB is
// English); otherwise the first of the list, Russian, the program's own. PageText is that
// language's table of the page's texts: the scripts' quoted {{...}} are read from it
// (web/assemble_page.cmake puts in PageTexts, every language's table from the catalogue, under
// its code, in the order of the list), and the page's elements that carry data-text,
// data-title or data-label get their text, title or aria-label from it. The button #language
// opens the page again in the next language of the list (in a SCORM package under an LMS it
// is not offered: web/page/scorm.js).
const PageTexts = /*TRANSPORT-TEXTS*/null;
const PageLanguage = (function () {
  'use strict';
  const codes = Object.keys(PageTexts);
  function spoken(name) {
    const asked = String(name).toLowerCase();
    if (codes.includes(asked)) return asked;
    const code = asked.split(/[-_.@]/)[0];
    return codes.includes(code) ? code : null;
  }
  const asked = new URLSearchParams(location.search).get('lang');
  if (asked !== null && spoken(asked) !== null) return spoken(asked);
  const preferred = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
  for (const name of preferred) {
    if (spoken(name) !== null) return spoken(name);
  }
  return codes[0];
})();
const PageText = PageTexts[PageLanguage];

(function () {
  'use strict';
  document.documentElement.lang = PageText.LanguageCode;
  document.title = PageText.PageTitle;
  for (const element of document.querySelectorAll('[data-text]')) element.textContent = PageText[element.dataset.text];
  for (const element of document.querySelectorAll('[data-title]')) element.title = PageText[element.dataset.title];
  for (const element of document.querySelectorAll('[data-label]')) element.setAttribute('aria-label', PageText[element.dataset.label]);
  const button = document.getElementById('language');
  button.lang = PageText.PageOtherLanguageCode;
  button.addEventListener('click', function () {
    const search = new URLSearchParams(location.search);
    search.set('lang', PageText.PageOtherLanguageCode);
    location.search = search.toString();  // the address's # (a problem) stays
  });
})();

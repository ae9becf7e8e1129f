// The page's language: ?lang=ru or ?lang=en in its address; otherwise the first of the
// browser's preferred languages that the program speaks (en-GB is English); otherwise Russian,
// the program's own. PageText is that language's table of the page's texts: the scripts'
// quoted {{...}} are read from it (web/assemble_page.cmake puts in PageTexts, both tables from
// the catalogue), and the page's elements that carry data-text, data-title or data-label get
// their text, title or aria-label from it. The button #language opens the page again in the
// other language (in a SCORM package under an LMS it is not offered: web/page/scorm.js).
const PageTexts = /*TRANSPORT-TEXTS*/null;
const PageLanguage = (function () {
  'use strict';
  function spoken(name) {
    const code = String(name).toLowerCase().split(/[-_.@]/)[0];
    return code === 'en' || code === 'ru' ? code : null;
  }
  const asked = new URLSearchParams(location.search).get('lang');
  if (asked !== null && spoken(asked) !== null) return spoken(asked);
  const preferred = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
  for (const name of preferred) {
    if (spoken(name) !== null) return spoken(name);
  }
  return 'ru';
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

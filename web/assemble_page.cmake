# Puts the page together: the template page/transport.html with the style, the program (the
# Emscripten script with its WebAssembly inside) and the page's scripts written into it, and
# each {{name}} of the page and its scripts replaced by the catalogue's text (TEXTS, written by
# page_texts); the place-holder <!--TRANSPORT-PACKAGE--> stays, for transport --scorm to put a
# package's problems in.
# cmake -DPAGE_DIR=... -DPROGRAM=transport_web.js -DTEXTS=page_texts.cmake -DOUT=transport.html -P assemble_page.cmake
file(READ ${PAGE_DIR}/transport.html page)
file(READ ${PAGE_DIR}/style.css style)
file(READ ${PAGE_DIR}/screen.js screen)
file(READ ${PAGE_DIR}/scorm.js scorm)
file(READ ${PAGE_DIR}/page.js script)
file(READ ${PROGRAM} program)
foreach(part screen scorm script program)
  string(FIND "${${part}}" "</script" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${part} holds </script and cannot be written into the page")
  endif()
endforeach()
# The largest part goes in last, so that nothing inside it is taken for a place-holder.
string(REPLACE "/*TRANSPORT-STYLE*/" "${style}" page "${page}")
string(REPLACE "//TRANSPORT-SCRIPT" "${screen}\n${scorm}\n${script}" page "${page}")
include(${TEXTS})
foreach(name ${PAGE_TEXTS})
  string(REPLACE "{{${name}}}" "${PAGE_TEXT_${name}}" page "${page}")
endforeach()
string(REGEX MATCH "{{[A-Za-z]*}}" unknown "${page}")
if(unknown)
  message(FATAL_ERROR "the page names ${unknown}, which is no text of the catalogue")
endif()
string(REPLACE "//TRANSPORT-PROGRAM" "${program}" page "${page}")
file(WRITE ${OUT} "${page}")

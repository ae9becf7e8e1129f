# Puts the page together: the template page/transport.html with the style, the program (the
# Emscripten script with its WebAssembly inside) and the page's scripts written into it; the
# place-holder <!--TRANSPORT-PACKAGE--> stays, for transport --scorm to put a package's problems in.
# cmake -DPAGE_DIR=... -DPROGRAM=transport_web.js -DOUT=transport.html -P assemble_page.cmake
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
string(REPLACE "//TRANSPORT-PROGRAM" "${program}" page "${page}")
file(WRITE ${OUT} "${page}")

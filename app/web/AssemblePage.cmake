# Writes the page: the shell with the program's script (WebAssembly inside) put in its place.
#   cmake -DSHELL=shell.html -DSCRIPT=vedaris.js -DOUTPUT=vedaris.html -P AssemblePage.cmake
file(READ ${SHELL} page)
file(READ ${SCRIPT} script)
string(FIND "${script}" "</script" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "${SCRIPT} holds </script, which would end the page's script early")
endif()
string(FIND "${page}" "{{{ SCRIPT }}}" place)
if(place EQUAL -1)
  message(FATAL_ERROR "${SHELL} has no {{{ SCRIPT }}} for the program's script")
endif()
string(REPLACE "{{{ SCRIPT }}}" "<script>\n${script}\n</script>" page "${page}")
file(WRITE ${OUTPUT} "${page}")

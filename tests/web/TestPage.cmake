# vedaris_test_page(<target>): a test program of the browser build made into a page like the
# program's, <target>.html beside it, with the program in place of the window. Its report is
# printed to the browser's console and its exit code handed to the page's onExit; the web test
# stage runs it in chromium (tests/web/e2e/test_page.js).
function(vedaris_test_page target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" LINK_DEPENDS "${VEDARIS_WEB_SCRIPT}")
  target_link_options(${target} PRIVATE --pre-js ${VEDARIS_WEB_SCRIPT} -sSINGLE_FILE=1
      -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${target}.html)
  add_custom_command(OUTPUT ${page}
      COMMAND ${CMAKE_COMMAND} -DSHELL=${VEDARIS_WEB_SHELL} -DSCRIPT=$<TARGET_FILE:${target}>
              -DOUTPUT=${page} -P ${PROJECT_SOURCE_DIR}/app/web/AssemblePage.cmake
      DEPENDS ${target} ${VEDARIS_WEB_SHELL} ${PROJECT_SOURCE_DIR}/app/web/AssemblePage.cmake
      VERBATIM)
  add_custom_target(${target}_page ALL DEPENDS ${page})
endfunction()

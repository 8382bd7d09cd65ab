# Runs lupdate over the sources into a copy of the English catalogue and
# fails when the copy holds a text without its translation: a text of the
# program that is new, changed or was never translated.
file(MAKE_DIRECTORY ${WORK})
set(copy ${WORK}/verdimo_en.ts)
file(COPY_FILE ${TS} ${copy})
execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${LIST} -ts ${copy}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${err}${out}")
endif()
file(READ ${copy} catalogue)
# Every unfinished translation counts, also one after the old text of a
# changed source or after a comment.
string(REGEX MATCHALL "<translation type=\"unfinished\"" unfinished "${catalogue}")
list(LENGTH unfinished count)
if(count GREATER 0)
  string(REGEX MATCHALL "<source>[^<]*</source>([ \n\r\t]*<[a-z]+>[^<]*</[a-z]+>)*[ \n\r\t]*<translation type=\"unfinished\""
         named "${catalogue}")
  list(SUBLIST named 0 20 shown)
  string(REPLACE ";" "\n" shown "${shown}")
  message(FATAL_ERROR "${count} texts of the program have no English translation; run "
                      "`cmake --build build --target update_translations` and translate them in "
                      "translations/verdimo_en.ts:\n${shown}")
endif()
message(STATUS "every text has its English translation")

# Runs lupdate over the windows' sources and writes their texts into a translation file:
#   cmake -DLUPDATE=<lupdate> -DSOURCES=<list file> -DINCLUDE=<source tree> -DTS=<file.ts>
#         -P lupdate.cmake
# The list file names one source a line. With -DCHECK_IN=<dir> the translation file is left as it
# is: a copy of it in that folder is updated and compared with it, and the script fails when the
# two differ or lupdate warns.
cmake_minimum_required(VERSION 3.25)

file(STRINGS "${SOURCES}" sources)
# No source locations: the file changes only where a text does.
set(options -silent -locations none -no-obsolete -no-ui-lines -source-language id
            -target-language en -I "${INCLUDE}")

if(DEFINED CHECK_IN)
  get_filename_component(name "${TS}" NAME)
  set(copy "${CHECK_IN}/${name}")
  file(COPY_FILE "${TS}" "${copy}")
  execute_process(COMMAND "${LUPDATE}" ${options} ${sources} -ts "${copy}"
                  RESULT_VARIABLE failed ERROR_VARIABLE warnings OUTPUT_VARIABLE output)
  if(failed OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "lupdate failed or warned:\n${output}${warnings}")
  endif()
  file(READ "${TS}" committed)
  file(READ "${copy}" current)
  if(NOT committed STREQUAL current)
    execute_process(COMMAND diff -u "${TS}" "${copy}" OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "${TS} does not hold the texts of the sources; write it again with "
                        "`cmake --build <build> --target veldar_lupdate`:\n${difference}")
  endif()
else()
  execute_process(COMMAND "${LUPDATE}" ${options} ${sources} -ts "${TS}"
                  COMMAND_ERROR_IS_FATAL ANY)
endif()

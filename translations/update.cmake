# Runs lupdate over the code of each program into its .ts file (cmake -P).
#   -DLUPDATE=<lupdate> -DSOURCE_DIR=<the repository>   updates translations/*.ts in place
#   -DCHECK_IN=<scratch folder>                          updates copies there instead, and fails
#                                                        when a copy differs from its original
# The .ts files keep no line numbers, so moving code around does not change them.

set(catalogues kestrom tools)
set(kestrom_code game window web)
set(tools_code cipher)

foreach(name IN LISTS catalogues)
  set(ts ${SOURCE_DIR}/translations/${name}_en.ts)
  set(target ${ts})
  if(CHECK_IN)
    file(MAKE_DIRECTORY ${CHECK_IN})
    set(target ${CHECK_IN}/${name}_en.ts)
    file(COPY_FILE ${ts} ${target})
  endif()
  set(code)
  foreach(dir IN LISTS ${name}_code)
    list(APPEND code ${SOURCE_DIR}/${dir})
  endforeach()
  execute_process(
    COMMAND ${LUPDATE} -silent -locations none -no-obsolete -source-language zh_CN
            -target-language en
            -tr-function-alias QT_TRANSLATE_NOOP+=catalogueText,QT_TRANSLATE_N_NOOP+=countedText
            ${code} -ts ${target}
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "lupdate failed on ${name}_en.ts")
  endif()
  if(CHECK_IN)
    execute_process(COMMAND diff -u ${ts} ${target} RESULT_VARIABLE differs)
    if(differs)
      message(FATAL_ERROR "translations/${name}_en.ts is not up to date with the texts in the "
                          "code (differences above): run make translations and translate what "
                          "is new or unfinished.")
    endif()
  endif()
endforeach()

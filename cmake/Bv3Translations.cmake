# The editor's translations: the .ts files in tools/bv3-editor/translations are the one source
# of every translated text. lrelease compiles them at build time into
# build/share/bv3-editor/translations, the same place below the program as after installing
# (bin/../share/bv3-editor/translations), so the editor finds them either way.
#
#   cmake --build build --target bv3_editor_lupdate   brings the .ts files in step with the
#                                                      sources (new texts in, vanished ones out)
set(BV3_EDITOR_LANGUAGES de fr it es pl tr)
# English holds only the plural forms of the texts as written ("1 error", "2 errors").
set(BV3_EDITOR_PLURAL_ONLY en)
set(BV3_EDITOR_TS_DIR ${PROJECT_SOURCE_DIR}/tools/bv3-editor/translations)
set(BV3_EDITOR_QM_DIR ${PROJECT_BINARY_DIR}/share/bv3-editor/translations)

# Debian's qt6-l10n-tools ships the programs but no CMake package for them, so they are found
# beside Qt's other tools.
find_program(BV3_LRELEASE NAMES lrelease-qt6 lrelease HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}
                                                              ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS} /usr/lib/qt6/bin)
find_program(BV3_LUPDATE NAMES lupdate-qt6 lupdate HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}
                                                            ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS} /usr/lib/qt6/bin)
if(NOT BV3_LRELEASE)
  message(FATAL_ERROR "lrelease not found: the editor's translations need Debian's qt6-l10n-tools "
                      "(bash scripts/deps.sh build)")
endif()

set(bv3_editor_ts_files)
set(bv3_editor_qm_files)
foreach(language ${BV3_EDITOR_LANGUAGES} ${BV3_EDITOR_PLURAL_ONLY})
  set(ts ${BV3_EDITOR_TS_DIR}/bv3-editor_${language}.ts)
  set(qm ${BV3_EDITOR_QM_DIR}/bv3-editor_${language}.qm)
  add_custom_command(OUTPUT ${qm}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${BV3_EDITOR_QM_DIR}
                     COMMAND ${BV3_LRELEASE} -silent ${ts} -qm ${qm}
                     DEPENDS ${ts} VERBATIM)
  if(NOT language IN_LIST BV3_EDITOR_PLURAL_ONLY)
    list(APPEND bv3_editor_ts_files ${ts})
  endif()
  list(APPEND bv3_editor_qm_files ${qm})
endforeach()
set_property(GLOBAL PROPERTY BV3_EDITOR_QM_FILES ${bv3_editor_qm_files})
add_custom_target(bv3_editor_translations ALL DEPENDS ${bv3_editor_qm_files})
add_dependencies(bv3-editor bv3_editor_translations)
add_dependencies(bv3_editor_app bv3_editor_translations)

if(BV3_LUPDATE)
  # Locations are left out so that a change of code moves no line of a translation: the .ts
  # files then change only where a text does, and translators working at once rarely collide.
  add_custom_target(bv3_editor_lupdate
                    COMMAND ${BV3_LUPDATE} -silent -no-obsolete -locations none
                            ${PROJECT_SOURCE_DIR}/tools/bv3-editor -ts ${bv3_editor_ts_files}
                    COMMAND ${BV3_LUPDATE} -silent -no-obsolete -locations none -pluralonly
                            ${PROJECT_SOURCE_DIR}/tools/bv3-editor -ts ${BV3_EDITOR_TS_DIR}/bv3-editor_en.ts
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
endif()

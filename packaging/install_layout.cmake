# Where an installation puts things, relative to its prefix (/usr in the
# Debian package). Programs and the module find their shipped files from
# their own place through these relative paths, so the same binaries work
# installed, unpacked under another root, and (falling back to the build's
# own folders) in the build tree.
include(GNUInstallDirs)

if(CMAKE_LIBRARY_ARCHITECTURE)
  set(QUELT_INSTALL_MODULEDIR "lib/${CMAKE_LIBRARY_ARCHITECTURE}/quelt" CACHE STRING
      "Folder of the loadable module, relative to the prefix")
else()
  set(QUELT_INSTALL_MODULEDIR "${CMAKE_INSTALL_LIBDIR}/quelt" CACHE STRING
      "Folder of the loadable module, relative to the prefix")
endif()
set(QUELT_INSTALL_DATADIR "${CMAKE_INSTALL_DATAROOTDIR}/quelt")
set(QUELT_INSTALL_DOCDIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/quelt")

# The same places seen from the programs' folder and from the module's.
file(RELATIVE_PATH QUELT_MODULEDIR_FROM_BINDIR "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${QUELT_INSTALL_MODULEDIR}")
file(RELATIVE_PATH QUELT_DATADIR_FROM_BINDIR "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${QUELT_INSTALL_DATADIR}")
file(RELATIVE_PATH QUELT_DATADIR_FROM_MODULEDIR "/prefix/${QUELT_INSTALL_MODULEDIR}" "/prefix/${QUELT_INSTALL_DATADIR}")

# Builds everything the package holds and nothing else (scripts/package).
add_custom_target(quelt_packaged)

# quelt_install_program(TARGET NAME SUMMARY): installs a program of the build
# as bin/NAME, stripped in the package, with its manual page. One line per
# program; the build tree keeps the target's own output name.
#
# The manual page is made from the program's own --help by help2man, so it
# never drifts from the program; packaging/man/NAME.h2m adds the sections
# --help does not hold (description, examples, see also).
find_program(QUELT_HELP2MAN help2man)
function(quelt_install_program target name summary)
  add_dependencies(quelt_packaged ${target})
  install(PROGRAMS "$<TARGET_FILE:${target}>" DESTINATION "${CMAKE_INSTALL_BINDIR}" RENAME "${name}")
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${name}\"
                      RESULT_VARIABLE stripped)
      if(NOT stripped EQUAL 0)
        message(FATAL_ERROR \"cannot strip ${name}\")
      endif()
    endif()")

  if(NOT QUELT_HELP2MAN)
    message(STATUS "help2man not found: ${name} is installed without its manual page")
    return()
  endif()
  set(dir ${PROJECT_BINARY_DIR}/man)
  set(extra ${PROJECT_SOURCE_DIR}/packaging/man/${name}.h2m)
  set(extra_args)
  set(extra_deps)
  if(EXISTS ${extra})
    set(extra_args --include=${extra})
    set(extra_deps ${extra})
  endif()
  # Run under its installed name (help2man and Qt's usage line show it).
  add_custom_command(
    OUTPUT ${dir}/${name}.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}/bin
    COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:${target}> ${dir}/bin/${name}
    COMMAND ${CMAKE_COMMAND} -E env PATH=${dir}/bin:/usr/bin:/bin QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
            XDG_RUNTIME_DIR=${dir} ${QUELT_HELP2MAN} --no-info --locale=C.UTF-8 --version-string=${PROJECT_VERSION}
            --name=${summary} --section=1 ${extra_args} --output=${dir}/${name}.1 ${name}
    COMMAND gzip -9nf ${dir}/${name}.1
    DEPENDS ${target} ${extra_deps}
    COMMENT "Manual page of ${name}"
    VERBATIM)
  add_custom_target(${name}-manual ALL DEPENDS ${dir}/${name}.1.gz)
  add_dependencies(quelt_packaged ${name}-manual)
  install(FILES ${dir}/${name}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

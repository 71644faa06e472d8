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

# quelt_install_program(TARGET NAME): installs a program of the build as
# bin/NAME, stripped in the package. One line per program; the build tree
# keeps the target's own output name.
function(quelt_install_program target name)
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
endfunction()

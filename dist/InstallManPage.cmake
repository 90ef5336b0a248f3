# Run by `cmake --install` and cpack: writes the man page for the prefix the files are installed
# under (a package's /usr, not the build's default), compressed as Debian wants it.
# Set before: HX_MAN_SOURCE, HX_MAN_WORK, HX_DATADIR, HX_MANDIR, HX_UDEV_RULES_DIR,
# HX_AUTOSTART_DIR; HX_MAN_LANGUAGE for a translated page (man's own folder for its language,
# such as uk/man1), empty for the English one.
if(IS_ABSOLUTE "${HX_DATADIR}")
  set(HX_RESOURCE_DIR "${HX_DATADIR}/hxtr720")
else()
  set(HX_RESOURCE_DIR "${CMAKE_INSTALL_PREFIX}/${HX_DATADIR}/hxtr720")
endif()
set(page_dir "${HX_MAN_WORK}/${HX_MAN_LANGUAGE}")
configure_file("${HX_MAN_SOURCE}" "${page_dir}/hxtr720.1" @ONLY)
# -n keeps the time out of the header, so the same page compresses to the same bytes.
execute_process(COMMAND gzip -9nf "${page_dir}/hxtr720.1" RESULT_VARIABLE gzipped)
if(NOT gzipped EQUAL 0)
  message(FATAL_ERROR "gzip of the man page failed: ${gzipped}")
endif()
if(IS_ABSOLUTE "${HX_MANDIR}")
  set(man_dir "${HX_MANDIR}")
else()
  set(man_dir "${CMAKE_INSTALL_PREFIX}/${HX_MANDIR}")
endif()
if(HX_MAN_LANGUAGE)
  string(APPEND man_dir "/${HX_MAN_LANGUAGE}")
endif()
file(INSTALL "${page_dir}/hxtr720.1.gz" DESTINATION "${man_dir}/man1"
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

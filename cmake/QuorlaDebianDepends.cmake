# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once the files are staged (CPACK_PRE_BUILD_SCRIPTS): the package's Depends field
# from dpkg-shlibdeps over the program and its library, followed by the packages it only loads at
# run time (CPACK_QUORLA_RUNTIME_DEPENDS). CPack's own shlibdeps step would run `file` once on
# each of the thousands of pack pictures first, which takes far longer than the rest of the package.
set(staged "${CPACK_TEMPORARY_DIRECTORY}")
file(GLOB elf_files RELATIVE "${staged}" "${staged}/usr/bin/*" "${staged}/usr/lib/*/quorla/*.so")
if(NOT elf_files)
  message(FATAL_ERROR "No program or library staged in ${staged}")
endif()

find_program(SHLIBDEPS dpkg-shlibdeps REQUIRED)
# dpkg-shlibdeps wants a control file, and a DEBIAN folder to resolve $ORIGIN in the package; both
# go again before the package is made.
file(WRITE "${staged}/debian/control" "")
file(MAKE_DIRECTORY "${staged}/DEBIAN")
execute_process(COMMAND "${SHLIBDEPS}" --ignore-missing-info -O ${elf_files}
  WORKING_DIRECTORY "${staged}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
file(REMOVE_RECURSE "${staged}/debian" "${staged}/DEBIAN")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-shlibdeps failed on ${elf_files}:\n${errors}")
endif()
string(REGEX MATCH "shlibs:Depends=([^\n]*)" found "${output}")
if(NOT CMAKE_MATCH_1)
  message(FATAL_ERROR "dpkg-shlibdeps named no libraries:\n${output}${errors}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, ${CPACK_QUORLA_RUNTIME_DEPENDS}")
message(STATUS "Depends: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")

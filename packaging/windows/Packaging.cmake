# The Windows installer for schools: the target `installer` packs vedaris.exe with NSIS (Debian's
# makensis, package nsis) into vedaris-setup-<version>.exe at the top of the build directory
# (vedaris.nsi says what it installs). Included from the top-level CMakeLists.txt on the Windows
# build, after the program's target exists. Not part of `all`: the installer is built on demand.

set(VEDARIS_INSTALLER_NAME "vedaris-setup-${CMAKE_PROJECT_VERSION}.exe")
set(VEDARIS_INSTALLER "${CMAKE_BINARY_DIR}/${VEDARIS_INSTALLER_NAME}")
set(VEDARIS_INSTALLER_WORK "${CMAKE_CURRENT_BINARY_DIR}/installer")

find_program(VEDARIS_MAKENSIS makensis)

if(NOT VEDARIS_MAKENSIS OR NOT CMAKE_STRIP)
  add_custom_target(installer
      COMMAND "${CMAKE_COMMAND}" -E echo
              "The installer needs makensis and the cross strip: install the packages named in tools/debian-packages.txt"
      COMMAND "${CMAKE_COMMAND}" -E false
      VERBATIM)
  return()
endif()

# The installer and the uninstaller show the program's own icon, which the program's build makes
# from packaging/icons/vedaris.svg beside the program's target.
get_target_property(program_build_dir vedaris BINARY_DIR)
set(icon "${program_build_dir}/vedaris.ico")

# The build carries debug information for the developers; the schools get the program stripped.
set(stripped_exe "${VEDARIS_INSTALLER_WORK}/vedaris.exe")
add_custom_command(OUTPUT "${stripped_exe}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${VEDARIS_INSTALLER_WORK}"
    COMMAND "${CMAKE_STRIP}" --strip-all -o "${stripped_exe}" "$<TARGET_FILE:vedaris>"
    DEPENDS vedaris
    VERBATIM)

set(script "${CMAKE_CURRENT_LIST_DIR}/vedaris.nsi")
add_custom_command(OUTPUT "${VEDARIS_INSTALLER}"
    COMMAND "${VEDARIS_MAKENSIS}" -V2 -INPUTCHARSET UTF8
            "-DVEDARIS_EXE=${stripped_exe}"
            "-DVEDARIS_VERSION=${CMAKE_PROJECT_VERSION}"
            "-DVEDARIS_ICON=${icon}"
            "-DVEDARIS_OUTFILE=${VEDARIS_INSTALLER}"
            "${script}"
    DEPENDS "${script}" "${stripped_exe}" "${icon}"
    COMMENT "Packing ${VEDARIS_INSTALLER_NAME}"
    VERBATIM)
add_custom_target(installer DEPENDS "${VEDARIS_INSTALLER}")

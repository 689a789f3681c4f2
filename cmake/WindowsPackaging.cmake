# What a Windows user gets: one folder with both programs and what they load,
# listed here once and packed by CPack twice, as a portable zip and as an
# installer (cpack --preset windows; `make windows`):
#   zakresomat.exe, zakresomat-calc.exe
#   Qt6Core, Qt6Gui, Qt6Widgets, Qt6PrintSupport .dll   Qt stays in DLLs of
#                                                       its own, which a user
#                                                       may replace (LGPL)
#   libstdc++-6, libgcc_s_seh-1, libwinpthread-1 .dll  MinGW's runtime, which
#                                                       Qt's DLLs share with
#                                                       the window program
#   plugins/platforms, plugins/styles, plugins/imageformats (JPEG pictures)
#   translations/qtbase_pl.qm                          Qt's own texts in Polish
#   qt.conf                                            Qt's folders, from here
#   LICENSE.txt, licenses/                             MIT, and the LGPL-3.0
#                                                       of Qt, GMP and MPFR
# The programs go to the top (the windows preset sets CMAKE_INSTALL_BINDIR).

set(deploy_dlls "")
if(ZAKRESOMAT_GUI)
  install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
                $<TARGET_FILE:Qt6::PrintSupport>
          DESTINATION .)
  list(APPEND deploy_dlls Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll)
  # Without its platform the program does not start, and without JPEG it
  # shows no pictures. A Windows style is only looks: Qt 6.7 renamed Vista's,
  # and a maker's own Qt may hold either.
  set(plugins platforms/QWindowsIntegrationPlugin imageformats/QJpegPlugin)
  foreach(style IN ITEMS QWindowsVistaStylePlugin QModernWindowsStylePlugin)
    if(TARGET Qt6::${style})
      list(APPEND plugins styles/${style})
    endif()
  endforeach()
  foreach(plugin IN LISTS plugins)
    get_filename_component(folder ${plugin} DIRECTORY)
    get_filename_component(target ${plugin} NAME)
    if(NOT TARGET Qt6::${target})
      message(FATAL_ERROR "the Qt for MinGW in ${QT6_INSTALL_PREFIX} has no ${target}")
    endif()
    install(FILES $<TARGET_FILE:Qt6::${target}> DESTINATION plugins/${folder})
    list(APPEND deploy_dlls plugins/${folder}/$<TARGET_FILE_NAME:Qt6::${target}>)
  endforeach()

  # MinGW's runtime, as the compiler itself finds it.
  foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
      message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
    endif()
    install(FILES ${path} DESTINATION .)
    list(APPEND deploy_dlls ${dll})
  endforeach()

  install(FILES ${PROJECT_SOURCE_DIR}/cmake/windows/qt.conf DESTINATION .)

  # Qt's Polish texts: the Qt for MinGW's own, or Debian's (the files are the
  # same on every system).
  find_file(ZK_QTBASE_PL qtbase_pl.qm
            PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS} /usr/share/qt6/translations
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT ZK_QTBASE_PL)
    message(FATAL_ERROR "qtbase_pl.qm not found: install Debian's qt6-translations-l10n")
  endif()
  install(FILES ${ZK_QTBASE_PL} DESTINATION translations)
endif()

# Binaries are shipped stripped: CPack strips the programs (CPACK_STRIP_FILES)
# and this the DLLs, which a Qt of the maker's may bring with symbols.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(dll IN ITEMS ${deploy_dlls})
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${dll}\")
    endforeach()
  endif()")

# The licences. GMP's source gives the texts of the LGPL-3.0 (under which Qt,
# GMP and MPFR are used here) and of the GPL-3.0 it builds on.
# The folder is looked for under each of the target's prefixes.
find_path(ZK_LICENSE_TEXTS LGPL-3.0.txt PATHS /share/licenses NO_DEFAULT_PATH)
if(NOT ZK_LICENSE_TEXTS)
  message(FATAL_ERROR "the LGPL-3.0 text is missing: run tools/windows/prefix.sh")
endif()
# The versions the notice names, from the libraries' own headers.
set(ZK_QT_VERSION ${Qt6_VERSION})
file(STRINGS ${MPFR_INCLUDE_DIR}/mpfr.h line REGEX "^#define MPFR_VERSION_STRING ")
string(REGEX REPLACE ".*\"(.*)\".*" "\\1" ZK_MPFR_VERSION "${line}")
set(parts "")
foreach(part IN ITEMS "" _MINOR _PATCHLEVEL)
  file(STRINGS ${GMP_INCLUDE_DIR}/gmp.h line REGEX "^#define __GNU_MP_VERSION${part} ")
  string(REGEX REPLACE ".* ([0-9]+).*" "\\1" number "${line}")
  list(APPEND parts ${number})
endforeach()
list(JOIN parts . ZK_GMP_VERSION)
configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/THIRD-PARTY.txt.in
               ${PROJECT_BINARY_DIR}/THIRD-PARTY.txt @ONLY)
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${ZK_LICENSE_TEXTS}/LGPL-3.0.txt ${ZK_LICENSE_TEXTS}/GPL-3.0.txt
              ${PROJECT_BINARY_DIR}/THIRD-PARTY.txt
        DESTINATION licenses)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Zakresomat)
# CPack's default keeps three parts of the version; the program has four.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zakresomat contributors")
set(CPACK_PACKAGE_HOMEPAGE_URL https://${ZAKRESOMAT_URL})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_FILE_NAME Zakresomat-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
# The installer's name ends in -setup (cmake/windows/CPackNames.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/windows/CPackNames.cmake)

# Per machine, into the 64-bit Program Files\Zakresomat and the 64-bit view
# of the registry, which takes a 64-bit installer (NSIS's amd64-unicode
# stub; it also runs under wine64, which cannot start the 32-bit default).
set(CPACK_PACKAGE_INSTALL_DIRECTORY Zakresomat)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Zakresomat)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# In the script rather than as makensis's -X option, which cpack would split
# at its blank.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# "Apps & features": name, version, publisher (the vendor) and icon.
set(CPACK_NSIS_PACKAGE_NAME Zakresomat)
set(CPACK_NSIS_DISPLAY_NAME Zakresomat)
set(CPACK_NSIS_INSTALLED_ICON_NAME zakresomat.exe)
set(CPACK_NSIS_URL_INFO_ABOUT https://${ZAKRESOMAT_URL})
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/assets/icon/zakresomat.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/assets/icon/zakresomat.ico)
# The Start menu's "Zakresomat", with the program's own icon.
set(CPACK_PACKAGE_EXECUTABLES zakresomat Zakresomat)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)

# A link file opens in the program on a double click and shows its icon and
# Polish type name, for every user: the keys go where the template put the
# uninstall entry (SHCTX, HKLM for the administrator it asks for). The
# uninstaller takes back only what is still ours: another program may have
# taken the extension since.
if(ZAKRESOMAT_GUI)
  string(CONFIGURE [=[
  WriteRegStr SHCTX "Software\Classes\.@ZAKRESOMAT_LINK_EXTENSION@" "" "Zakresomat.Link"
  WriteRegStr SHCTX "Software\Classes\.@ZAKRESOMAT_LINK_EXTENSION@" "Content Type" "@ZAKRESOMAT_LINK_TYPE@"
  WriteRegStr SHCTX "Software\Classes\.@ZAKRESOMAT_LINK_EXTENSION@\OpenWithProgids" "Zakresomat.Link" ""
  WriteRegStr SHCTX "Software\Classes\Zakresomat.Link" "" "@ZAKRESOMAT_LINK_NAME_PL@"
  WriteRegStr SHCTX "Software\Classes\Zakresomat.Link\DefaultIcon" "" "$INSTDIR\zakresomat.exe,0"
  WriteRegStr SHCTX "Software\Classes\Zakresomat.Link\shell\open\command" "" '"$INSTDIR\zakresomat.exe" "%1"'
  ; SHCNE_ASSOCCHANGED, SHCNF_IDLIST: Explorer shows the new icon at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
]=] CPACK_NSIS_EXTRA_INSTALL_COMMANDS @ONLY)
  string(CONFIGURE [=[
  ReadRegStr $0 SHCTX "Software\Classes\Zakresomat.Link\shell\open\command" ""
  StrCmp $0 '"$INSTDIR\zakresomat.exe" "%1"' 0 zk_link_done
    DeleteRegKey SHCTX "Software\Classes\Zakresomat.Link"
    DeleteRegValue SHCTX "Software\Classes\.@ZAKRESOMAT_LINK_EXTENSION@\OpenWithProgids" "Zakresomat.Link"
    DeleteRegKey /ifempty SHCTX "Software\Classes\.@ZAKRESOMAT_LINK_EXTENSION@\OpenWithProgids"
    ReadRegStr $0 SHCTX "Software\Classes\.@ZAKRESOMAT_LINK_EXTENSION@" ""
    StrCmp $0 "Zakresomat.Link" 0 zk_link_taken
      DeleteRegValue SHCTX "Software\Classes\.@ZAKRESOMAT_LINK_EXTENSION@" ""
      DeleteRegValue SHCTX "Software\Classes\.@ZAKRESOMAT_LINK_EXTENSION@" "Content Type"
    zk_link_taken:
    DeleteRegKey /ifempty SHCTX "Software\Classes\.@ZAKRESOMAT_LINK_EXTENSION@"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  zk_link_done:
]=] CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS @ONLY)
endif()
# The commands above reach the script as written, backslashes and all.
set(CPACK_VERBATIM_VARIABLES ON)

include(CPack)

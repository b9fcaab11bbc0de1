# The Windows program's folder: the three programs, the Qt DLLs and plugins they load, the MinGW
# runtime, Qt's German texts and a qt.conf that makes the folder Qt's prefix. `cmake --install`
# into a folder gives what the installer and the zip hold (scripts/windows/package).

get_filename_component(qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)

foreach(module Core Gui Widgets PrintSupport Svg)
    install(FILES ${qt_prefix}/bin/Qt6${module}.dll DESTINATION .)
endforeach()

# The plugins, each in the folder Qt looks in: the window system (and the offscreen one the
# command line's drawing program draws with), the Windows styles, the picture formats the exports
# and the windows read and write, and the SVG icons.
install(FILES ${qt_prefix}/plugins/platforms/qwindows.dll ${qt_prefix}/plugins/platforms/qoffscreen.dll
        DESTINATION platforms)
install(FILES ${qt_prefix}/plugins/styles/qwindowsvistastyle.dll DESTINATION styles)
foreach(format qgif qico qjpeg qsvg)
    install(FILES ${qt_prefix}/plugins/imageformats/${format}.dll DESTINATION imageformats)
endforeach()
if(EXISTS ${qt_prefix}/plugins/imageformats/qtiff.dll)
    install(FILES ${qt_prefix}/plugins/imageformats/qtiff.dll DESTINATION imageformats)
endif()
install(FILES ${qt_prefix}/plugins/iconengines/qsvgicon.dll DESTINATION iconengines)

# The compiler's runtime: the C++ library, its exception support and the POSIX threads.
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime_path}" OR NOT EXISTS "${runtime_path}")
        message(FATAL_ERROR "The compiler does not know where ${runtime} is")
    endif()
    install(FILES ${runtime_path} DESTINATION .)
endforeach()

# Qt's own German texts (standard dialogs) are the same files on every system: the build
# machine's.
find_file(WATTMARK_QT_GERMAN_TEXTS qtbase_de.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH)
if(WATTMARK_QT_GERMAN_TEXTS)
    install(FILES ${WATTMARK_QT_GERMAN_TEXTS} DESTINATION translations)
else()
    message(WARNING "qtbase_de.qm not found (Debian package qt6-translations-l10n): Qt's standard "
                    "dialogs will speak English in the German program")
endif()

install(FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf DESTINATION .)

# The licenses of everything the folder holds besides the program, in licenses/: the notices of
# the sources Qt and the libraries were built from (Qt's own lists the parts qtbase bundles: zlib,
# libpng, libjpeg, FreeType, HarfBuzz, PCRE2 ...) and the license texts those notices name. They
# come from the Qt cache and the build machine's Debian packages, so they match what was built.
function(wattmark_install_license source name)
    if(NOT EXISTS "${source}")
        message(FATAL_ERROR "The license text ${source} is missing; the Windows package must ship "
                            "it as licenses/${name} (scripts/windows/install-deps installs it)")
    endif()
    install(FILES "${source}" DESTINATION licenses RENAME "${name}")
endfunction()

install(FILES ${CMAKE_CURRENT_LIST_DIR}/licenses-README.txt DESTINATION licenses RENAME README.txt)
wattmark_install_license(/usr/share/doc/libqt6core6/copyright Qt.txt)
wattmark_install_license(/usr/share/doc/libqt6svg6/copyright Qt-SVG.txt)
wattmark_install_license(${qt_prefix}/wattmark-qt.sources Qt-sources.txt)
wattmark_install_license(${qt_prefix}/share/doc/giflib/COPYING giflib.txt)
wattmark_install_license(/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright GCC-runtime.txt)
wattmark_install_license(/usr/share/doc/mingw-w64-x86-64-dev/copyright MinGW-w64.txt)
foreach(text LGPL-3 GPL-3 GPL-2)
    wattmark_install_license(/usr/share/common-licenses/${text} ${text}.txt)
endforeach()
get_property(xlsxwriter_prefix GLOBAL PROPERTY WATTMARK_XLSXWRITER_PREFIX)
if(xlsxwriter_prefix)
    # libxlsxwriter is linked in with the zlib it needs.
    wattmark_install_license(${xlsxwriter_prefix}/share/doc/libxlsxwriter/License.txt libxlsxwriter.txt)
    wattmark_install_license(/usr/share/doc/libz-mingw-w64-dev/copyright zlib.txt)
endif()

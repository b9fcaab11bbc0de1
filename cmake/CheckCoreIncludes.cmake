# Fails the build when a file of the domain core includes a GUI module.
# Called with -DCORE_DIR=<folder> -DSTAMP=<file to touch on success>.
file(GLOB_RECURSE core_files "${CORE_DIR}/*.h" "${CORE_DIR}/*.cpp")
set(offenders "")
foreach(file IN LISTS core_files)
    file(STRINGS "${file}" hits
         REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](QtGui|QtWidgets|QtSvg|QtSvgWidgets|QtPrintSupport|QtOpenGL)[/>\"]")
    if(hits)
        list(APPEND offenders "${file}: ${hits}")
    endif()
endforeach()
if(offenders)
    string(REPLACE ";" "\n  " offenders "${offenders}")
    message(FATAL_ERROR "The domain core must not include GUI modules:\n  ${offenders}")
endif()
file(TOUCH "${STAMP}")

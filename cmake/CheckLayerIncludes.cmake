# Fails the build when a file of a layer includes a Qt module or a layer it must not use.
# Called with -DLAYER_DIR=<folder> -DLAYER_NAME=<name for the message> -DMODULES=<a|b|c> (the
# forbidden modules, as a regular expression alternation) -DSTAMP=<file to touch on success>.
file(GLOB_RECURSE layer_files "${LAYER_DIR}/*.h" "${LAYER_DIR}/*.cpp")
set(offenders "")
foreach(file IN LISTS layer_files)
    file(STRINGS "${file}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](${MODULES})[/>\"]")
    if(hits)
        list(APPEND offenders "${file}: ${hits}")
    endif()
endforeach()
if(offenders)
    string(REPLACE ";" "\n  " offenders "${offenders}")
    message(FATAL_ERROR "${LAYER_NAME} must not include these modules (${MODULES}):\n  ${offenders}")
endif()
file(TOUCH "${STAMP}")

# Code that differs between the systems lives in a folder `platform` of its layer (src/core/platform,
# src/ui/platform, src/cli/platform), one file per platform: NAME_windows.cpp / NAME_windows.h for
# Windows, NAME_posix.cpp / NAME_posix.h for Linux and the other POSIX systems, behind a shared
# header NAME.h. The build takes the files of the system it builds for; no shared file asks which
# system it is on (cmake/CheckPlatformCode.cmake).

# Removes the other system's files from the list named `sources`.
function(wattmark_keep_own_platform sources)
    set(files ${${sources}})
    if(WIN32)
        list(FILTER files EXCLUDE REGEX "_posix\\.(cpp|h)$")
    else()
        list(FILTER files EXCLUDE REGEX "_windows\\.(cpp|h)$")
    endif()
    set(${sources} ${files} PARENT_SCOPE)
endfunction()

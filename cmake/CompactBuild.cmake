# A sanitizer build with its tests is mostly debug information: over 4 GB on disk, enough to fill
# a small build machine. Debug sections are kept compressed in objects and executables (debuggers
# and the sanitizers' symbolizer read them as they are), and static libraries are thin archives
# that point at their objects instead of holding a second copy of each.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

check_cxx_compiler_flag(-gz=zlib PET_HAVE_GZ)
check_linker_flag(CXX -Wl,--compress-debug-sections=zlib PET_HAVE_LINK_GZ)
if(PET_HAVE_GZ AND PET_HAVE_LINK_GZ)
    add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-gz=zlib>)
    add_link_options($<$<CONFIG:Debug,RelWithDebInfo>:-Wl,--compress-debug-sections=zlib>)
endif()

# Sanitizer builds are linked as ordinary (not position-independent) executables: the sanitizers'
# per-check records are full of pointers, and a position-independent executable carries a
# relocation for each of them (a third of each test executable's size).
if(PET_SANITIZE)
    check_linker_flag(CXX -no-pie PET_HAVE_NO_PIE)
    if(PET_HAVE_NO_PIE)
        add_link_options(-no-pie)
    endif()
endif()

if(CMAKE_AR AND NOT APPLE)
    foreach(lang C CXX)
        set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
        set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
    endforeach()
endif()

# What all targets of the project have in common.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Programs and the plug-in lie side by side, directly in the build folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(RVLCSV_CXX_OPTIONS
  -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Wold-style-cast
  -Wnon-virtual-dtor -Woverloaded-virtual
  -ffp-contract=off) # a fused multiply-add would make values depend on the processor
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${RVLCSV_CXX_OPTIONS}>")

if(WIN32)
  add_link_options(-static) # no runtime DLLs to ship
else()
  add_compile_options(-fno-semantic-interposition)
  add_compile_options(-ffunction-sections -fdata-sections) # the linker drops what is never called
endif()

# rvlcsv_layer(<name> SOURCES <file>... [USES <layer>...])
# One layer of the library: the static library rvlcsv_<name>, built on the layers it uses.
function(rvlcsv_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
  list(TRANSFORM arg_USES PREPEND rvlcsv_)
  add_library(rvlcsv_${name} STATIC ${arg_SOURCES})
  target_include_directories(rvlcsv_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(rvlcsv_${name} PUBLIC ${arg_USES})
endfunction()

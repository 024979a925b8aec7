# add_layer(<name> <folder> [OVER <layer>...] [USES <library>...])
#
# Makes the static library kvw1z_<name> of the sources under src/<folder>. A layer sees its own
# headers and those of the layers that it stands over, and no others: its include path holds a link
# to its folder alone, so an include that points upwards fails the build.
function(add_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "OVER;USES")
  set(source_dir ${PROJECT_SOURCE_DIR}/src/${folder})
  set(include_dir ${PROJECT_BINARY_DIR}/layers/${name})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${include_dir}/${parent})
  file(CREATE_LINK ${source_dir} ${include_dir}/${folder} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_dir}/*.cpp)
  list(TRANSFORM arg_OVER PREPEND kvw1z_)
  add_library(kvw1z_${name} STATIC ${sources})
  target_include_directories(kvw1z_${name} PUBLIC ${include_dir})
  target_link_libraries(kvw1z_${name} PUBLIC ${arg_OVER} PRIVATE ${arg_USES})
endfunction()

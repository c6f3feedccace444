# sptdc_layer(<target> FOLDERS <folder>... [SOURCES <file>...] [USES <target>...] [BASE <dir>])
# A layer: a static library that sees the headers of its own folders and of
# the layers it links, nothing else, so an upward include does not compile.
# The headers of each folder (not of its subfolders), relative to BASE (the
# calling folder unless given), are linked into an include root of the
# target's own, which it passes on to its users. Only the plug-in's entry
# points leave a module: everything in a layer has hidden visibility.
function(sptdc_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "BASE" "FOLDERS;SOURCES;USES")
  if(NOT layer_BASE)
    set(layer_BASE ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  add_library(${target} STATIC ${layer_SOURCES})
  set(root ${CMAKE_CURRENT_BINARY_DIR}/include/${target})
  foreach(folder IN LISTS layer_FOLDERS)
    file(MAKE_DIRECTORY ${root}/${folder})
    file(GLOB headers RELATIVE ${layer_BASE} CONFIGURE_DEPENDS ${layer_BASE}/${folder}/*.h)
    foreach(header IN LISTS headers)
      file(CREATE_LINK ${layer_BASE}/${header} ${root}/${header} SYMBOLIC)
    endforeach()
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${layer_USES})
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

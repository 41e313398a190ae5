# Each folder of sources builds one static library from every .cpp it holds, so
# adding a class is adding its .h/.cpp pair. Subfolders that carry their own
# CMakeLists.txt are modules with their own library and dependencies.

# game_folder_library(<target> <dir> [DEPS ...])
function(game_folder_library target dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# add_module_subdirectories(<dir> <out-list-var>): adds every child folder with a
# CMakeLists.txt and returns the targets they declare (a folder x declares <prefix>_x).
function(add_module_subdirectories dir prefix out_var)
  file(GLOB children LIST_DIRECTORIES true "${dir}/*")
  set(targets)
  foreach(child ${children})
    if(IS_DIRECTORY "${child}" AND EXISTS "${child}/CMakeLists.txt")
      get_filename_component(name "${child}" NAME)
      add_subdirectory("${child}")
      list(APPEND targets "${prefix}_${name}")
    endif()
  endforeach()
  set(${out_var} ${targets} PARENT_SCOPE)
endfunction()

# Read by ctest after a test program's discovered tests: puts the labels of the table in
# tests/CMakeLists.txt on each test by the file it is written in.
#   listing     the program's --gtest_list_tests JSON (suites, tests, files)
#   discovered  the ctest names gtest_discover_tests gave its tests
#   test_labels label, path pairs; a path ending in / stands for every file below it
if(NOT EXISTS "${listing}")
  return()  # not built: gtest_discover_tests says so with a NOT_BUILT test
endif()
file(READ "${listing}" json)

# The labels of each test, keyed by suite and test name; the instances of a
# parameterised test share the key of the test they come from.
string(JSON suite_count LENGTH "${json}" testsuites)
math(EXPR last_suite "${suite_count} - 1")
foreach(s RANGE ${last_suite})
  string(JSON suite GET "${json}" testsuites ${s} name)
  string(JSON test_count LENGTH "${json}" testsuites ${s} testsuite)
  math(EXPR last_test "${test_count} - 1")
  foreach(t RANGE ${last_test})
    string(JSON test GET "${json}" testsuites ${s} testsuite ${t} name)
    string(JSON file GET "${json}" testsuites ${s} testsuite ${t} file)
    string(REGEX REPLACE "/.*" "" test "${test}")
    string(REGEX REPLACE "^.*tests/" "" file "${file}")
    set(labels)
    set(pairs ${test_labels})
    while(pairs)
      list(POP_FRONT pairs label path)
      if(file STREQUAL path OR (path MATCHES "/$" AND file MATCHES "^${path}"))
        list(APPEND labels ${label})
      endif()
    endwhile()
    list(REMOVE_DUPLICATES labels)
    set("labels_${suite}.${test}" "${labels}")
  endforeach()
endforeach()

foreach(name IN LISTS discovered)
  string(REGEX MATCH "^[^.]+\\.[^/ ]+" key "${name}")
  if(DEFINED "labels_${key}" AND NOT "${labels_${key}}" STREQUAL "")
    set_tests_properties("${name}" PROPERTIES LABELS "${labels_${key}}")
  endif()
endforeach()

# One helper per target kind, so every library, program and test gets the same flags.
# Each takes NAME [DEPS lib...] [SOURCES file...]; without SOURCES it builds every .cpp of the
# calling folder. Programs and tests also take PRODUCT: link the whole product library.

function(tavrix_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
  # GCC 12 warns falsely about overlapping copies inside libstdc++'s string code when optimising
  # (GCC bug 105329); only the optimised build meets it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-Wno-restrict>)
  endif()
  if(TAVRIX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Parses the common arguments into ARG_DEPS and ARG_SOURCES in the caller's scope.
macro(tavrix_parse_target_args)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
endmacro()

function(tavrix_library name)
  tavrix_parse_target_args(${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  tavrix_warnings(${name})
endfunction()

# The product's areas (every folder but core/) are folders of one library, not link units: their
# windows and modules call one another freely. Each area folder adds its sources here.
function(tavrix_product_sources)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  target_sources(product PRIVATE ${sources})
endfunction()

# Links the product library whole, so that a window reached only by its name is never dropped.
function(tavrix_link_product target)
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,product>")
endfunction()

function(tavrix_program name)
  cmake_parse_arguments(PROG "PRODUCT" "" "" ${ARGN})
  tavrix_parse_target_args(${PROG_UNPARSED_ARGUMENTS})
  add_executable(${name} ${ARG_SOURCES})
  if(PROG_PRODUCT)
    tavrix_link_product(${name})
  endif()
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  tavrix_warnings(${name})
endfunction()

# One GoogleTest program whose cases CTest runs one by one, in parallel ("test_core.Suite.Case"),
# each with a time limit. GUI: the cases run on Qt's offscreen platform (their fixture pins the
# style and font). Tests find their fixtures through TAVRIX_FIXTURES.
function(tavrix_test name)
  cmake_parse_arguments(TEST "GUI" "" "" ${ARGN})
  tavrix_program(${name} ${TEST_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TAVRIX_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    TAVRIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set(environment "")
  if(TEST_GUI)
    set(environment ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  endif()
  gtest_discover_tests(${name} TEST_PREFIX "${name}." NO_PRETTY_TYPES NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${TAVRIX_TEST_TIMEOUT} ${environment})
endfunction()

function(tavrix_bench name)
  tavrix_program(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE benchmark::benchmark_main)
endfunction()

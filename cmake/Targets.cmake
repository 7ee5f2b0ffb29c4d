# What the project's targets have in common.

set(QUILLBOOK_STANDARD_HEADERS
    <algorithm> <filesystem> <functional> <map> <memory> <optional> <set> <sstream> <string> <string_view>
    <unordered_map> <unordered_set> <utility> <variant> <vector>)

# Sets `variable` to the sources below the given folders of the current one.
function(quillbook_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# A shared library that must find every symbol it uses at link time.
function(quillbook_library name)
  add_library(${name} SHARED ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_options(${name} PRIVATE LINKER:--no-undefined)
  target_precompile_headers(${name} PRIVATE ${QUILLBOOK_STANDARD_HEADERS})
endfunction()

add_custom_target(check-layers ALL COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layers COMMENT "Checking the includes")

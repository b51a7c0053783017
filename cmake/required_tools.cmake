# A suite whose tool is missing is left out on a developer's machine, with a
# note; in CI (CI=true), or with KVG_REQUIRE_TOOLS=ON, the configure fails
# instead, so no suite drops out unseen.
if("$ENV{CI}" STREQUAL "true")
  set(kvg_require_tools_default ON)
else()
  set(kvg_require_tools_default OFF)
endif()
option(KVG_REQUIRE_TOOLS "Fail the configure when a tool that a suite needs is missing" ${kvg_require_tools_default})

#   kvg_missing_tool("xvfb-run" "the task-bar tests")
function(kvg_missing_tool tool what)
  if(KVG_REQUIRE_TOOLS)
    message(FATAL_ERROR "${tool} is missing, which ${what} need (KVG_REQUIRE_TOOLS is on, as in CI)")
  else()
    message(WARNING "${tool} is missing: ${what} are left out")
  endif()
endfunction()

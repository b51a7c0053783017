# Fails when FILE is larger than LIMIT bytes; prints its size either way.
file(SIZE "${FILE}" kvg_size)
message(STATUS "${FILE}: ${kvg_size} bytes (limit ${LIMIT})")
if(kvg_size GREATER LIMIT)
  message(FATAL_ERROR "${FILE} weighs ${kvg_size} bytes, over its limit of ${LIMIT}")
endif()

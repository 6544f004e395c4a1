# Runs `stallwood-playtest play` with the given options and sets `report` to its JSON. A run that crashes, gets stuck or
# logs an error fails the test.
function(play)
    execute_process(COMMAND ${PLAYTEST} play ${ARGN}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE log OUTPUT_STRIP_TRAILING_WHITESPACE)
    list(JOIN ARGN " " options)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "play ${options} ended with ${result}\n${log}\n${output}")
    endif()
    message(STATUS "play ${options}\n${output}")
    set(report "${output}" PARENT_SCOPE)
endfunction()

# Sets a variable to the report's field of that name, without white space or quotes.
function(read_field name)
    string(JSON value GET "${report}" ${name})
    string(REGEX REPLACE "[ \n\"]" "" value "${value}")
    set(${name} "${value}" PARENT_SCOPE)
endfunction()

function(expect_field name expected)
    read_field(${name})
    if(NOT "${${name}}" STREQUAL "${expected}")
        message(FATAL_ERROR "Expected ${name} to be ${expected}, found ${${name}}")
    endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/Play.cmake)

set(fight --act 2 --minutes 0.7 --fps 30 --phone --size 270x480)
set(shots ${CMAKE_CURRENT_BINARY_DIR}/test-shots)

play(${fight} --seed 1)
read_field(state_hash)
set(first ${state_hash})

file(REMOVE_RECURSE ${shots})
play(${fight} --seed 1 --shots ${shots})
expect_field(state_hash ${first})
file(GLOB pictures ${shots}/*-act-2.png)
if(NOT pictures)
    message(FATAL_ERROR "No picture of the act's start was taken")
endif()

play(${fight} --seed 2)
read_field(state_hash)
if(state_hash STREQUAL first)
    message(FATAL_ERROR "Another seed gave the same run")
endif()

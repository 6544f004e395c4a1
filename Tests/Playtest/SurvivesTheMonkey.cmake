include(${CMAKE_CURRENT_LIST_DIR}/Play.cmake)

play(--bot monkey --seed 1 --fps 20 --minutes 3 --new-games 1)
play(--bot monkey --seed 2 --fps 20 --minutes 3 --new-games 1 --act 3 --phone)

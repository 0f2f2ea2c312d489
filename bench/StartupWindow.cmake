# Start-up time and memory of the desktop program's main window beside a bare Qt Widgets window.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(startup-programmer StartupWindow.cpp)
target_compile_definitions(startup-programmer PRIVATE K5_PROGRAMMER)
target_link_libraries(startup-programmer PRIVATE k5app)
add_executable(startup-bare StartupWindow.cpp)
target_link_libraries(startup-bare PRIVATE Qt6::Widgets)
add_executable(window-startup WindowStartup.cpp)
add_dependencies(window-startup startup-programmer startup-bare)

# The windows form one library, `ui`; each subsystem's folder adds its own
# sources to it. The program is app/main.cpp plus this library.
add_library(ui STATIC)
add_library(zakresomat::ui ALIAS ui)
set_target_properties(ui PROPERTIES AUTOMOC ON AUTORCC ON)
target_link_libraries(ui PUBLIC zakresomat::calc Qt6::Widgets Qt6::PrintSupport)
target_include_directories(ui PUBLIC ${PROJECT_SOURCE_DIR})

foreach(dir IN ITEMS assets settings app sheets about)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${PROJECT_SOURCE_DIR}/${dir} ${PROJECT_BINARY_DIR}/${dir})
  endif()
endforeach()

if(EXISTS ${PROJECT_SOURCE_DIR}/tools/CMakeLists.txt)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tools ${PROJECT_BINARY_DIR}/tools)
endif()

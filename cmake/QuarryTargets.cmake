# quarry_library(NAME [LAYERS...])
# Builds src/NAME/*.cpp (sub-folders included) as the static library quarry_NAME, if the folder has sources yet.
# LAYERS are the layers NAME sits on directly; it links them and every layer below them, skipping those without
# sources yet (a layer without sources has no target, so it cannot pass on what lies below it).
# A folder may add its own settings (third-party packages) in src/NAME/Library.cmake, included after the target exists.
function(quarry_library name)
    set(below ${ARGN})
    foreach(layer IN LISTS ARGN)
        get_property(layer_below GLOBAL PROPERTY QUARRY_LAYERS_BELOW_${layer})
        list(APPEND below ${layer_below})
    endforeach()
    list(REMOVE_DUPLICATES below)
    set_property(GLOBAL PROPERTY QUARRY_LAYERS_BELOW_${name} ${below})

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${name}/*.cpp")
    if(NOT sources)
        return()
    endif()
    add_library(quarry_${name} STATIC ${sources})
    target_include_directories(quarry_${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    quarry_link_layers(quarry_${name} PUBLIC ${below})
    if(EXISTS "${CMAKE_SOURCE_DIR}/src/${name}/Library.cmake")
        include("${CMAKE_SOURCE_DIR}/src/${name}/Library.cmake")
    endif()
endfunction()

# quarry_link_layers(TARGET SCOPE LAYERS...)
# Links TARGET with the library of each layer that has one.
function(quarry_link_layers target scope)
    foreach(layer IN LISTS ARGN)
        if(TARGET quarry_${layer})
            target_link_libraries(${target} ${scope} quarry_${layer})
        endif()
    endforeach()
endfunction()

# quarry_layers_below(LAYER OUTPUT)
# Sets OUTPUT to every layer below LAYER (declared earlier with quarry_library).
function(quarry_layers_below layer output)
    get_property(below GLOBAL PROPERTY QUARRY_LAYERS_BELOW_${layer})
    set(${output} ${below} PARENT_SCOPE)
endfunction()

# quarry_test_suite(FOLDER LIBRARY)
# Builds tests/FOLDER/*.cpp into one GoogleTest program linked with quarry_LIBRARY, registered with CTest.
function(quarry_test_suite folder library)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
    if(NOT sources OR NOT TARGET quarry_${library})
        return()
    endif()
    add_executable(${folder}_tests ${sources})
    target_include_directories(${folder}_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${folder}_tests PRIVATE quarry_${library} quarry_test_support GTest::gmock_main)
    target_compile_definitions(${folder}_tests PRIVATE QUARRY_SOURCE_ROOT="${QUARRY_SOURCE_ROOT}")
    gtest_discover_tests(${folder}_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

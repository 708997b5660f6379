# Builds the shipped folder: the resources copied as they are, and the seed bundles packed by quarry-bundle from
# content/bundles/<type>/ into assetbundles/android/<type>, the path the game reads on its platform.
#
#   cmake -DSOURCE_DIR=<repo>/content -DOUTPUT_DIR=<folder> -DTOOL=<quarry-bundle> -P ShippedContent.cmake
#
# It writes only below OUTPUT_DIR.
foreach(variable SOURCE_DIR OUTPUT_DIR TOOL)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "ShippedContent.cmake needs -D${variable}=...")
    endif()
endforeach()

# The bundles shipped with the game; every other type comes from the content server only.
set(seed_bundles shared managers stoneage bronzeage)
# Seeds are versioned by the cache's own record ("0.0"), so their content version stays 0.
set(seed_version 0)

file(REMOVE_RECURSE "${OUTPUT_DIR}/Resources" "${OUTPUT_DIR}/assetbundles")
file(COPY "${SOURCE_DIR}/Resources" DESTINATION "${OUTPUT_DIR}")
foreach(type IN LISTS seed_bundles)
    execute_process(
        COMMAND "${TOOL}" pack --type ${type} --name ${type} --version ${seed_version}
                --output "${OUTPUT_DIR}/assetbundles/android/${type}" "${SOURCE_DIR}/bundles/${type}"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "cannot pack the ${type} seed bundle from ${SOURCE_DIR}/bundles/${type}")
    endif()
endforeach()
if(DEFINED STAMP)
    file(TOUCH "${STAMP}")
endif()

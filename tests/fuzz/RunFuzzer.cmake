# Builds the fuzz targets with clang (once; later runs only rebuild what changed) and runs one.
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
          -DCMAKE_CXX_COMPILER=${CLANGXX} -DPROJECT_ROOT=${PROJECT_ROOT}
  RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "configuring the fuzz targets failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET} RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "building ${TARGET} failed")
endif()
file(MAKE_DIRECTORY ${BUILD_DIR}/corpus-${TARGET})
# A target may bring a dictionary of the tokens its input is made of (TARGET.dict) and seed
# inputs (seeds/TARGET/, read only: new inputs go to the corpus folder).
set(dictionary)
if(EXISTS ${SOURCE_DIR}/../${TARGET}.dict)
  set(dictionary -dict=${SOURCE_DIR}/../${TARGET}.dict)
endif()
set(seeds)
if(IS_DIRECTORY ${SOURCE_DIR}/../seeds/${TARGET})
  set(seeds ${SOURCE_DIR}/../seeds/${TARGET})
endif()
execute_process(
  COMMAND ${BUILD_DIR}/${TARGET} -max_total_time=${SECONDS} -timeout=5 -rss_limit_mb=1024 -print_final_stats=1
          ${dictionary} ${BUILD_DIR}/corpus-${TARGET} ${seeds}
  RESULT_VARIABLE ran)
if(NOT ran EQUAL 0)
  message(FATAL_ERROR "${TARGET} found a crash, a leak or a hang")
endif()

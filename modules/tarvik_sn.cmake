# The sound module: switch clicks, the built-in cockpit sounds and the crew
# callouts. It binds to the block when its gauge connects, not at init.
include(TarvikResources)
add_subdirectory(${CMAKE_SOURCE_DIR}/resources/tarvik_sn ${CMAKE_BINARY_DIR}/resources/tarvik_sn)

tarvik_add_module(tarvik_sn NO_STANDARD_BINDING
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tarvik_sn.cpp $<TARGET_OBJECTS:tarvik_sound_module>
  LIBRARIES tarvik_sound_module tarvik_sound_engine)

# The built-in sounds 4097 to 4115 (RCDATA) and the gauge's bitmap 4096, written
# at build time by the generator.
set(tarvik_sn_resource_dir ${CMAKE_BINARY_DIR}/resources/tarvik_sn/generated)
set(tarvik_sn_resources BITMAP 4096 ${tarvik_sn_resource_dir}/4096.bmp)
set(tarvik_sn_outputs ${tarvik_sn_resource_dir}/4096.bmp)
foreach(id RANGE 4097 4115)
  list(APPEND tarvik_sn_resources RCDATA ${id} ${tarvik_sn_resource_dir}/${id}.wav)
  list(APPEND tarvik_sn_outputs ${tarvik_sn_resource_dir}/${id}.wav)
endforeach()
add_custom_command(
  OUTPUT ${tarvik_sn_outputs}
  COMMAND ${TARVIK_SN_GENERATOR} resources ${tarvik_sn_resource_dir}
  DEPENDS ${TARVIK_SN_GENERATOR_DEPENDS}
  COMMENT "Generating the sound module's built-in sounds")
add_custom_target(tarvik_sn_resources DEPENDS ${tarvik_sn_outputs})
add_dependencies(tarvik_sn tarvik_sn_resources)
# The embedding looks for its files when the build is configured: stand empty
# ones in until the generator writes them.
file(MAKE_DIRECTORY ${tarvik_sn_resource_dir})
foreach(file IN LISTS tarvik_sn_outputs)
  if(NOT EXISTS ${file})
    file(TOUCH ${file})
  endif()
endforeach()
tarvik_embed_resources(tarvik_sn ${tarvik_sn_resources})

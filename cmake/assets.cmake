# The assets folder of the build, build/<preset>/assets, which the programs and tests find one folder above bin/:
# every file of assets/ linked in, and every atlas folder (.../atlas/<name>/*.png) packed into <name>.png and its
# index <name>.atlas beside the folder. Only what changed is done again.
set(assets_source ${CMAKE_SOURCE_DIR}/assets)
set(assets_output ${CMAKE_BINARY_DIR}/assets)
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS LIST_DIRECTORIES false RELATIVE ${assets_source} ${assets_source}/*)
list(SORT asset_files)

# A file moved or deleted in assets/ leaves its link behind pointing at nothing; the glob above runs again when files
# come or go, and takes such links away.
file(GLOB_RECURSE linked_files LIST_DIRECTORIES false RELATIVE ${assets_output} ${assets_output}/*)
foreach(file ${linked_files})
  if(IS_SYMLINK ${assets_output}/${file} AND NOT EXISTS ${assets_output}/${file})
    file(REMOVE ${assets_output}/${file})
  endif()
endforeach()

set(asset_outputs)
set(atlas_folders)
foreach(file ${asset_files})
  if(file MATCHES "(^|/)atlas/[^/]+/[^/]+\\.png$")
    cmake_path(GET file PARENT_PATH folder)
    list(APPEND atlas_folders ${folder})
    continue()
  endif()
  cmake_path(GET file PARENT_PATH folder)
  add_custom_command(OUTPUT ${assets_output}/${file}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${assets_output}/${folder}
                     COMMAND ${CMAKE_COMMAND} -E create_symlink ${assets_source}/${file} ${assets_output}/${file}
                     DEPENDS ${assets_source}/${file})
  list(APPEND asset_outputs ${assets_output}/${file})
endforeach()

list(REMOVE_DUPLICATES atlas_folders)
foreach(folder ${atlas_folders})
  cmake_path(GET folder FILENAME name)
  cmake_path(GET folder PARENT_PATH parent)
  file(GLOB sprites CONFIGURE_DEPENDS ${assets_source}/${folder}/*.png)
  list(SORT sprites)
  set(page ${assets_output}/${parent}/${name}.png)
  set(index ${assets_output}/${parent}/${name}.atlas)
  add_custom_command(OUTPUT ${page} ${index}
                     COMMAND veyrin-atlas --name ${name} --out-dir ${assets_output}/${parent} ${sprites}
                     DEPENDS veyrin-atlas ${sprites}
                     COMMENT "Packing the atlas ${folder}")
  list(APPEND asset_outputs ${page} ${index})
endforeach()

add_custom_target(assets DEPENDS ${asset_outputs})
add_dependencies(programs assets)
# The sounds that the synthesiser plays from its scores (tools/synth) are assets too.
if(TARGET sounds)
  add_dependencies(assets sounds)
endif()

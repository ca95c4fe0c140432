# The order in which the project's libraries stack, lowest first. Each entry is a level,
# "FOLDER...: TARGET...": the folders hold the sources and headers of the level's targets (a
# subfolder belongs to its folder unless a level of its own lists it). A target links only
# targets of its own level and of the levels before it, and a file includes only headers of its
# own level and of the targets its target links, directly or through others. The test and
# benchmark programs stand above every level. README.md's Layout table lists the folders in this
# order.
set(PELKO_LEVELS
  "engine/core engine/log engine/math engine/platform engine/routine engine/scene engine/time: engine"
  "engine/assets: engine_assets"
  "engine/input: engine_input"
  "engine/tween: engine_tween"
  "engine/render: engine_render"
  "engine/physics: engine_physics"
  "engine/audio: engine_audio"
  "engine/net: engine_net"
  "engine/ui: engine_ui"
  "engine/effects: engine_effects"
  "engine/skeleton: engine_skeleton"
  "engine/sdl: engine_sdl"
  "engine/host: engine_host"
  "framework/core/kernel: framework_core_kernel"
  "framework/core/events: framework_core_events"
  "framework/core/crypto: framework_core_crypto"
  "framework/core/persistence: framework_core_persistence"
  "framework/core/pools: framework_core_pools"
  "framework/core/tools: framework_core_tools"
  "framework/core: framework_core"
  "framework/core/startup: framework_core_startup"
  "framework/loading: framework_loading"
  "framework/objpools: framework_objpools"
  "framework/ui: framework_ui"
  "framework/devtools: framework_devtools"
  "data: data"
  "data/content data/net: data_content"
  "services: services"
  "services/store: services_store"
  "game/jigsaw: game_jigsaw"
  "game/jigsaw/engagement: game_jigsaw_engagement"
  "screens/flow: screens_flow"
  "screens/gallery: screens_gallery"
  "game/jigsaw/ui: game_jigsaw_ui"
  "screens/road: screens_road"
  "app/boot: game_boot"
  "app: jigsaw"
  "tools/engine_demo: engine_demo"
  "tools/mask_maker: asset_tool_common mask_maker_lib bg_maker_lib mask_maker bg_maker contact_sheet"
  "tools/sound_maker: sound_maker"
  "tools/ui_art: ui_art_lib ui_art"
  "tools/content_common: content_common"
  "tools/content_maker: content_maker_lib content_maker"
  "tools/content_server: content_server_lib content_server"
  "tools/jigsaw_driver: jigsaw_board_points jigsaw_driver"
  "tools/soak_player: soak_player"
  # Every target defined under these folders stands here, with the programs' SDL start-up.
  "tests bench: install_sdl_backends")
set(PELKO_TOP_FOLDERS tests bench)

# Fails the configuration when a library links, directly or through what it links, one of the
# forbidden libraries; the message names the chain of links that brings it in.
function(pelko_forbid_links target)
  pelko_reach(${target} reached)
  foreach(link IN LISTS ARGN)
    if(link IN_LIST reached)
      string(MAKE_C_IDENTIFIER "${link}" key)
      message(FATAL_ERROR "${target} must not link ${link}: ${reached_${key}}")
    endif()
  endforeach()
endfunction()

# The same check, run once the whole tree is configured, so that a link added anywhere is seen.
function(pelko_forbid_links_at_end target)
  list(JOIN ARGN " " forbidden)
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY \"${PROJECT_SOURCE_DIR}\" CALL pelko_forbid_links ${target} ${forbidden})")
endfunction()

# What the target links itself, privately or in its interface, aliases resolved; generator
# expressions other than $<LINK_ONLY:...> are left out.
function(pelko_direct_links target outVar)
  set(links "")
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND links ${direct})
    endif()
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  if(interface)
    list(APPEND links ${interface})
  endif()
  set(result "")
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
    if(link MATCHES "^::@" OR link MATCHES "\\$<")
      continue()
    endif()
    if(TARGET ${link})
      get_target_property(aliased ${link} ALIASED_TARGET)
      if(aliased)
        set(link ${aliased})
      endif()
    endif()
    list(APPEND result ${link})
  endforeach()
  list(REMOVE_DUPLICATES result)
  set(${outVar} ${result} PARENT_SCOPE)
endfunction()

# Every target defined in the directory and below it.
function(pelko_targets_below directory outVar)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    pelko_targets_below(${subdirectory} below)
    list(APPEND targets ${below})
  endforeach()
  set(${outVar} ${targets} PARENT_SCOPE)
endfunction()

# The level of a path relative to the source folder: that of the longest listed folder holding
# it; empty for a path in none.
macro(pelko_level_of_path path outVar)
  set(_pelkoPath "${path}")
  set(${outVar} "")
  while(NOT _pelkoPath STREQUAL "")
    if(DEFINED _pelko_folder_level_${_pelkoPath})
      set(${outVar} ${_pelko_folder_level_${_pelkoPath}})
      break()
    endif()
    if(NOT _pelkoPath MATCHES "/")
      break()
    endif()
    string(REGEX REPLACE "/[^/]*$" "" _pelkoPath "${_pelkoPath}")
  endwhile()
endmacro()

# What the target links, directly or through others, nearest first, in outVar; for each of them
# the shortest chain of links from the target in outVar_<its name as a C identifier>.
function(pelko_reach target outVar)
  set(queue ${target})
  set(reached "")
  string(MAKE_C_IDENTIFIER "${target}" key)
  set(chain_${key} ${target})
  while(queue)
    list(POP_FRONT queue current)
    string(MAKE_C_IDENTIFIER "${current}" currentKey)
    pelko_direct_links(${current} links)
    foreach(link IN LISTS links)
      if(link STREQUAL target OR link IN_LIST reached)
        continue()
      endif()
      list(APPEND reached ${link})
      string(MAKE_C_IDENTIFIER "${link}" key)
      set(chain_${key} "${chain_${currentKey}} -> ${link}")
      set(${outVar}_${key} "${chain_${key}}" PARENT_SCOPE)
      if(TARGET ${link})
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${outVar} ${reached} PARENT_SCOPE)
endfunction()

# Checks the whole tree against PELKO_LEVELS and fails the configuration with every climb found:
# a link to a target of a higher level, a source of a target in a higher level's folder, a file
# that includes a header of a higher level or of a level whose targets its own does not link, and
# a target that stands on no level.
function(pelko_check_levels)
  set(root ${PROJECT_SOURCE_DIR})
  set(errors "")
  list(LENGTH PELKO_LEVELS top)

  # The levels: their folders and targets.
  set(level 0)
  foreach(entry IN LISTS PELKO_LEVELS)
    string(REGEX MATCH "^([^:]*):(.*)$" matched "${entry}")
    set(folders "${CMAKE_MATCH_1}")
    set(targets "${CMAKE_MATCH_2}")
    string(REGEX REPLACE "[ \t]+" ";" folders "${folders}")
    string(REGEX REPLACE "[ \t]+" ";" targets "${targets}")
    list(REMOVE_ITEM folders "")
    list(REMOVE_ITEM targets "")
    set(_pelko_level_folders_${level} ${folders})
    set(_pelko_level_targets_${level} "")
    foreach(folder IN LISTS folders)
      set(_pelko_folder_level_${folder} ${level})
    endforeach()
    foreach(target IN LISTS targets)
      if(TARGET ${target})
        set(_pelko_target_level_${target} ${level})
        list(APPEND _pelko_level_targets_${level} ${target})
      endif()
    endforeach()
    math(EXPR level "${level} + 1")
  endforeach()
  math(EXPR top "${top} - 1")

  # Every target has a level; those under the top folders stand on the top level.
  pelko_targets_below(${root} allTargets)
  set(checked "")
  foreach(target IN LISTS allTargets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY" OR type STREQUAL "GLOBAL_TARGET")
      continue()
    endif()
    get_target_property(directory ${target} SOURCE_DIR)
    file(RELATIVE_PATH directory ${root} ${directory})
    if(NOT DEFINED _pelko_target_level_${target})
      string(REGEX REPLACE "/.*$" "" first "${directory}")
      if(first IN_LIST PELKO_TOP_FOLDERS)
        set(_pelko_target_level_${target} ${top})
        list(APPEND _pelko_level_targets_${top} ${target})
      else()
        list(APPEND errors "${target} (defined in ${directory}/) stands on no level of cmake/LinkCheck.cmake")
        continue()
      endif()
    endif()
    list(APPEND checked ${target})
  endforeach()

  # Links go down, and the sources of a target lie in its level's folders or below them.
  foreach(target IN LISTS checked)
    set(level ${_pelko_target_level_${target}})
    if(level EQUAL top)
      continue()
    endif()
    pelko_direct_links(${target} links)
    foreach(link IN LISTS links)
      if(NOT DEFINED _pelko_target_level_${link})
        continue()
      endif()
      set(linkLevel ${_pelko_target_level_${link}})
      if(linkLevel GREATER level)
        list(GET _pelko_level_folders_${level} 0 folder)
        list(GET _pelko_level_folders_${linkLevel} 0 linkFolder)
        string(CONCAT error "${target} (${folder}, level ${level}) links ${link} (${linkFolder}, "
                            "level ${linkLevel}), which stands above it: ${target} -> ${link}")
        pelko_reach(${link} back)
        string(MAKE_C_IDENTIFIER "${target}" key)
        if(target IN_LIST back)
          string(APPEND error ", which reaches it back: ${back_${key}}")
        endif()
        list(APPEND errors "${error}")
      endif()
    endforeach()
    get_target_property(sources ${target} SOURCES)
    if(sources)
      get_target_property(directory ${target} SOURCE_DIR)
      foreach(source IN LISTS sources)
        if(source MATCHES "\\$<")
          continue()
        endif()
        get_filename_component(source "${source}" ABSOLUTE BASE_DIR ${directory})
        file(RELATIVE_PATH relative ${root} ${source})
        string(FIND "${source}" "${PROJECT_BINARY_DIR}/" generated)
        if(relative MATCHES "^\\.\\./" OR generated EQUAL 0)
          continue()
        endif()
        pelko_level_of_path("${relative}" sourceLevel)
        if(sourceLevel STREQUAL "")
          list(APPEND errors "${target}: its source ${relative} lies in no folder of a level")
        elseif(sourceLevel GREATER level)
          list(APPEND errors "${target} (level ${level}) builds ${relative}, a file of level ${sourceLevel}")
        elseif(sourceLevel EQUAL level)
          list(APPEND _pelko_file_targets_${relative} ${target})
        endif()
      endforeach()
    endif()
  endforeach()

  # The levels each target reaches: its own and those of everything it links.
  foreach(target IN LISTS checked)
    pelko_reach(${target} links)
    set(reached ${_pelko_target_level_${target}})
    foreach(link IN LISTS links)
      if(DEFINED _pelko_target_level_${link})
        list(APPEND reached ${_pelko_target_level_${link}})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES reached)
    set(_pelko_reached_${target} ${reached})
  endforeach()

  # Includes: each file of a level, below the top, against the levels its targets reach (those
  # that build it; for a header, every target of its level).
  math(EXPR last "${top} - 1")
  foreach(level RANGE ${last})
    set(files "")
    foreach(folder IN LISTS _pelko_level_folders_${level})
      file(GLOB_RECURSE found RELATIVE ${root} ${root}/${folder}/*.h ${root}/${folder}/*.hpp
           ${root}/${folder}/*.cpp ${root}/${folder}/*.cc ${root}/${folder}/*.inl)
      list(APPEND files ${found})
    endforeach()
    foreach(file IN LISTS files)
      pelko_level_of_path("${file}" fileLevel)
      if(NOT fileLevel EQUAL level)
        continue()
      endif()
      set(targets ${_pelko_file_targets_${file}})
      if(NOT targets)
        set(targets ${_pelko_level_targets_${level}})
      endif()
      if(NOT targets)
        continue()
      endif()
      set(reached "")
      foreach(target IN LISTS targets)
        list(APPEND reached ${_pelko_reached_${target}})
      endforeach()
      file(STRINGS ${root}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(include IN LISTS includes)
        string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${include}")
        pelko_level_of_path("${header}" headerLevel)
        if(headerLevel STREQUAL "" OR (headerLevel IN_LIST reached AND NOT headerLevel GREATER level))
          continue()
        endif()
        list(JOIN targets ", " owners)
        list(GET _pelko_level_folders_${headerLevel} 0 headerFolder)
        set(headerTargets "${_pelko_level_targets_${headerLevel}}")
        list(JOIN headerTargets ", " headerOwners)
        if(headerLevel GREATER level)
          set(why "which stands above it (level ${headerLevel} over ${level})")
        else()
          set(why "which ${owners} does not link")
        endif()
        list(APPEND errors
          "${owners}: ${file} -> ${header}, a header of ${headerOwners} (${headerFolder}), ${why}")
      endforeach()
    endforeach()
  endforeach()

  if(errors)
    list(JOIN errors "\n  " text)
    message(FATAL_ERROR "The libraries climb back up their order (cmake/LinkCheck.cmake):\n  ${text}")
  endif()
endfunction()

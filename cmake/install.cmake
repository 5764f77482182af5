# What `cmake --install` puts under the prefix: the game, its content, a desktop entry and an icon.

# The game's own symbols are of no use to a player, and are a third of the program.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
install(TARGETS nombo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The authored content, less what only the baker and the sound renderer read. The names must match what
# `BuiltInContent` looks for.
set(sources_only PATTERN "*.svg" EXCLUDE PATTERN "*.abc" EXCLUDE PATTERN "Sources" EXCLUDE)
install(DIRECTORY content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/nombo/content ${sources_only})
install(DIRECTORY ${PROJECT_BINARY_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/nombo/baked ${sources_only}
        PATTERN "*.webp" EXCLUDE)

install(FILES docs/credits.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

foreach(size 16 24 32 48 64 128 256 512)
  install(FILES desktop/icons/${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME nombo.png)
endforeach()

# Where the prefix puts things, known only at install time.
foreach(kind BINDIR DATADIR)
  set(installed_${kind} "\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_${kind}}")
  if(IS_ABSOLUTE ${CMAKE_INSTALL_${kind}})
    set(installed_${kind} ${CMAKE_INSTALL_${kind}})
  endif()
endforeach()

# The pages of the atlases are packed as small as they go straight into their place, which takes some minutes the first
# time; a later install packs only the pages baked since.
install(CODE "
  set(pages \"\$ENV{DESTDIR}${installed_DATADIR}/nombo/baked\")
  message(STATUS \"Packing the pictures into: \${pages}\")
  execute_process(COMMAND $<TARGET_FILE:bake> --pack ${PROJECT_BINARY_DIR}/content \${pages} COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB_RECURSE packed \${pages}/*.webp)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \${packed})
")

# The entry names the program by its full path, and is written straight to its place, as the pages are.
install(CODE "
  set(program \"${installed_BINDIR}/nombo\")
  set(entry \"\$ENV{DESTDIR}${installed_DATADIR}/applications/nombo.desktop\")
  message(STATUS \"Installing: \${entry}\")
  configure_file(${PROJECT_SOURCE_DIR}/desktop/nombo.desktop.in \${entry} @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \${entry})
")

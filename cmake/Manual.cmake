# The user's manual inside the desktop program. Each page of docs/manual/ and of its translations
# (docs/manual/<language>/, for the languages of K5_LANGUAGES) is made into HTML at build time by
# cmark-gfm (with its tables) through cmake/ManualPage.cmake, and embedded with the pictures of docs/
# as Qt resources under :/docs/, where the pages find each other and their pictures by the same
# relative links as in the source tree. No Qt Help: the Windows Qt has no Qt SQL for it.
find_program(K5_CMARK_GFM cmark-gfm REQUIRED)

# k5_add_manual(TARGET): the manual's pages and pictures as resources of TARGET.
function(k5_add_manual target)
    set(source_pages)
    foreach(folder IN ITEMS "" LISTS K5_LANGUAGES)
        file(GLOB pages CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}"
             "${PROJECT_SOURCE_DIR}/docs/manual/${folder}/*.md")
        list(APPEND source_pages ${pages})
    endforeach()
    set(html_root "${CMAKE_CURRENT_BINARY_DIR}/manual-html")
    set(html_pages)
    foreach(page IN LISTS source_pages)
        string(REGEX REPLACE "\\.md$" ".html" html "${html_root}/${page}")
        add_custom_command(OUTPUT "${html}"
            COMMAND "${CMAKE_COMMAND}" "-DCMARK=${K5_CMARK_GFM}" "-DPAGE=${PROJECT_SOURCE_DIR}/${page}"
                    "-DHTML=${html}" -P "${PROJECT_SOURCE_DIR}/cmake/ManualPage.cmake"
            DEPENDS "${PROJECT_SOURCE_DIR}/${page}" "${PROJECT_SOURCE_DIR}/cmake/ManualPage.cmake"
            COMMENT "Manual page ${page}" VERBATIM)
        list(APPEND html_pages "${html}")
    endforeach()
    file(GLOB pictures CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/docs/*.png")
    qt_add_resources(${target} k5manual PREFIX / BASE "${html_root}" FILES ${html_pages})
    qt_add_resources(${target} k5manualpictures PREFIX / BASE "${PROJECT_SOURCE_DIR}" FILES ${pictures})
endfunction()

# One page of the manual as HTML: cmake -DCMARK=cmark-gfm -DPAGE=page.md -DHTML=page.html -P ManualPage.cmake.
# The page's own anchors (<a name="...">, the same in every language, which F1 leads to) pass as they
# stand, each joined to the paragraph or heading after it (an anchor on no text would be lost); a link to another page of the manual (other.md, other.md#section) leads to its HTML; the
# page's first heading is the document's title; every heading has the anchor GitHub gives it (its
# words in lower case joined by "-"), so that a link to a section leads there in both.
execute_process(COMMAND "${CMARK}" --unsafe --extension table --extension autolink "${PAGE}"
                OUTPUT_VARIABLE body RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cmark-gfm could not read ${PAGE}")
endif()
string(REGEX REPLACE "<p>(<a name=\"[^\"]*\"></a>)</p>\n<([a-z0-9]+)>" "<\\2>\\1" body "${body}")
string(REGEX REPLACE "href=\"([^\":#]*)\\.md([#\"])" "href=\"\\1.html\\2" body "${body}")
string(REGEX MATCH "<h1>([^\n]*)</h1>" title "${body}")
string(REGEX REPLACE "<[^>]*>" "" title "${CMAKE_MATCH_1}")
string(REGEX MATCHALL "<h[1-6]>[^\n]*</h[1-6]>" headings "${body}")
foreach(heading IN LISTS headings)
    string(REGEX REPLACE "<[^>]*>|&[a-z]+;" "" slug "${heading}")
    string(TOLOWER "${slug}" slug)
    string(REGEX REPLACE "[^a-z0-9 _-]" "" slug "${slug}")
    string(REPLACE " " "-" slug "${slug}")
    string(REGEX REPLACE "^<h([1-6])>" "<h\\1><a name=\"${slug}\"></a>" anchored "${heading}")
    string(REPLACE "${heading}" "${anchored}" body "${body}")
endforeach()
file(WRITE "${HTML}" "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>${title}</title>\n</head>\n<body>\n${body}</body>\n</html>\n")

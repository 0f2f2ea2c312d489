# The words that stand outside the catalogues, for each language of K5_LANGUAGES: the menu entry's and
# the metainfo's translated keys and the Windows installer's languages. Each language keeps its words
# in dist/languages/<language>.cmake; a language without that file stops the configuration.

# Sets, for the languages in `languages` with their files in `folder`:
#   K5_ENTRY_TRANSLATED_<key>     the desktop entry's lines <key>[<language>]=... (Name, GenericName,
#                                 Comment, Keywords), one a language
#   K5_METAINFO_TRANSLATED_SUMMARY, K5_METAINFO_TRANSLATED_KEYWORDS   the metainfo's elements
#   K5_INSTALLER_LANGUAGES        NSIS lines: each language's file and texts, and the macro
#                                 K5_OFFER_LANGUAGES that offers them in the language dialog
function(k5_language_texts folder languages)
    set(entry_keys Name GenericName Comment Keywords)
    foreach(key IN LISTS entry_keys)
        set(entry_${key})
    endforeach()
    set(summaries)
    set(keyword_lines)
    set(installer)
    set(offers)
    foreach(language IN LISTS languages)
        set(file "${folder}/${language}.cmake")
        if(NOT EXISTS "${file}")
            message(FATAL_ERROR "The language ${language} (K5_LANGUAGES) has no words for the menu entry and installer: ${file}")
        endif()
        include("${file}")
        list(JOIN language_keywords ";" joined_keywords)
        set(entry_values_Name "${language_name}")
        set(entry_values_GenericName "${language_generic_name}")
        set(entry_values_Comment "${language_comment}")
        set(entry_values_Keywords "${joined_keywords};")
        foreach(key IN LISTS entry_keys)
            string(APPEND entry_${key} "${key}[${language}]=${entry_values_${key}}\n")
        endforeach()
        string(APPEND summaries "  <summary xml:lang=\"${language}\">${language_summary}</summary>\n")
        foreach(word IN LISTS language_keywords)
            string(APPEND keyword_lines "    <keyword xml:lang=\"${language}\">${word}</keyword>\n")
        endforeach()
        string(TOUPPER "${language_nsis}" nsis_name)
        set(lang "\${LANG_${nsis_name}}")
        string(APPEND installer
            "LoadLanguageFile \"\${NSISDIR}\\Contrib\\Language files\\${language_nsis}.nlf\"\n"
            "LangString PROFILE_DESCRIPTION ${lang} \"${language_profile_description}\"\n"
            "LangString LANGUAGE_TITLE ${lang} \"${language_installer_title}\"\n"
            "LangString LANGUAGE_PROMPT ${lang} \"${language_installer_prompt}\"\n")
        string(APPEND offers "  Push ${lang}\n  Push \"${language_own_name}\"\n")
    endforeach()
    # The template's line holds the last line end.
    foreach(key IN LISTS entry_keys)
        string(REGEX REPLACE "\n$" "" entry_${key} "${entry_${key}}")
        set(K5_ENTRY_TRANSLATED_${key} "${entry_${key}}" PARENT_SCOPE)
    endforeach()
    string(REGEX REPLACE "\n$" "" summaries "${summaries}")
    string(REGEX REPLACE "\n$" "" keyword_lines "${keyword_lines}")
    set(K5_METAINFO_TRANSLATED_SUMMARY "${summaries}" PARENT_SCOPE)
    set(K5_METAINFO_TRANSLATED_KEYWORDS "${keyword_lines}" PARENT_SCOPE)
    set(K5_INSTALLER_LANGUAGES "${installer}!macro K5_OFFER_LANGUAGES\n${offers}!macroend\n" PARENT_SCOPE)
endfunction()

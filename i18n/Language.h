#pragma once

#include "Translatable.h"

#include <QString>

#include <string>
#include <vector>

// The context under which core's tables mark their texts (QT_TRANSLATE_NOOP("Core", ...)).
inline constexpr const char* CoreContext = "Core";

// Installs the translations of the language the user reads, as Qt finds it among the languages the
// user prefers (LANGUAGE, LC_ALL, LC_MESSAGES, LANG on Linux; the display language on Windows): Qt's
// own texts (standard buttons, the file dialog) where the system has them, and the program's. English,
// the source, and a language the program lacks leave the texts as written. Needs the application
// object.
void InstallTranslations();

// For output other programs read (--json, --csv): the system's own texts, its reasons for a failed call
// among them, in English for the rest of the process, as the C locale gives them (LC_MESSAGES); every
// other category of the locale stays the user's. Call before other threads start. On Windows the
// system's texts keep the user's language here; data that keeps a port's reason asks for its English
// text itself (EnglishSystemErrorText).
void KeepSystemTextsInEnglish();

// A text of core's tables as the user reads it; a text core does not mark stays as it is.
QString CoreText(const std::string& source);
// A composed text of core as the user reads it: its source translated, then its pieces, each translated
// in turn, put in their places; a text about a count in the plural form the language has for it. Where
// the language has no translation, exactly the English text.
QString CoreText(const TText& text);

// A text about `count` marked under `context` as the user reads it, %n filled: the catalogue's form for the
// count, or where no catalogue has the text, its English wording (EnglishWording: `singular` for one).
QString CountedShown(const char* context, const char* plural, const char* singular, long long count);

// The error box's text as the user reads it: the heading for as many entries as `messages` has, a blank
// line, then each of `messages` (core's list lines) translated and indented (ErrorListText).
QString ErrorListShown(const std::vector<std::string>& messages);
// The advice on each of `texts` written with the other decimal separator than the user's
// (SeparatorAdviceLines) as the user reads it, each line ended by a line break; empty when none is.
QString SeparatorAdviceShown(const std::vector<std::string>& texts);

#pragma once

// Core knows no Qt, yet people read its texts in their own language. Its tables mark each text with
// Qt's marker, which Qt's translation tools find in the source, under the one context "Core"; the
// layer that shows a text translates it (CoreText). The marker itself leaves the English text as it is.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
// The marker of a text about a count: its source is the plural wording with %n.
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif

#include <optional>
#include <string>
#include <vector>

// A text people read made of pieces: a marked source with %1 to %9 where the pieces go, so that a
// translation may put them in its own order. A piece is itself a text, marked or given as it stands
// (a number, a code, text from outside). A text about a count has %n and the English singular.
struct TText {
    std::string Source;
    std::vector<TText> Args;
    bool Marked = true;           // false: shown as it stands, never translated
    std::optional<long long> Count; // fills %n and chooses the plural form
    const char* Singular = nullptr; // the English wording for a count of 1

    // The English text, pieces filled: what the command line prints untranslated and --json holds.
    std::string English() const;

    friend bool operator==(const TText&, const TText&) = default;
};

// A marked text and its pieces: Composed(QT_TRANSLATE_NOOP("Core", "%1 divides by 0"), {name}).
TText Composed(const char* source, std::vector<TText> args = {});
// A piece shown as it stands.
TText Plain(std::string text);
TText Plain(long long number);
// A marked text about `count`: Counted("%n character", QT_TRANSLATE_N_NOOP("Core", "%n characters"), 3).
TText Counted(const char* singular, const char* plural, long long count);

// The English wording of a text about `count`: its sources count in the plural (%n), a count of one reads in
// the `singular` where there is one. Every place that shows English without a catalogue's forms asks it.
const char* EnglishWording(const char* plural, const char* singular, std::optional<long long> count);

// A control's hint: the short text of its tooltip and the long one of the status bar.
struct THint {
    const char* Short = nullptr;
    const char* Long = nullptr;
};

// `source` with %1 to %9 replaced by `args` in one pass (a piece that holds "%2" stays as it is) and %n
// by `count`; a placeholder without its piece stays as written.
std::string FillPlaceholders(const std::string& source, const std::vector<std::string>& args,
                             std::optional<long long> count = std::nullopt);

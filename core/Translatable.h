#pragma once

// Core knows no Qt, yet people read its texts in their own language. Its tables mark each text with
// Qt's marker, which Qt's translation tools find in the source, under the one context "Core"; the
// layer that shows a text translates it (CoreText). The marker itself leaves the English text as it is.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

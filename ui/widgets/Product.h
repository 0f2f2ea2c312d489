#pragma once
// The product's fixed words, in one place: the application's internal name (the window's class), the
// program's name (window and box captions, the name a screen reader announces) and version, and the maker's notice and web address shown in
// the about box and the programming instructions. The title, the version and the maker come from the
// build, which also writes them into the desktop's files.

#include <QString>

namespace Product {

inline const QString ApplicationTitle = QStringLiteral(K5_APPLICATION_TITLE);
inline const QString ProgramName = QStringLiteral(K5_PROGRAM_NAME);
inline const QString Version = QStringLiteral(K5_VERSION);
inline const QString MakerName = QStringLiteral(K5_MAKER);
inline const QString MakerNotice = QStringLiteral("Copyright (c) " K5_MAKER);
inline const QString MakerWebAddress = QStringLiteral(K5_WEB_ADDRESS);

} // namespace Product

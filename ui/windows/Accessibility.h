#pragma once
// What a screen reader meets beyond Qt's own reading of the widgets: the program by its name, the
// channel rows' calculations as buttons that open their dialogs, every line edit's text whole, the frames that only lay controls out
// passed over, and the panels a person reads as one group named.
//
//   InstallAccessibleFaces();                 // once, before the first window
//   MarkLayoutOnly(row->CheckBoxPanel);       // no name, a filler a screen reader passes over
//   MarkGroup(RadioPanel, "Radio settings");  // a named group (panel)

#include <QString>

class QWidget;

// Installs, once, the faces through which the accessibility bus sees the program: the application
// named Product::ProgramName, a TClickPanel as a push button (named by its accessible name, its
// calculation as the description, Press does what a click does), a line edit whose text reads as one
// run of attributes, and the frames marked below.
// Calling it again does nothing; a QApplication must exist.
void InstallAccessibleFaces();

// `frame` only places controls: it has no name and the role of a filler.
void MarkLayoutOnly(QWidget* frame);

// `frame` holds controls a person reads as one group: the role of a grouping, named `name`.
void MarkGroup(QWidget* frame, const QString& name);

// `label` announces its text: a notification, which a screen reader speaks each time Announce shows it.
void MarkAnnouncement(QWidget* label);

// Has a screen reader speak the text of `label`, marked by MarkAnnouncement, now (when it shows).
void Announce(QWidget* label);

// Has a screen reader speak `text` now, in `window`, where it is already shown otherwise (a status bar's
// message, which it does not read by itself).
void AnnounceIn(QWidget* window, const QString& text);

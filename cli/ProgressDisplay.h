#pragma once
// The progress of a programming attempt on standard error, for `program`.

#include <QString>

#include <ostream>
#include <string>

// The progress of an attempt on standard error: one line per action, with a bar on a terminal.
class TProgressDisplay {
public:
    TProgressDisplay(std::ostream& stream, bool terminal) : Stream(stream), Terminal(terminal) {}

    // A new action: its text, with an empty bar on a terminal.
    void Action(const QString& text);
    // The bar of the current action at `percent`; nothing without a terminal.
    void Progress(int percent);
    // Ends the bar's line on a terminal.
    void EndLine();

private:
    void Draw(int percent);

    std::ostream& Stream;
    bool Terminal;
    std::string Text;
    bool Shown = false;
};

